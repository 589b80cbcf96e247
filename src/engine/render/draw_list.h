#pragma once

#include <span>
#include <vector>

#include "engine/scene/layers.h"

namespace vf {

class DrawContext;
class Material;
class Renderer;
struct View;

/// The renderers that one view sees, in the order in which to draw them.
class DrawList {
public:
    DrawList(std::span<Renderer* const> renderers, const View& view, LayerMask layers);

    /// The sky, if there is one, fills only what the opaque things have left.
    void Draw(DrawContext& context, const Material* sky) const;

private:
    struct Item {
        Renderer* renderer;
        int sortingOrder;
        float depth;
    };

    std::vector<Item> opaque_;
    std::vector<Item> silhouetted_;
    std::vector<Item> seeThrough_;
};

}  // namespace vf
