#include "core/save/save_data.h"

#include "engine/base/log.h"

namespace vf {

bool CheckStorable(const SaveParameterData& entry) {
    if (std::isfinite(entry.value)) return true;
    LogError("Not saving ", entry.value, " as \"", entry.id, "\"");
    return false;
}

}  // namespace vf
