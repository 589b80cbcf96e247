/*
 * Looks for services in the current world, and if there are none, builds local ones and leaves
 * them there.
 */
#include "services/outside_services.h"

#include "engine/scene/world.h"
#include "services/providers/local_providers.h"

namespace vf::Quillo {

OutsideServices& Outside() {
    World& world = World::Current();
    auto* services = world.Find<OutsideServices>();
    return services ? *services : world.Provide(MakeLocalProviders(world));
}

}  // namespace vf::Quillo
