#pragma once

#include <cstdint>

namespace vf {

class World;

/// A fingerprint of the scene and the save; two runs that went the same way have the same one.
uint64_t StateHash(World& world);

}  // namespace vf
