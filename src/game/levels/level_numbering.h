#pragma once

#include <vector>

namespace vf {

/// Where a level number falls among groups of levels.
struct LevelPlace {
    int group = 0;
    int index = 0;  ///< Inside the group.

    bool operator==(const LevelPlace&) const = default;
};

/// Numbers start at 1 and run through all the groups, round and round. A number below 1 counts as 1.
LevelPlace PlaceOfLevel(int level, const std::vector<int>& groupSizes);

/// A campaign of `countLevel` levels in rounds of `countLevelGroup`: `first` once, then `later` for each other round.
template <class Group>
std::vector<Group> RepeatRounds(std::vector<Group> first, const std::vector<Group>& later, int countLevel,
                                int countLevelGroup) {
    const int rounds = countLevelGroup > 0 ? countLevel / countLevelGroup : 0;
    for (int round = 1; round < rounds; ++round) first.insert(first.end(), later.begin(), later.end());
    return first;
}

}  // namespace vf
