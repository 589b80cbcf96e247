/*
 * Drives the parts of a round that do not depend on the mode, leaving the building, starting and
 * ending of a level to derived classes. Started sets the scene up and builds the first level,
 * StartAction turns the first touch into StartLevel, and NextGame leads on to NextGameEvent,
 * through the adverts manager if there is one. The flags isAction, isGame and isDoneTask carry the
 * state of the round between these steps.
 */
#include "game/scene/scene_controller.h"

#include "core/camera/camera_manager.h"
#include "core/context/game_scene_manager.h"
#include "core/save/save_system.h"
#include "core/sky/sky_manager.h"
#include "core/studio/async_load_scene.h"
#include "engine/data/describe.h"
#include "engine/physics/physics.h"
#include "game/levels/arena.h"
#include "game/tutorials/tutorial_manager.h"
#include "services/adverts/ads_manager.h"

namespace vf {
namespace {

constexpr float kGamePoseSeconds = 0.25f;

}  // namespace

VF_DESCRIBE(SceneController) {
    VF_FIELDS(skyManager, tutorialManager, playerParentT, loadSceneId, intTriggerPoint1EventName,
              intTriggerPoint2EventName);
    VF_OPERATIONS(Initialize, GenerationLevel, StartAction, StartLevel, EndLevel, NextGame, NextGameEvent);
}

void SceneController::Created() {
    CoreGameLogic::Created();
    // Without a save system the controller switches itself off and opens the boot scene instead.
    if (SaveSystem::ins) return;
    SetEnabled(false);
    GameSceneManager::OpenScene(loadSceneId);
}

void SceneController::Started() {
    Initialize();
    GenerationLevel();
    if (!Vantor::AsyncLoadScene::ins) return;
    // Reported after the level is built, so the loading screen is not told of a half-prepared
    // scene.
    Vantor::AsyncLoadScene::ins->isLoadSceneDone = true;
    ArrivedThroughLoadingScreen();
}

void SceneController::StartAction() {
    if (isAction || isGame) return;
    // Set before StartLevel, so a second touch arriving while the level starts is turned away by
    // the guard above.
    isAction = true;
    StartLevel();
}

void SceneController::NextGame() {
    // The advert may finish after this controller is gone, so the reference is tested when the
    // callback runs.
    const auto goOn = [self = Ref<SceneController>(this)] {
        if (self) self->NextGameEvent();
    };
    if (AdsManager::ins) {
        // The result picks the placement, so isDoneTask must still hold it here; after
        // ClearPlayFlags a win would count as a loss.
        AdsManager::ins->ShowInterstitialIfDue(isDoneTask ? intTriggerPoint1EventName : intTriggerPoint2EventName,
                                               goOn);
    } else {
        goOn();
    }
}

AdsAFK* SceneController::IdleAdverts() { return AdsManager::ins ? AdsManager::ins->adsAFK.get() : nullptr; }

Node* SceneController::OtherParent() const { return CurrentArena() ? CurrentArena()->otherParentT.get() : nullptr; }

Node* SceneController::GetGravityCenter() const {
    return CurrentArena() ? CurrentArena()->centerGravityT.get() : nullptr;
}

Vec3 SceneController::GetGravityVector() const { return CurrentArena() ? CurrentArena()->gravityVector : Vec3(); }

float SceneController::GetGravityForce() const { return CurrentArena() ? CurrentArena()->gravityForce : 0; }

// Needs a built level, since the arena is used without a null check.
void SceneController::ApplyArena() const {
    Arena& arena = *CurrentArena();
    skyManager->SetSetting(arena.GetTypeSky());
    skyManager->IsFog(arena.isFog);
    // An arena with local gravity gets zero global gravity. Otherwise direction and force are
    // multiplied: (0, -1, 0) with 10 gives (0, -10, 0).
    Physics::Gravity(arena.isLocalGravity() ? Vec3() : arena.gravityVector * arena.gravityForce);
    arena.SetGravityObjects();
}

void SceneController::ShowMenuCamera(Node* target, bool isRotationAtOnce) const {
    cameraManager->SetPosition(TypeCameraPose::Menu);
    cameraManager->ActiveFollow(target);
    cameraManager->SetFollowRotation(kForward);
    if (isRotationAtOnce) cameraManager->SetCurrentRotationToFollow();
    cameraManager->SetCurrentPositionToFollow();
    cameraManager->isPhysicTime = true;
}

// Unlike the menu camera, this one is not snapped to its target.
void SceneController::ShowGameCamera(Node* target) const {
    cameraManager->SetPosition(TypeCameraPose::Game, kGamePoseSeconds);
    cameraManager->ActiveFollow(target);
    cameraManager->isPhysicTime = true;
}

}  // namespace vf
