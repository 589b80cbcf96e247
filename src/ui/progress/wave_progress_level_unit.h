#pragma once

#include "engine/scene/component.h"

namespace vf {

class Image;
class Label;

/// One level's circle on the WaveProgress strip.
class WaveProgressLevelUnit : public Component {
    VF_TYPE(WaveProgressLevelUnit, Component)
public:
    Ref<Image> bgIm;
    Color onCol, offCol;
    Ref<Label> nameTextUI;
    Ref<Node> nameTextGo, bossIconGo;
    float minScale = 1;
    float maxScale = 1;

    int id() const { return id_; }
    void id(int level);
    void isBoss(bool hasBoss);
    void isDone(bool done);
    /// From 0, the smallest, to 1.
    void scale(float share) { node().LocalScale(Vec3(Lerp(minScale, maxScale, share))); }
    void isActive(bool active) { node().SetActive(active); }

    /// Its place along the strip, in canvas units.
    float X() const;
    void X(float x);

private:
    int id_ = 0;
};

}  // namespace vf
