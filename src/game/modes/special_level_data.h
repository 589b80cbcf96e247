#pragma once

#include <string>
#include <vector>

#include "engine/data/declare.h"

namespace vf {

/// When the special level is on offer, in level numbers.
struct SpecialLevelData {
    int unlockLevel = 0;
    std::vector<int> showPopUpLevel;  ///< Before these its panel opens by itself.
    bool isRemote = false;            ///< The remote number `remoteId` stands in for `unlockLevel`.
    std::string remoteId;

    int UnlockLevel() const;
    bool GetShowPopUp(int level) const;

    VF_RECORD(unlockLevel, showPopUpLevel, isRemote, remoteId)
};

}  // namespace vf
