#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "services/remote/value_models.h"

namespace vf::Quillo {

/// The tuning that the publisher can change without a new build: first the defaults of the services settings,
/// then what RemoteConfigManager fetches. Main thread only.
class RemoteConfigValues {
public:
    // The publisher's fixed keys. They are kept up to date, but this game paces adverts by its own values below.
    double int_sessions_grace = 0;
    double int_grace_time = 0;
    std::int64_t int_grace_level = 0;
    double cooldown_between_INTs = 0;
    double cooldown_after_RVs = 0;
    bool show_int_if_fail = false;
    bool int_in_stage = false;

    double AFK_INT_cooldown_period = 0;       ///< Real seconds untouched before the idle interstitial.
    double cooldown_period_after_RVs = 0;     ///< Game seconds without interstitials after a rewarded video.
    double cooldown_period_between_INTs = 0;  ///< Game seconds between interstitials.
    double INT_ftue_grace_time = 0;           ///< Seconds without interstitials when the first run starts.
    double INT_sessions_grace_time = 0;       ///< The same for later runs.
    double RateUs_screen_pop_after_level_X = 0;
    double RateUs_screen_pop_every_Y_levels = 0;
    double RV_upgrades_show_after_level_x = 0;
    std::string super_Mode;  ///< Super mode's tables as JSON.

    std::vector<StringValueModel> stringValues;
    std::vector<BooleanValueModel> booleanValues;
    std::vector<NumberValueModel> numberValues;

    /// The current world's store.
    static RemoteConfigValues& Get();

    // None when the store has no value of exactly that name.
    static StringValueModel* GetStringValueModel(std::string_view valueName);
    static BooleanValueModel* GetBooleanValueModel(std::string_view valueName);
    static NumberValueModel* GetNumberValueModel(std::string_view valueName);

    static std::optional<std::string> GetStringValueModelValue(std::string_view valueName);
    /// False for an unknown name.
    static bool GetBooleanValueModelValue(std::string_view valueName);
    /// -1 for an unknown name.
    static double GetNumberValueModelValue(std::string_view valueName);
    /// For an object with a remote id in its data: its `own` number when the id is empty, else the remote one.
    static double NumberOr(std::string_view remoteId, double own);

    static void SetStringValueModel(const std::string& valueName, const std::string& value);
    static void SetBooleanValueModel(const std::string& valueName, bool value);
    static void SetNumberValueModel(const std::string& valueName, double value);
};

}  // namespace vf::Quillo
