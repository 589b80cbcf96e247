#pragma once

#include "engine/scene/component.h"

namespace vf {

class Explosion;
class MeshRenderer;
class MobParameter;

/// A prop with a fuse. Once lit it blinks, then explodes and is gone. Its template says what lights it.
class Bomb : public Component {
    VF_TYPE(Bomb, Component)
public:
    Ref<MobParameter> mobParameter;
    Ref<MeshRenderer> mR;
    Ref<vf::Explosion> explosion;
    Ref<Node> explosionEffect;
    bool isActive = true;      ///< Clearing it puts a burning fuse out.
    bool isCollision = false;  ///< The fuse has been lit.
    float timer = 1;           ///< Seconds of fuse. Slow motion stretches them twice over.
    float timeBlink = 0.2f;    ///< Seconds.
    Color blinkCol;
    float effectDelay = 0;  ///< Game seconds from the flash to the damage.
    float radiusMin = 0;    ///< Metres.
    float radiusMax = 0;
    float currentRadius = 0;
    float damage = 0;       ///< To each bone at the very centre.
    float forceDamage = 0;  ///< Newtons at the very centre.
    float scaleSpeed = 8;   ///< Per second.

    /// Arms it, with the smallest radius.
    void Initialize();
    /// From 0, the smallest, to 1, the largest.
    void SetRadius(float factor) { currentRadius = Lerp(radiusMin, radiusMax, factor); }
    /// Lights the fuse, once.
    void ActiveTimer();
    /// Swells towards a larger scale; takes a smaller one at once.
    void SetScale(Vec3 scale);
    void Explosion();

private:
    Routine Timer();
    Routine AnimScale();
    void Blink(float strength) const;

    Vec3 targetScale_;
    RoutineHandle fuse_;
    RoutineHandle swelling_;
};

}  // namespace vf
