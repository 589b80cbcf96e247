#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace vf {

class SpriteRenderer;
class Texture;

/// A cloud or a bird that drifts across the view, and comes round again with another look, size and pace.
class Move2dObject : public Component {
    VF_TYPE(Move2dObject, Component)
public:
    float speedMove = 1;  ///< Metres a second, on average.
    float direction = 1;  ///< 1 drifts to the right, -1 to the left.
    std::vector<Ref<Texture>> sprites;
    Ref<SpriteRenderer> sr;

private:
    void Started() override;
    void FrameStep() override;
    void Spawn();
    std::optional<float> ViewWidth() const;
    Vec3 AtLocalX(float x) const;

    Vec3 nextPosition_;
    float startScale_ = 1;
    float speedkof_ = 1;
};

}  // namespace vf
