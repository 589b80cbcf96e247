#pragma once

#include <string>

#include "engine/data/declare.h"

namespace vf {

/// A passing raise of a stat. The boosters of one group add up, and the two groups multiply.
struct IdleBooster {
    std::string id;
    float value = 0;        ///< Percent: 10 adds a tenth.
    bool isActive = false;  ///< Chooses the group; both always count.

    void SetValue(float percent) { value = percent; }

    VF_RECORD(id, value, isActive)
};

}  // namespace vf
