/*
 * Counts the bodies that strike a rune ring and wears its look down until it breaks. A contact
 * passes NoteNewcomer, which filters out bodies already counted, and then reaches Damage or, on
 * the trigger, the onTrigger event. isActive and isDeactive carry the ring from hidden to shown to
 * fading, and DeactiveEvent brings it back to hidden.
 */
#include "enemies/props/enemy_armor.h"

#include "combat/health/aim_marker.h"
#include "combat/health/mob_parameter.h"
#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/ref_list.h"

namespace vf {
namespace {

constexpr std::string_view kMissileTag = "Bullet";

/// False when the body is on the list already. A body that has left play is dropped from it, whether it was
/// destroyed or went back to the pool: a ball that comes out of the pool again is a new shot.
bool NoteNewcomer(MobParameter* body, std::vector<Ref<MobParameter>>& seen) {
    if (!body) return false;
    std::erase_if(seen, [](const Ref<MobParameter>& entry) { return entry && !entry->node().IsActive(); });
    if (SweepAndFind(body, seen)) return false;
    seen.emplace_back(body);
    return true;
}

void SetMainTexture(const std::vector<Ref<Renderer>>& renderers, Texture* texture) {
    for (Renderer* renderer : renderers) renderer->OwnMaterial().SetTexture("_MainTex", texture);
}

}  // namespace

VF_DESCRIBE(EnemyArmor) {
    VF_FIELDS(armorGo, armorAnim, live, onDamage, onDead, runesPsR, runeTex, ringPsR, ringTex, centerDarkPs, collors);
    VF_FIELDS(isActive);
    VF_OPERATIONS(Damage, Active, Deactive, DeactiveEvent);
}

void EnemyArmor::Validate(const Value& source) const {
    // ShowWear looks up the same stage in each list with at(), so a shorter one would throw in the
    // middle of play. Longer ones do no harm.
    if (ringTex.size() < runeTex.size() || collors.size() < runeTex.size()) {
        source.Fail("ringTex and collors need an entry for each of runeTex");
    }
}

void EnemyArmor::Damage() {
    if (!isLive()) return;
    ++live;
    onDamage.Invoke();
    // With 3 runes, hits 1 to 3 show stages 0 to 2; the fourth makes live 4, past the limit, and
    // breaks the ring. onDamage fires for that hit too.
    if (isLive()) return ShowWear(live - 1);
    Deactive();
    onDead.Invoke();
}

void EnemyArmor::ShowWear(size_t stage) {
    SetMainTexture(runesPsR, runeTex.at(stage));
    SetMainTexture(ringPsR, ringTex.at(stage));
    if (centerDarkPs) centerDarkPs->color = collors.at(stage);
}

void EnemyArmor::Active() {
    // A ring still fading is refused until DeactiveEvent clears both flags.
    if (!isLive() || isActive || isDeactive) return;
    armorGo->SetActive(true);
    isActive = true;
}

void EnemyArmor::Deactive() {
    if (!isActive || isDeactive) return;
    armorAnim->SetTrigger("Deactive");
    isDeactive = true;
}

void EnemyArmor::DeactiveEvent() {
    if (!isActive || !isDeactive) return;
    armorGo->SetActive(false);
    isActive = isDeactive = false;
}

void EnemyArmor::CollisionEntered(const Collision& collision) {
    const Node& other = collision.collider->node();
    if (!isLive() || other.Tag() != kMissileTag) return;
    Log("Armor hit by ", other.Name());
    const AimMarker* marker = other.Get<AimMarker>();
    // The body named by the marker comes first, so several parts that share one body count once;
    // otherwise the node's own MobParameter is used.
    MobParameter* hitter = marker && marker->mobParameter ? marker->mobParameter.get() : other.Get<MobParameter>();
    if (NoteNewcomer(hitter, mobParameters_)) Damage();
}

VF_DESCRIBE(EnemyArmorTrigger) { VF_FIELDS(onTrigger); }

void EnemyArmorTrigger::TriggerEntered(Collider& other) {
    const AimMarker* marker = other.Tag() == kMissileTag ? other.node().Get<AimMarker>() : nullptr;
    // A missile without a marker, or whose marker has no body, is passed over.
    if (marker && NoteNewcomer(marker->mobParameter, mobParameters_)) onTrigger.Invoke(marker->BonePosition());
}

}  // namespace vf
