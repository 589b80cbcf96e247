#pragma once

#include "engine/render/texture.h"

namespace vf {

class Node;

/// A picture of a template on a clear background, such as a portrait. It is taken once, between the
/// frame that first shows it and the next.
class Snapshot : public RenderTexture {
    VF_TYPE(Snapshot, RenderTexture)
public:
    Ref<Node> subject;
    Vec3 eye{0, 1, -5};  ///< Metres from the subject's origin, as is `lookAt`.
    Vec3 lookAt{0, 1, 0};
    float fieldOfView = 25;  ///< Vertical, in degrees.
    float inkScale = 5;      ///< Widens outlines, which are tuned for a whole screen.

    const gl::Texture& Device() const override;
    /// Dresses and poses the copy of the subject. No frame is stepped before the picture is taken.
    virtual void Prepare(Node& /*copy*/) const {}

private:
    mutable bool requested_ = false;
};

}  // namespace vf
