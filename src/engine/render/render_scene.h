#pragma once

#include <vector>

#include "engine/base/object.h"

namespace vf {

class Camera;
class DrawContext;
class Lighting;
class Renderer;
class Snapshot;

/// Something drawn over the finished picture at the screen's full resolution, as the canvas is.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// The screen is bound, and has no depth. `context.view` is the main camera's, sized as the screen.
    virtual void DrawOverlay(DrawContext& context) = 0;
};

/// Everything that is there to be drawn; each thing lists itself while it is switched on.
/// Reached by World::Get. It needs no OpenGL.
struct RenderScene {
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Overlay*> overlays;
    Ref<Lighting> lighting;
    std::vector<Ref<const Snapshot>> wantedSnapshots;
};

}  // namespace vf
