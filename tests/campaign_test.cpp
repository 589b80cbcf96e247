#include "harness/campaign.h"

#include <gtest/gtest.h>

#include "harness/state_hash.h"

namespace vf {
namespace {

uint64_t HashAfterFiveLevels(uint64_t seed) {
    HeadlessGame game({.seed = seed});
    Campaign(game, seed).PlayThrough(5);
    return StateHash(game.world());
}

TEST(Campaign, ASeedDecidesTheWholeRun) {
    const uint64_t first = HashAfterFiveLevels(1);
    EXPECT_EQ(HashAfterFiveLevels(1), first);
    EXPECT_NE(HashAfterFiveLevels(2), first);
}

}  // namespace
}  // namespace vf
