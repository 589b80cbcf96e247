/*
 * Finds the asset by its fixed name in the current world's store, so the asset must keep that
 * name.
 */
#include "core/studio/game_scene_data.h"

#include "engine/data/describe.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"

namespace vf::Vantor {

VF_DESCRIBE(GameSceneData) { VF_FIELDS(idLoadScene); }

GameSceneData* GameSceneData::Load() { return World::Current().Assets().Find<GameSceneData>("Game Scene Data"); }

}  // namespace vf::Vantor
