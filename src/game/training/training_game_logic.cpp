// TrainingGameLogic's start-up, and the arena and fighter that it builds. Play is in training_game_logic_play.cpp.

#include "game/training/training_game_logic.h"

#include <algorithm>
#include <limits>

#include "combat/fighters/training_player.h"
#include "core/camera/camera_manager.h"
#include "core/input/joy_input.h"
#include "core/parameters/parameter.h"
#include "core/shop/shop_parameter_data.h"
#include "core/text/convert_format.h"
#include "core/wallet/currency.h"
#include "engine/base/format.h"
#include "engine/data/describe.h"
#include "game/scene/game_scene_changer.h"
#include "game/training/areas/choise_of_desire.h"
#include "game/training/areas/interactive_area.h"
#include "game/training/boosters/booster_manager.h"
#include "game/training/guide/training_tutorial_manager.h"
#include "game/training/levels/training_level.h"
#include "game/training/levels/training_level_manager.h"
#include "game/training/pickups/currency_3d_unit.h"
#include "game/training/training_ui_manager.h"
#include "game/tutorials/tutorial_manager.h"
#include "services/adverts/ads_afk.h"
#include "ui/hud/character_parameter_ui.h"
#include "ui/screens/header_panel.h"
#include "ui/upgrades/idle_parameter_data_upgrade_manager.h"

