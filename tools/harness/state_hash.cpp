/*
 * Folds the scene tree, parents before children, then the frame count, a random draw and the save
 * file into one running hash.
 */
#include "harness/state_hash.h"

#include "core/save/save_system.h"
#include "engine/scene/world.h"
#include "engine/system/files.h"

namespace vf {
namespace {

/// FNV-1a.
void Mix(uint64_t& hash, std::string_view bytes) {
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3ULL;
}

void Mix(uint64_t& hash, const Node& node) {
    Mix(hash, Concat(node.Name(), node.IsActiveSelf(), node.LocalPosition()));
    for (const auto& child : node.Children()) Mix(hash, *child);
}

}  // namespace

uint64_t StateHash(World& world) {
    uint64_t hash = 0xCBF29CE484222325ULL;
    Mix(hash, world.SceneRoot());
    // The draw comes from a temporary Random, so taking a fingerprint does not advance the world's
    // own sequence.
    Mix(hash, Concat(Time::Frame(), Random(world.GetRandom()).Next()));
    if (SaveSystem::ins) Mix(hash, ReadWholeFile(SaveSystem::ins->FilePath()).value_or(""));
    return hash;
}

}  // namespace vf
