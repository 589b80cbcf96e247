/*
 * Places copies of effect templates in the level and answers simple lookups for the scene. Both
 * CreateEffectGo overloads refuse a missing template, then leave the choice between pool and plain
 * copy to CopyEffect and switch the result on. The parent comes from the virtual OtherParent, so a
 * derived scene controller redirects effects by overriding it.
 */
#include "core/context/core_game_logic.h"

#include "core/camera/camera_manager.h"
#include "core/relays/destroy_me.h"
#include "engine/data/describe.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(CoreGameLogic) {
    VF_FIELDS(cameraManager, joysticParent, isGame, isDoneTask);
    VF_FIELDS(defaultFloatColor, achivementFloatColor, criticalFloatColor, infinityValue, infinityText);
    type.Field("otherParent", &Self::otherParent_);
    type.Field("playerTransform", &Self::playerTransform_);
    type.Field("level", &Self::level_);
    type.Field("gravityCenter", &Self::gravityCenter_);
    type.Field("gravityVector", &Self::gravityVector_);
    type.Field("gravityForce", &Self::gravityForce_);
}

Node* CoreGameLogic::CreateEffectGo(const Node* effect, Vec3 position, Vec3 direction, bool isSpawn) {
    if (!effect) return nullptr;
    Node& copy = CopyEffect(*effect, position, direction, isSpawn);
    copy.SetActive(true);
    return &copy;
}

Node* CoreGameLogic::CreateEffectGo(const Node* effect, Vec3 position, Vec3 direction, float scale, bool isSpawn) {
    if (!effect) return nullptr;
    Node& copy = CopyEffect(*effect, position, direction, isSpawn);
    // Set before the copy is switched on, so that an effect from an inactive template starts at
    // its final size.
    copy.LocalScale(Vec3(scale));
    copy.SetActive(true);
    return &copy;
}

Node& CoreGameLogic::CopyEffect(const Node& effect, Vec3 position, Vec3 direction, bool isSpawn) const {
    const Quat rotation = LookRotation(direction);
    if (!isSpawn) return *Instantiate(&effect, position, rotation, OtherParent());

    Node& copy = *Pool::Spawn(&effect, position, rotation, OtherParent());
    // Only a pooled copy gets this mark on its destroyMe; an effect without that component goes
    // back to the caller unmarked.
    if (auto* timer = copy.Get<destroyMe>()) timer->isSpawn = true;
    return copy;
}

Node* CoreGameLogic::GetResource(const std::string& path) const { return world().Assets().Find<Node>(path); }

Node* CoreGameLogic::GetCameraTransform() const { return cameraManager ? cameraManager->cameraT.get() : nullptr; }

}  // namespace vf
