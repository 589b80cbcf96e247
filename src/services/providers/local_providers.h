#pragma once

#include "services/outside_services.h"

namespace vf {
class World;
}

namespace vf::Quillo {

/// Working stand-ins for every outside service. None of them touches a network.
std::shared_ptr<OutsideServices> MakeLocalProviders(World& world);

}  // namespace vf::Quillo
