/*
 * Gives a group's icon and looks up the root of a level's template by path when it is asked for.
 */
#include "game/levels/arena_group.h"

#include "core/parameters/parameter.h"
#include "engine/data/describe.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(ArenaGroup) { VF_FIELDS(parameter); }

Texture* ArenaGroup::Icon() const { return parameter ? parameter->icon.get() : nullptr; }

Node* ArenaGroup::LoadRoot(int id) const {
    // The range is tested first because PathOf may index its list unchecked, as LevelGroup's does.
    return id >= 0 && id < Count() ? world().Assets().Find<Node>(PathOf(id)) : nullptr;
}

}  // namespace vf
