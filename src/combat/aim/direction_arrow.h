#pragma once

#include "engine/scene/component.h"

namespace vf {

class SpriteRenderer;

/// The arrow that a held weapon shows while the player drags to aim. It points along its node's up axis;
/// the weapon decides where, how long and in what colour.
class DirectionArrow : public Component {
    VF_TYPE(DirectionArrow, Component)
public:
    Ref<SpriteRenderer> iconSr;

    float Length() const { return length_; }
    /// Keeps the arrow's width.
    void Length(float length);
    float Size() const { return size_; }
    /// Sets both width and length.
    void Size(float size);
    float Scale() const { return scale_; }
    void Scale(float scale);

    bool IsActive() const { return node().IsActiveSelf(); }
    void IsActive(bool isActive) { node().SetActive(isActive); }
    Vec3 Position() const { return node().Position(); }
    void Position(Vec3 position) { node().Position(position); }
    Vec3 Direction() const { return node().Up(); }
    void Direction(Vec3 direction) { node().Up(direction); }
    vf::Color Color() const;
    void Color(vf::Color color);

private:
    float length_ = 0;
    float size_ = 0;
    float scale_ = 0;
};

}  // namespace vf
