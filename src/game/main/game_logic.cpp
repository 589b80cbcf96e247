// GameLogic's start-up, and the menu that it builds before every level. The fight is in game_logic_fight.cpp.

#include "game/main/game_logic.h"

#include "combat/fighters/player.h"
#include "combat/health/mob_parameter.h"
#include "combat/projectiles/blast_bullet.h"
#include "core/input/joy_input.h"
#include "core/save/save_system.h"
#include "core/shop/shop_parameter_data.h"
#include "core/wallet/currency.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "game/levels/level.h"
#include "game/levels/level_group.h"
#include "game/levels/level_manager.h"
#include "game/main/ui_manager.h"
#include "game/modes/special_level_manager.h"
#include "game/modes/super_mode_manager.h"
#include "game/scene/game_scene_changer.h"
#include "game/tutorials/tutorial_manager.h"
#include "game/welcome/welcome_back_manager.h"
#include "services/adverts/ads_afk.h"
#include "services/adverts/advertisement_manager.h"
#include "ui/hud/character_parameter_ui.h"
#include "ui/progress/progress_bar.h"
#include "ui/screens/header_panel.h"
#include "ui/screens/transition_ui.h"
#include "ui/settings/setting.h"
#include "ui/shop/shop_manager.h"
#include "ui/upgrades/idle_parameter_data_upgrade_manager.h"

