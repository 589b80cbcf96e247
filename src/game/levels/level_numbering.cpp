/*
 * Converts a level number that counts from 1 into a group and an index that count from 0.
 */
#include "game/levels/level_numbering.h"

#include <algorithm>
#include <numeric>

namespace vf {

LevelPlace PlaceOfLevel(int level, const std::vector<int>& groupSizes) {
    const int total = std::reduce(groupSizes.begin(), groupSizes.end());
    // Without any levels the default place is returned, which also keeps the modulo below from
    // dividing by zero.
    if (total <= 0) return {};

    // Numbers below 1 count as 1. With groups of 3 and 2, level 5 starts at index 4 and, less the
    // 3 of the first group, ends as group 1, index 1; level 6 wraps to index 0. Staying below the
    // total is what ends the loop within the list.
    LevelPlace place{.index = (std::max(level, 1) - 1) % total};
    while (place.index >= groupSizes[place.group]) place.index -= groupSizes[place.group++];
    return place;
}

}  // namespace vf
