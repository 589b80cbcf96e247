#pragma once

#include <string>
#include <vector>

#include "engine/data/declare.h"

namespace vf::Quillo {

/// A named remote value. In the settings `defaultValue` is its default; in the store, its current value.
template <class T>
struct ValueModel {
    std::string valueName;  ///< The remote key.
    T defaultValue{};
    bool isNotLoadDefaut = false;  ///< The default is not registered with the remote service.

    VF_RECORD(valueName, defaultValue, isNotLoadDefaut)
};

using StringValueModel = ValueModel<std::string>;
using BooleanValueModel = ValueModel<bool>;
using NumberValueModel = ValueModel<double>;

/// The game's own remote values with their defaults.
struct CustomRemoteConfigModel {
    NumberValueModel AFK_INT_cooldown_period;
    NumberValueModel cooldown_period_after_RVs;
    NumberValueModel cooldown_period_between_INTs;
    NumberValueModel INT_ftue_grace_time;
    NumberValueModel INT_sessions_grace_time;
    NumberValueModel RateUs_screen_pop_after_level_X;
    NumberValueModel RateUs_screen_pop_every_Y_levels;
    NumberValueModel RV_upgrades_show_after_level_x;
    StringValueModel super_Mode;
    std::vector<StringValueModel> stringValues;
    std::vector<BooleanValueModel> booleanValues;
    std::vector<NumberValueModel> numberValues;

    VF_RECORD(AFK_INT_cooldown_period, cooldown_period_after_RVs, cooldown_period_between_INTs, INT_ftue_grace_time,
              INT_sessions_grace_time, RateUs_screen_pop_after_level_X, RateUs_screen_pop_every_Y_levels,
              RV_upgrades_show_after_level_x, super_Mode, stringValues, booleanValues, numberValues)
};

}  // namespace vf::Quillo
