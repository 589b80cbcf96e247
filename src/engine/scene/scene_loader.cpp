/*
 * Holds at most one pending scene load, which SwitchIfDue moves on by one stage per call: first it
 * fetches the template, then, once activation is allowed, it replaces the scene.
 */
#include "engine/scene/scene_loader.h"

#include "engine/data/value.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/world.h"

namespace vf {

void SceneLoader::Load(int index) { LoadAsync(index)->progress = SceneLoad::kLoaded; }

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(int index) {
    pending_ = std::make_shared<SceneLoad>(SceneLoad{.index = index});
    return pending_;
}

void SceneLoader::LoadNow(int index) {
    const Node& scene = SceneTemplate(index);
    // Set only after the lookup, so a bad index or file leaves the current scene and index
    // untouched.
    currentIndex_ = index;
    world_.ReplaceScene(scene);
}

void SceneLoader::SwitchIfDue() {
    if (!pending_) return;
    if (pending_->progress < SceneLoad::kLoaded) {
        SceneTemplate(pending_->index);
        pending_->progress = SceneLoad::kLoaded;
    } else if (pending_->allowActivation) {
        // Emptying pending_ first lets a load requested during the switch survive it.
        const std::shared_ptr<SceneLoad> load = std::move(pending_);
        LoadNow(load->index);
        load->progress = 1;
        load->isDone = true;
    }
}

const Node& SceneLoader::SceneTemplate(int index) const {
    const auto& scenes = world_.Settings().scenes;
    if (index < 0 || index >= std::ssize(scenes)) throw DataError(Concat("settings/project.yaml: no scene ", index));
    return world_.Assets().Require<Node>(scenes[index]);
}

}  // namespace vf
