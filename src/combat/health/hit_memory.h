#pragma once

#include "engine/scene/component.h"

namespace vf {

class MobParameter;

/// Lets a ball, a bullet or a dash hurt a body once as it passes, and not once for every limb that it touches.
class HitMemory {
public:
    /// Whether a hit on this body counts: it has no armour and is not the one hit last. If so, it is now.
    bool Admits(MobParameter* body, Vec3 attacker);
    /// Forgets the body once the attacker is further than `distance` from where it struck.
    void ForgetBeyond(float distance, Vec3 attacker);

private:
    Ref<MobParameter> prevMobParameter_;
    Vec3 impactPosition_;
};

}  // namespace vf
