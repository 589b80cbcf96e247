#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/save_data.h"

namespace vf {

/// The record as one compact JSON object.
std::string SaveToJson(const SaveData& save);

/// A missing key leaves its field at zero and an unknown one is ignored. Nothing when the text is
/// no JSON object, a value has the wrong type or a list repeats an id.
std::optional<SaveData> SaveFromJson(std::string_view text);

}  // namespace vf
