/*
 * Keeps a bubble on its fighter while the action is active. Active starts a routine that moves the
 * shield every frame and turns its lost health into dissolve. Deactive only clears `isActive`, and
 * the routine hides the shield when it next wakes. ShieldDead ends it the same way, then plays the
 * break and takes the action off the fighter.
 */
#include "combat/actions/shield_action.h"

#include "combat/fighters/character.h"
#include "combat/health/mob_parameter.h"
#include "combat/spawning.h"
#include "core/time/time_manager.h"
#include "engine/data/describe.h"

namespace vf {
namespace {

constexpr float kBreakTimeScale = 0.1f;

}  // namespace

VF_DESCRIBE(ShieldAction) {
    VF_FIELDS(shieldGo, shieldMob, shieldSize, disolveRange, deadShieldEffectGo, deadShieldEffectSizeKof);
    VF_OPERATIONS(ShieldDead);
}

void ShieldAction::Initialize(Fighter& owner) {
    isActive = false;
    character = &dynamic_cast<Character&>(owner);
    character->SetActionHandler(id, nullptr);
    shieldGo->LocalScale(Vec3(shieldSize));
}

void ShieldAction::Active() {
    isActive = true;
    // After a Deactive in the same frame the old routine is still running. It finds `isActive` set
    // again and carries on, so a second one would only compete for the same node.
    if (!isShieldActive()) following_ = StartRoutine(FollowFighter());
}

void ShieldAction::Deactive() { isActive = false; }

Routine ShieldAction::FollowFighter() {
    shieldGo->SetActive(true);
    while (isActive) {
        shieldGo->Position(character->mobParameter->GetAveragePosition());
        // Before its first frame the shield's body has no maximum yet.
        const float wear = shieldMob->maxLive > 0 ? 1 - shieldMob->live() / shieldMob->maxLive : 0;
        // With 30 of 40 health left, wear is 1 - 30 / 40 = 0.25.
        shieldMob->disolveFactor(disolveRange.GetValue(wear));
        co_await NextFrame{};
    }
    shieldGo->SetActive(false);
}

void ShieldAction::ShieldDead() {
    Deactive();
    TimeManager::ins->SetSlowMo(kBreakTimeScale);
    SpawnScaledEffect(deadShieldEffectGo, shieldGo->Position(), shieldGo->Forward(),
                      deadShieldEffectSizeKof * shieldSize);
    character->SetImpact(0);
    character->DeEquipAction(id);
}

}  // namespace vf
