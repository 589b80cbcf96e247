#include "game/training/pickups/add_item_booster_unit.h"

#include "combat/fighters/character2.h"
#include "combat/health/mob_parameter.h"
#include "core/context/core_ui_manager.h"
#include "core/sound/sound.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"
#include "engine/system/haptics.h"
#include "game/training/areas/visitor.h"
#include "game/training/boosters/booster.h"
#include "game/training/boosters/booster_manager.h"
#include "game/training/training_game_logic.h"
#include "ui/popups/pop_up_panel2.h"

namespace vf {
namespace {

/// A booster above this many percent means "as much as there can be", and its offer names no number.
constexpr float kHighestNamedValue = 10'000;

/// A booster may have moved the maximum, which the energy must stay within and its bar must show.
void RefreshEnergy() {
    if (Character2* fighter = Visitor()) fighter->Energy(fighter->Energy());
}

void SoundSurge(const Character2& fighter) {
    Sound::Play(fighter.mobParameter->soundAs, fighter.superModeAc);
    Haptics::Play(HapticPreset::Medium);
}

/// The pickup is none when the booster has outlasted its level.
void EndBooster(const Ref<AddItemBoosterUnit>& pickup) {
    if (pickup) pickup->Active();
    RefreshEnergy();
    if (Character2* fighter = Visitor()) {
        SoundSurge(*fighter);
        fighter->PlayParameterEffect2();
    }
}

}  // namespace

VF_DESCRIBE(AddItemBoosterUnit) {
    VF_FIELDS(boosterId, OnActive, OnDeactive, popUpPath, headerText, infoText, icon, buttonRvText, eventRvName);
    VF_OPERATIONS(ActiveBooster);
}

Booster* AddItemBoosterUnit::FindBooster() const {
    return TrainingGameLogic::ins->boosterManager->GetBooster(boosterId);
}

void AddItemBoosterUnit::Initialize() {
    Booster* booster = FindBooster();
    if (!booster) return;
    if (!booster->IsRunning()) booster->Resset();
    Active();
}

void AddItemBoosterUnit::Active() {
    AddItemUnit::Active();
    OnActive.Invoke();
}

void AddItemBoosterUnit::Deactive() {
    AddItemUnit::Deactive();
    OnDeactive.Invoke();
}

void AddItemBoosterUnit::ActivePopUp() {
    const Booster* booster = FindBooster();
    const Node* original = CoreGameLogic::coreIns->GetResource(popUpPath);
    if (!booster || !original || currentPopUP) return;
    Visitor()->DeactiveHold({});

    const float value = booster->booster.value;
    const std::string info = value > kHighestNamedValue ? Format(infoText, "") : Format(infoText, value);
    // The offer goes with this pickup, so its callbacks cannot outlive it.
    currentPopUP = Instantiate(original, CoreUIManager::coreIns->OtherParent())->Get<PopUpPanel2>();
    currentPopUP->Active(
        headerText, info, icon, booster->Time(), buttonRvText, eventRvName,
        [this](bool isRewarded) { ActiveBooster(isRewarded); }, [this] { DeactivePopUp(); });
}

void AddItemBoosterUnit::DeactivePopUp() {
    if (const Ref<PopUpPanel2> popUp = std::exchange(currentPopUP, nullptr)) popUp->node().Destroy();
}

void AddItemBoosterUnit::ActiveBooster(bool isRewarded) {
    if (!isRewarded) return;
    Deactive();
    Visitor()->PlayParameterEffect([id = boosterId, pickup = Ref<AddItemBoosterUnit>(this)] {
        SoundSurge(*Visitor());
        TrainingGameLogic::ins->boosterManager->ActiveBooster(id, 0, RefreshEnergy, [pickup] { EndBooster(pickup); });
    });
}

}  // namespace vf
