/*
 * Answers reads from a map that is filled from the file once, at construction, and rewrites the
 * whole file on each change.
 */
#include "engine/system/preferences.h"

#include "engine/scene/world.h"
#include "engine/system/files.h"
#include "engine/system/json.h"

namespace vf {

Preferences::Preferences(World& world)
    : path_(std::filesystem::path(world.GetSurroundings().dataFolder) / "preferences.json") {
    const std::optional<Json> stored = Json::Parse(ReadWholeFile(path_).value_or(""));
    if (!stored || !stored->AsObject()) return;
    // An entry that is not a number becomes 0, and is stored as 0 by the next SetFloat.
    for (const auto& [key, value] : *stored->AsObject()) values_[key] = value.AsNumber().value_or(0);
}

float Preferences::GetFloat(const std::string& key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? static_cast<float>(found->second) : 0;
}

void Preferences::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    const Json stored(Json::Object(values_.begin(), values_.end()));
    // The map has already changed, so after a failed write the value lasts in memory and goes out
    // with the next SetFloat.
    if (const std::error_code error = ReplaceFile(path_, stored.Dump())) {
        LogError("Cannot write ", path_.string(), ": ", error.message());
    }
}

}  // namespace vf
