#pragma once

#include <algorithm>
#include <vector>

namespace vf {

/// Reads a table that starts at level 1. A level outside it reads the nearest end; an empty one reads 0.
template <class Number>
Number ValueAtLevel(const std::vector<Number>& table, int level) {
    return table.empty() ? 0 : table[std::clamp(level, 1, static_cast<int>(table.size())) - 1];
}

}  // namespace vf
