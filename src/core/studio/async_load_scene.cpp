/*
 * Drives the loading screen from the first request to the full bar. ActiveLoadScene starts
 * BeginLoad, which requests the scene with activation held back. Until that operation exists,
 * FrameStep does nothing; then it creeps the bar, lets the scene in at progress 1, and completes
 * the bar once isLoadSceneDone is set. A full bar clears the pending scene id and raises OnEnd.
 */
#include "core/studio/async_load_scene.h"

#include "core/context/game_scene_manager.h"
#include "engine/canvas/image.h"
#include "engine/data/describe.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"

namespace vf::Vantor {
namespace {

// Shares of the bar's length, and of its length per second.
constexpr float kCreepLimit = 0.75f;
constexpr float kSlowestCreep = 0.1f;
constexpr float kFastestCreep = 0.25f;

/// The progress of a scene that has been read while its meshes are still being made.
constexpr float kWarmingUp = 0.9f;

}  // namespace

VF_DESCRIBE(AsyncLoadScene) {
    VF_FIELDS(panelGo, progressIm, IdLoadScene, timeOverLoad, OnStart, OnEnd);
    VF_OPERATIONS(ActiveLoadScene, Destroy);
}

void AsyncLoadScene::Started() {
    isLoadSceneDone = false;
    progressIm->fillAmount = 0;
    OnStart.Invoke();
}

void AsyncLoadScene::ActiveLoadScene() {
    if (!std::exchange(isStartLoad_, true)) StartRoutine(BeginLoad());
}

Routine AsyncLoadScene::BeginLoad() {
    // Reading the scene stalls a frame, so the screen must be up first.
    co_await NextFrame{};
    const int pending = GameSceneManager::idLoadScene();
    operation_ = world().Get<SceneLoader>().LoadAsync(pending == GameSceneManager::kNoScene ? IdLoadScene : pending);
    operation_->allowActivation = false;
}

float AsyncLoadScene::LoadSceneProgress() const {
    if (!operation_) return 0;
    const float progress = operation_->progress / SceneLoad::kLoaded;
    const Graphics* graphics = world().Find<Graphics>();
    // While activation is held and the graphics are not warm, progress stops at 0.9, so
    // IsSceneLoaded stays false and the scene is not let in early. Once it has been let in, the
    // cap no longer applies.
    const bool isWarmingUp = !operation_->allowActivation && graphics && !graphics->IsWarm();
    return isWarmingUp ? std::min(progress, kWarmingUp) : progress;
}

void AsyncLoadScene::FrameStep() {
    if (!operation_) return;
    if (IsSceneLoaded()) {
        operation_->allowActivation = true;
        if (isLoadSceneDone) CompleteBar();
    } else if (progressIm->fillAmount <= kCreepLimit) {
        CreepBar();
    }
    if (progressIm->fillAmount < 1) return;
    GameSceneManager::ResetIdLoadScene();
    OnEnd.Invoke();
}

void AsyncLoadScene::CreepBar() {
    // The speed follows the distance to the real progress, within limits. At fill 0.2 and progress
    // 0.9 the gap of 0.7 is cut to 0.25 per second; at progress 0.25 the gap of 0.05 is raised to
    // 0.1, so the bar moves even when loading stalls.
    creptFill_ += Time::Delta() * Clamp(LoadSceneProgress() - creptFill_, kSlowestCreep, kFastestCreep);
    progressIm->fillAmount = creptFill_;
}

void AsyncLoadScene::CompleteBar() {
    completingSeconds_ += Time::Delta();
    const bool isOver = completingSeconds_ >= timeOverLoad;
    // Runs from where the creep stopped: with a fill of 0.5 and timeOverLoad 0.5, the bar shows
    // 0.75 after 0.25 seconds. Testing isOver first also lets a timeOverLoad of 0 fill at once
    // without dividing by it.
    progressIm->fillAmount = isOver ? 1 : Lerp(creptFill_, 1, completingSeconds_ / timeOverLoad);
}

}  // namespace vf::Vantor
