#pragma once

#include "combat/actions/mob_action.h"
#include "core/studio/ranges.h"

namespace vf {

class Character;
class MobParameter;

/// A bubble around a fighter with health of its own. It wears away as it is hit, and when it breaks it is gone for
/// good.
class ShieldAction : public MobAction {
    VF_TYPE(ShieldAction, MobAction)
public:
    Ref<Character> character;
    Ref<Node> shieldGo;
    Ref<MobParameter> shieldMob;
    float shieldSize = 1;
    Vantor::FloatRange disolveRange{0, 1};  ///< How much of it has dissolved, from full health to none.
    Ref<Node> deadShieldEffectGo;
    float deadShieldEffectSizeKof = 1;  ///< That effect's scale for each unit of `shieldSize`.

    void Initialize(Fighter& owner) override;
    void Active() override;
    void Deactive() override;

    /// Bound to the death of the shield's body.
    void ShieldDead();
    bool isShieldActive() const { return following_.IsRunning(); }

private:
    Routine FollowFighter();

    RoutineHandle following_;
};

}  // namespace vf
