/*
 * Tells from which level number the special level is open and before which levels it pops up.
 */
#include "game/modes/special_level_data.h"

#include <algorithm>

#include "core/text/convert_format.h"
#include "services/remote/remote_config_values.h"

namespace vf {

int SpecialLevelData::UnlockLevel() const {
    // The remote number is read anew at each call, so callers need not be told when it changes.
    if (!isRemote) return unlockLevel;
    return ConvertFormat::Truncate(Quillo::RemoteConfigValues::GetNumberValueModelValue(remoteId));
}

bool SpecialLevelData::GetShowPopUp(int level) const { return std::ranges::count(showPopUpLevel, level) > 0; }

}  // namespace vf