namespace vf {

VF_DESCRIBE(TrainingGameLogic) {
    VF_FIELDS(coreGameScene, levelManager, trainingTutorialManager, characterUpgradeParameterManager, boosterManager);
    VF_FIELDS(levelP, levelText, buttonNextLevelGo, characterPathText, playerDefault, charactersData);
    VF_FIELDS(currency3DUnit, coinOffset, directionCoinAngleRange, countCoinRange, forceCoinRange, coinOffestPosition,
              timeDelayCreateCoin);
    VF_OPERATIONS(CreateLevel, CreatePlayer, InitializePlayerParameters, AddMoney, CreateCoinPack);
    VF_OPERATIONS(Continue, ActiveButtonNextLevel, ClickButtonNextLevel, EndGameAction);
    VF_OPERATIONS(ClickNextLevel, ClickPrevLevel, ClickRandomSky);
    // SetPlayer and Level are overloaded, so the binding has to name the argument type; for Level
    // the lambda picks the setter.
    type.Operation<const Node*>("SetPlayer", &Self::SetPlayer);
    type.Operation<int>("Level", [](Self& logic, int level) { logic.Level(level); });
}

void TrainingGameLogic::Created() {
    // Set before the base class runs, so that code called from there already finds this instance.
    ins = this;
    SceneController::Created();
}

// A saved 0 or -3 reads as 1. The cap one below the int maximum keeps the Level() + 1 of
// NextGameEvent and ClickNextLevel from overflowing.
int TrainingGameLogic::Level() const {
    // Whatever the save file holds, there must be a next number.
    return std::clamp(ConvertFormat::Truncate(levelP->GetSave()), 1, std::numeric_limits<int>::max() - 1);
}

void TrainingGameLogic::Level(int level) {
    levelP->SetSave(level);
    // The header takes its number from Level() and not from the argument, so it shows the clamped
    // value that the rest of the class works with.
    TrainingUIManager::ins->levelPanel->Name(Format(levelText, Level()));
}

void TrainingGameLogic::Initialize() {
    const TrainingUIManager& ui = *TrainingUIManager::ins;
    for (Currency* wallet : {ui.dolarMS, ui.crystalMS, ui.crystalShardsMS}) wallet->Initialize();
    // Writes the number back through the clamp and fills the header, before the tutorials are
    // given the level.
    Level(Level());
    characterUpgradeParameterManager->Initialize();
    tutorialManager->Initialize(Level());
    boosterManager->Initialize();
}

void TrainingGameLogic::ArrivedThroughLoadingScreen() {
    if (AdsAFK* idleAdverts = IdleAdverts()) idleAdverts->ActiveTimer();
}

// The order matters: SetPlayer makes no fighter without a level and takes the start position from
// it, and the menu camera needs the node of the new fighter.
void TrainingGameLogic::GenerationLevel() {
    TrainingUIManager& ui = *TrainingUIManager::ins;
    CreateLevel();
    CreatePlayer();
    trainingTutorialManager->Initialize();
    if (ChoiseOfDesire* shrine = gameLevel->choiceOfDesireBIAI) shrine->Initialize(ui.crystalShardsMS, ui.dolarMS, {});
    characterUpgradeParameterManager->RefreshCreatedData();
    ui.MainMenu();
    ShowMenuCamera(GetPlayerTransform(), false);
    ClearPlayFlags();
}

// The old arena goes first, while gameLevel still points to it. ConnectAreas and ApplyArena come
// after BuildLevel because they work on the new one.
void TrainingGameLogic::CreateLevel() {
    if (gameLevel) gameLevel->Destroy();
    BuildLevel();
    ConnectAreas();
    // These names replace the number that Level(int) put in the header. If an arena has both
    // flags, "Boss" stays.
    if (gameLevel->isTutorial) TrainingUIManager::ins->levelPanel->Name("Tutorial");
    if (gameLevel->isBoss) TrainingUIManager::ins->levelPanel->Name("Boss");
    ApplyArena();
}

// A tutorial that is due goes ahead of the numbered level. IsActiveTutorial also notes which one
// it found, and GetLevel reads that note, so the check has to come first. The tutorial's template
// must be a TrainingLevel: the cast turns any other Arena into null.
void TrainingGameLogic::BuildLevel() {
    if (tutorialManager->IsActiveTutorial()) {
        gameLevel = Instantiate(dynamic_cast<TrainingLevel*>(tutorialManager->GetLevel()), levelManager->levelParent);
        gameLevel->Initialize();
    } else {
        gameLevel = Instantiate(levelManager->GetLevel(Level()), levelManager->levelParent);
        gameLevel->Initialize(levelManager->GetIsTutorial(Level()), levelManager->GetIsBoss(Level()));
    }
}

void TrainingGameLogic::ConnectAreas() {
    // A fighter who fell inside an area of the last level never walked out of it.
    characterUpgradeParameterManager->isActivePanel(false);
    ActiveButtonNextLevel(false);

    // An arena may lack any of these areas; a missing one is skipped and the rest still work.
    if (InteractiveArea* upgrades = gameLevel->characterUpgradeIA) {
        upgrades->Initialize([this] { characterUpgradeParameterManager->isActivePanel(true); },
                             [this] { characterUpgradeParameterManager->isActivePanel(false); });
    }
    if (InteractiveArea* recovery = gameLevel->characterRecoveryIA) {
        // The callback looks up gamePlayer when it runs. It must not capture the fighter here,
        // because CreatePlayer replaces it after this call, and Continue does so again without
        // connecting the areas anew.
        recovery->Initialize([this] { gamePlayer->UpdateEnergy(false); }, {});
    }
    if (InteractiveArea* finish = gameLevel->finishIA) {
        finish->Initialize([this] { ActiveButtonNextLevel(true); }, [this] { ActiveButtonNextLevel(false); });
    }
}

// Takes the first selected skin whose resource exists and carries a TrainingPlayer. A selected
// skin that fails either test is passed over and the search goes on, so the default fighter is the
// answer only when no skin qualifies.
TrainingPlayer* TrainingGameLogic::GetPlayer() const {
    for (const Ref<ShopParameterData>& skin : charactersData) {
        skin->GetSave();
        const Node* fighter = skin->IsSelect ? GetResource(Format(characterPathText, skin->itemPath)) : nullptr;
        if (auto* player = fighter ? fighter->Get<TrainingPlayer>() : nullptr) return player;
    }
    return playerDefault;
}

void TrainingGameLogic::SetPlayer(const Node* original) {
    if (original) SetPlayer(original->Get<TrainingPlayer>());
}

// A null template changes nothing, so the present fighter stays. Otherwise the template is noted
// first, and CreatePlayer uses it for later levels and for Continue instead of asking for the
// selected skin again.
void TrainingGameLogic::SetPlayer(TrainingPlayer* original) {
    if (!original) return;
    prevPlayer = original;
    if (gamePlayer) gamePlayer->Destroy();
    if (!gameLevel) return;

    const Node& start = *gameLevel->spawnPlayerT;
    gamePlayer = Instantiate(original, start.Position(), start.Rotation(), playerParentT);
    // The interface listens before Initialize runs, so that any health or energy announced there
    // reaches it.
    ConnectPlayerToHud();
    gamePlayer->Initialize();
    gamePlayer->SetPosition(start.Position());
    ConnectJoystick();
    // The camera has to be pointed at the new node, since the one it followed belonged to the
    // destroyed fighter.
    cameraManager->ActiveFollow(GetPlayerTransform());
    ConnectPlayerToRecovery();
    gameLevel->SetGravityObjects();
}

void TrainingGameLogic::ConnectPlayerToHud() const {
    CharacterParameterUI* hud = TrainingUIManager::ins->playerParameterUI;
    if (gamePlayer->parameter) hud->SetIcon(gamePlayer->parameter->icon);
    gamePlayer->OnLiveHandler2.Add(hud, &CharacterParameterUI::SetHealthInfo);
    gamePlayer->OnEnergyHandler2.Add(hud, &CharacterParameterUI::SetEnergyInfo);
}

// Each fighter brings its own joyInput, so this runs for every new one. A touch stops the hint and
// the idle advert timer, and letting go starts both again, so that they measure only the time
// without a touch.
void TrainingGameLogic::ConnectJoystick() {
    gamePlayer->joyInput->onDown.Add(this, [this] {
        tutorialManager->DeactiveTimerHintControl();
        if (AdsAFK* idleAdverts = IdleAdverts()) idleAdverts->DeactiveTimer();
    });
    gamePlayer->joyInput->onUp.Add(this, [this] {
        tutorialManager->ActiveTimerHintControl();
        if (AdsAFK* idleAdverts = IdleAdverts()) idleAdverts->ActiveTimer();
    });
}

// The arena outlives a fighter that Continue replaces. The handler is therefore registered under
// the very fighter it captures, and each new fighter adds its own.
void TrainingGameLogic::ConnectPlayerToRecovery() const {
    if (!gameLevel->characterRecoveryIA) return;
    TrainingPlayer* player = gamePlayer;
    gameLevel->characterRecoveryIA->OnActiveHandler.Add(player, [player] {
        player->UpdateEnergy(false);
        player->UpdateLive(false);
        player->PlayParameterEffect();
    });
}

void TrainingGameLogic::InitializePlayerParameters() {
    if (gamePlayer) gamePlayer->InitializeParameters();
}

void TrainingGameLogic::AddMoney(float value) { TrainingUIManager::ins->crystalShardsMS->AddValue(value); }

// Null until the first fighter has been made, which takes a level.
Node* TrainingGameLogic::GetPlayerTransform() const { return gamePlayer ? &gamePlayer->node() : nullptr; }

Arena* TrainingGameLogic::CurrentArena() const { return gameLevel; }

}  // namespace vf
