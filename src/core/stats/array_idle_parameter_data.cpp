/*
 * Replaces a stat's table with one from remote configuration. RefreshRemoteData fetches the text
 * by remoteId, ArrayIdleParameterDataConfig turns it into numbers, and ApplyRemoteTable checks
 * these before it writes anything, so a refused table leaves the old one whole. When no text is
 * there yet, the stat subscribes to the arrival of remote values and runs the same path again.
 */
#include "core/stats/array_idle_parameter_data.h"

#include <algorithm>
#include <cmath>

#include "core/stats/level_table.h"
#include "engine/base/log.h"
#include "engine/data/describe.h"
#include "engine/system/json.h"
#include "services/remote/remote_config_manager.h"
#include "services/remote/remote_config_values.h"

namespace vf {

std::optional<ArrayIdleParameterDataConfig> ArrayIdleParameterDataConfig::Parse(std::string_view json) {
    const std::optional<Json> document = Json::Parse(json);
    return document ? From(*document) : std::nullopt;
}

std::optional<ArrayIdleParameterDataConfig> ArrayIdleParameterDataConfig::From(const Json& json) {
    const Json* values = json.Find("values");
    if (!values || !values->AsArray() || values->AsArray()->empty()) return std::nullopt;

    ArrayIdleParameterDataConfig config;
    if (const Json* id = json.Find("id")) config.id = id->AsString().value_or("");
    for (const Json& value : *values->AsArray()) {
        // One entry that is not a number refuses the whole table, since skipping it would shift
        // the later values to the wrong levels.
        if (!value.AsNumber()) return std::nullopt;
        config.values.push_back(*value.AsNumber());
    }
    return config;
}

VF_DESCRIBE(ArrayIdleParameterData) { VF_FIELDS(values, range); }

double ArrayIdleParameterData::GetFunctionValue(int level) const { return ValueAtLevel(values, level); }

void ArrayIdleParameterData::RefreshRemoteData() {
    if (remoteId.empty()) {
        Log("RefreshRemoteData ", remoteId, " | NOT REMOTE DATA");
        return;
    }
    Log("RefreshRemoteData ", remoteId, " START");
    const std::optional<std::string> json = Quillo::RemoteConfigValues::GetStringValueModelValue(remoteId);
    if (json && !json->empty()) {
        ApplyRemoteTable(*json);
    } else {
        Log("RefreshRemoteData ERROR ", remoteId, " | value Not FETCH | ", json ? "NONE" : "NULL");
        Event<>& arrival = Quillo::RemoteConfigManager::OnRemoteConfigValuesReceived();
        // Removing first keeps repeated misses from piling up subscriptions.
        arrival.RemoveAllOf(this);
        arrival.Add(this, &ArrayIdleParameterData::RefreshRemoteData);
    }
    Log("RefreshRemoteData ", remoteId, " END");
}

void ArrayIdleParameterData::ApplyRemoteTable(const std::string& json) {
    const auto config = ArrayIdleParameterDataConfig::Parse(json);
    if (!config) {
        Log("RefreshRemoteData ERROR ", remoteId, " | parameter NULL");
        return;
    }
    // Index 0 is level 1, hence the 1 added in the log. With a Positive range, 100, 0, 120 is
    // refused for the 0 at level 2.
    if (const auto wrong = std::ranges::find_if_not(config->values, [this](double value) { return IsInRange(value); });
        wrong != config->values.end()) {
        Log("RefreshRemoteData ERROR ", remoteId, " | ", *wrong, " at level ", wrong - config->values.begin() + 1,
            " is out of its range; the table stays as it was");
        return;
    }
    values = config->values;
    maxLevel = static_cast<int>(values.size());
    // The table and maxLevel are in place before this reloads the save and tells listeners of the
    // change. The call names the base class because a virtual call would come back to this class's
    // version and recurse.
    IdleParameterData::RefreshRemoteData();
    Log("RefreshRemoteData ", remoteId, " | ", id, " | COMPLETE\n\r", json);
}

bool ArrayIdleParameterData::IsInRange(double value) const {
    // Infinity would pass the comparisons below, so it is refused first.
    if (!std::isfinite(value)) return false;
    return range == TypeRange::Positive ? value > 0 : value >= 0;
}

}  // namespace vf