namespace vf {
namespace {

// With 2 as the current index, 0 and 1 are Prev, 2 is Current, and 3 onwards are Next.
TypeProgressBarUnit ProgressOf(int index, int currentIndex) {
    if (index == currentIndex) return TypeProgressBarUnit::Current;
    return index < currentIndex ? TypeProgressBarUnit::Prev : TypeProgressBarUnit::Next;
}

std::string NumberedTitle(int level) { return Concat("Level ", level); }

}  // namespace

VF_DESCRIBE(GameLogic) {
    VF_FIELDS(levelManager, trainingGameScene, progressBar, bossSp, prevPlayer, blastBullets);
    VF_FIELDS(incomeLevel, incomeBoss, rateUsPath);
    VF_FIELDS(characterShopManager, characterUpgradeParameterManager);
    VF_FIELDS(welcomeBackManager, superModeManager, megaFightManager);
    VF_FIELDS(isLevelToVisibleMenuItem, levelToVisibleMenuItems, menuItemssGo);
    VF_OPERATIONS(CreateLevel, CreatePlayer, InitializePlayerParameters, AddMoney);
    VF_OPERATIONS(Complete, Failed, EndGameAction, EndGamePopUpTAS, Continue);
    // SetPlayer and Level are overloaded, so the wanted overload has to be picked by hand: by the
    // argument type here, by a lambda below.
    type.Operation<const Node*>("SetPlayer", &Self::SetPlayer);
    type.Operation<int>("Level", [](Self& logic, int level) { logic.Level(level); });
}

void GameLogic::Created() {
    // Set before the base class runs, so whatever its Created reaches can already find this
    // object.
    ins = this;
    SceneController::Created();
}

// A saved 0 or negative number reads as level 1, so callers can rely on at least 1.
int GameLogic::Level() const { return std::max(SaveSystem::ins->save.level, 1); }

void GameLogic::Level(int level) {
    SaveSystem::ins->save.level = level;
    // Goes through the getter, so a level of 0 is stored as given but titled "Level 1".
    UIManager::ins->levelPanel->Name(NumberedTitle(Level()));
    SaveSystem::ins->SaveJson();
}

void GameLogic::Initialize() {
    UIManager::ins->money->Initialize();
    ApplySettings();
    // Writes the clamped number back, so a save that held 0 now holds 1, and fills the header's
    // title as well. Later steps here read the level, so this comes before them.
    Level(Level());
    characterShopManager->Initialize();
    characterUpgradeParameterManager->Initialize();
    welcomeBackManager->Initialize();
    tutorialManager->Initialize(Level());
    superModeManager->Initialize();
    megaFightManager->Initialize();
    // The interval between rating requests is counted from the level at which the scene starts,
    // since this field is not part of the save. The number of requests is.
    prevShowRateUs = Level();
}

void GameLogic::ApplySettings() const {
    const SaveData& save = SaveSystem::ins->save;
    UIManager::ins->setting->IsSound(save.isSound);
    UIManager::ins->setting->IsHaptic(save.isHaptic);
}

void GameLogic::ArrivedThroughLoadingScreen() {
    const double graceTime = Quillo::AdvertisementManager::GraseTime();
    Log("IsFirstPlay ", SaveSystem::ins->isFirstPlay);
    Log("GameLogic SetInterstitialTimer ", graceTime);
    Quillo::AdvertisementManager::SetInterstitialTimer(graceTime);
    if (AdsAFK* idleAdverts = IdleAdverts()) {
        // The idle adverts get the same grace time as the interstitials, and get it before their
        // timer starts.
        idleAdverts->SetGraceTime(graceTime);
        idleAdverts->ActiveTimer();
    }
}

// The order matters. CreatePlayer takes its spawn point from the level that CreateLevel has just
// built, and FrameMenu aims the camera at the fighter, so prevPlayer must be set by then.
void GameLogic::GenerationLevel() {
    OpenDuePopUp();
    CreateLevel();
    CreatePlayer();
    ShowGroupProgress();
    characterUpgradeParameterManager->RefreshCreatedData();
    UIManager::ins->MainMenu();
    FrameMenu();
    ClearPlayFlags();
    isContinue = false;
    ShowUnlockedMenuItems();
}

// Opens one popup at most. The special level's goes before the training scene's, and neither opens
// while superModeManager has IsActiveTAS set.
void GameLogic::OpenDuePopUp() const {
    if (superModeManager->IsActiveTAS) return;
    if (!megaFightManager->IsActivePopUp()) {
        if (trainingGameScene->IsActivePopUp()) trainingGameScene->ActivePopUp();
    } else if (megaFightManager->isEnd) {
        // Left to the transition's end action instead of opening at once. The lambda holds its own
        // copy of the Ref and does not capture this object.
        UIManager::ins->transition->SetEndAction([special = megaFightManager] { special->ActivePopUp(); });
    } else {
        megaFightManager->ActivePopUp();
    }
}

void GameLogic::CreateLevel() {
    if (gameLevel) gameLevel->Destroy();
    gameLevel = Instantiate(ChooseLevel(), levelManager->levelParent);
    // IsSideLevel and LevelTitle read gameLevel, so they may be called only once the new level has
    // taken the old one's place.
    progressBar->IsActivePanel(!IsSideLevel());
    gameLevel->Initialize();
    UIManager::ins->levelPanel->Name(LevelTitle());
    cameraManager->SetLimitRect(gameLevel->cameraLimitRect);
    ApplyArena();
}

// The special level wins over a tutorial, and a tutorial over the numbered level. LevelTitle and
// LevelReward also test the special level first, so a change of this order has to be made there
// too.
vf::Level* GameLogic::ChooseLevel() const {
    if (megaFightManager->isActive) return megaFightManager->GetLevel();
    if (tutorialManager->IsActiveTutorial()) return tutorialManager->GetLevel()->node().Get<vf::Level>();
    return levelManager->GetLevel(Level());
}

bool GameLogic::IsSideLevel() const { return gameLevel->isTutorial || megaFightManager->isActive; }

std::string GameLogic::LevelTitle() const {
    if (megaFightManager->isActive) return megaFightManager->Name();
    if (gameLevel->isTutorial) return "Tutorial";
    return gameLevel->IsBoss() ? "Boss" : NumberedTitle(Level());
}

// Goes by the saved number even while a tutorial or the special level is being played, when
// CreateLevel has switched the bar's panel off.
void GameLogic::ShowGroupProgress() const {
    const std::vector<bool>& isBoss = levelManager->GetGroup(Level())->isBoss;
    const int current = levelManager->GetIdLevel(Level());
    std::vector<ProgressBarData> levels;
    for (int index = 0; index < std::ssize(isBoss); ++index) {
        levels.push_back({ProgressOf(index, current), isBoss[index] ? bossSp : nullptr});
    }
    const auto [thisGroup, nextGroup] = levelManager->GetGroupIcons(Level());
    progressBar->UpdateProgressBar(levels, thisGroup, nextGroup);
}

void GameLogic::FrameMenu() const {
    // The menu is a portrait of the hero: enemies in sight and the level's edges must not pull the camera off him.
    cameraManager->IsDynamicMove(false);
    ShowMenuCamera(PlayerCameraTarget());
}

void GameLogic::ShowUnlockedMenuItems() const {
    if (!isLevelToVisibleMenuItem) return;
    // The threshold itself counts as unlocked: with 3, the items are hidden at level 2 and shown
    // at level 3.
    for (const Ref<Node>& item : menuItemssGo) item->SetActive(Level() >= levelToVisibleMenuItems);
}

void GameLogic::SetPlayer(const Node* original) {
    if (original) SetPlayer(original->Get<Player>());
}

void GameLogic::SetPlayer(Player* original) {
    if (!original) return;
    // Noted before any early return, so a fighter chosen while there is no level yet is the one
    // that CreatePlayer builds later.
    prevPlayer = original;
    if (gamePlayer) gamePlayer->Destroy();
    if (!gameLevel) return;

    const Vec3 spawnPoint = gameLevel->spawnPlayerT->Position();
    gamePlayer = Instantiate(original, spawnPoint, kNoRotation, playerParentT);
    // The interface is connected before Initialize, so that health or energy events raised in
    // there already reach it.
    ConnectPlayerToHud();
    superModeManager->InitializeMob();
    gamePlayer->Initialize();
    // Repeats the spawn point after Initialize, so the fighter starts there even if that call has
    // moved it.
    gamePlayer->SetPosition(spawnPoint);
    ConnectPlayerToHint();
    cameraManager->ActiveFollow(PlayerCameraTarget());
    gameLevel->SetGravityObjects();
}

// The handlers hang on this one fighter's events, so each replacement has to be connected anew. A
// fighter without a parameter leaves the previous icon standing.
void GameLogic::ConnectPlayerToHud() const {
    CharacterParameterUI* hud = UIManager::ins->playerParameterUI;
    if (gamePlayer->parameter) hud->SetIcon(gamePlayer->parameter->icon);
    gamePlayer->OnLiveHandler.Add(hud, &CharacterParameterUI::SetHealt);
    gamePlayer->OnEnergyHandler.Add(hud, &CharacterParameterUI::SetEnergy);
}

// Pressing the stick stops the timer of the control hint and letting go starts it again. A fighter
// without a stick gets no hint handlers.
void GameLogic::ConnectPlayerToHint() const {
    if (!gamePlayer->joyInput) return;
    gamePlayer->joyInput->onDown.Add(tutorialManager.get(), &TutorialManager::DeactiveTimerHintControl);
    gamePlayer->joyInput->onUp.Add(tutorialManager.get(), &TutorialManager::ActiveTimerHintControl);
}

void GameLogic::InitializePlayerParameters() {
    if (gamePlayer) gamePlayer->InitializeParameters();
}

void GameLogic::AddMoney(float value) { UIManager::ins->money->AddValue(value); }

Node* GameLogic::GetPlayerTransform() const { return gamePlayer ? &gamePlayer->node() : nullptr; }

// Needs an existing fighter, unlike GetPlayerTransform, which gives null without one.
Node* GameLogic::PlayerCameraTarget() const { return gamePlayer->mobParameter->camTargetT; }

Arena* GameLogic::CurrentArena() const { return gameLevel; }

}  // namespace vf
