#pragma once

#include "core/studio/ranges.h"
#include "engine/scene/component.h"

namespace vf {

class Material;
class SpriteRenderer;

/// A ring in the world that closes as something fills up, such as a spawner's wait for its next enemy.
class CircleProgress : public Component {
    VF_TYPE(CircleProgress, Component)
public:
    Ref<SpriteRenderer> progressSr;
    Vantor::IntRange progressRange;  ///< The material's "_Arc2" when empty and when full: degrees cut from the ring.

    float Value() const { return progress_; }
    /// From 0 to 1.
    void Value(float value);
    bool IsActive() const { return node().IsActiveSelf(); }
    void IsActive(bool isActive) { node().SetActive(isActive); }

private:
    void SwitchedOn() override;

    Ref<Material> progressM_;
    float progress_ = 0;
};

}  // namespace vf
