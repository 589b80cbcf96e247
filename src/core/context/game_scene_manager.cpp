/*
 * Passes scene requests to the world's SceneLoader and keeps in PendingScene the scene that a
 * loading screen leads on to.
 */
#include "core/context/game_scene_manager.h"

#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

struct PendingScene {
    int id = GameSceneManager::kNoScene;
};

int& PendingId() { return World::Current().Get<PendingScene>().id; }

}  // namespace

void GameSceneManager::OpenScene(int idScene) { World::Current().Get<SceneLoader>().Load(idScene); }

void GameSceneManager::OpenScene(int idSceneLoader, int idScene) {
    // OpenScene(1, 4) leaves 4 here and loads scene 1; the id stays until it is replaced or reset.
    PendingId() = idScene;
    OpenScene(idSceneLoader);
}

int GameSceneManager::CurrentId() { return World::Current().Get<SceneLoader>().CurrentIndex(); }

int GameSceneManager::idLoadScene() { return PendingId(); }

void GameSceneManager::ResetIdLoadScene() { PendingId() = kNoScene; }

}  // namespace vf
