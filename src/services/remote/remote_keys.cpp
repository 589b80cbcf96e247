/*
 * Carries remote values between the settings, the key-value maps of the service and the store.
 * StoreDefaults fills the store, DefaultsToRegister builds the map of defaults for the service,
 * and StoreFetched overwrites the store with what was fetched. StoreDefaults has to run before
 * StoreFetched with the same settings, because the custom lists are written through entries that
 * it creates. A key that was not fetched leaves its value in the store as it was.
 */
#include "services/remote/remote_keys.h"

#include "engine/base/log.h"
#include "services/quill_sdk_settings.h"
#include "services/remote/remote_config_values.h"

namespace vf::Quillo {
namespace {

using Custom = CustomRemoteConfigModel;
using Store = RemoteConfigValues;

// Pairs a named setting with the store field that it fills, as pointers to members, so that
// storing defaults, registering them and storing fetched values loop over one table. A number left
// out of it would be passed over by all three.
constexpr std::pair<NumberValueModel Custom::*, double Store::*> kNamedNumbers[] = {
    {&Custom::AFK_INT_cooldown_period, &Store::AFK_INT_cooldown_period},
    {&Custom::cooldown_period_after_RVs, &Store::cooldown_period_after_RVs},
    {&Custom::cooldown_period_between_INTs, &Store::cooldown_period_between_INTs},
    {&Custom::INT_ftue_grace_time, &Store::INT_ftue_grace_time},
    {&Custom::INT_sessions_grace_time, &Store::INT_sessions_grace_time},
    {&Custom::RateUs_screen_pop_after_level_X, &Store::RateUs_screen_pop_after_level_X},
    {&Custom::RateUs_screen_pop_every_Y_levels, &Store::RateUs_screen_pop_every_Y_levels},
    {&Custom::RV_upgrades_show_after_level_x, &Store::RV_upgrades_show_after_level_x},
};

template <class T>
void AddDefaults(RemoteValues& defaults, const std::vector<ValueModel<T>>& models) {
    for (const auto& model : models) {
        // The flag keeps a default out of this map only; StoreDefaults still puts it in the store.
        // Assigning by key lets a custom model replace a fixed default of the same name.
        if (!model.isNotLoadDefaut) defaults[model.valueName] = RemoteValue::Of(model.defaultValue);
    }
}

// The texts given to test_name, test_id and test_parameter are placeholders that ReportTest
// compares with to see whether a test was assigned, so both places must change together.
RemoteValues FixedDefaults(const QuillSDKSettings& settings) {
    RemoteValues defaults{
        {"int_sessions_grace", RemoteValue::Of(settings.int_sessions_grace)},
        {"cooldown_between_INTs", RemoteValue::Of(settings.cooldown_between_INTs)},
        {"cooldown_after_RVs", RemoteValue::Of(settings.cooldown_after_RVs)},
        {"show_int_if_fail", RemoteValue::Of(false)},
        {"int_in_stage", RemoteValue::Of(false)},
        {settings.testFlagKey, RemoteValue::Of(settings.testFlagKey)},
        {"test_name", RemoteValue::Of("value")},
        {"test_id", RemoteValue::Of("value")},
        {"test_parameter", RemoteValue::Of("grace")},
        {"is_baseline", RemoteValue::Of(true)},
        {"test_value", RemoteValue::Of("0000")},
    };
    // The two first-run grace keys are registered only under their flags, the same flags under
    // which StoreFetchedFixed reads them.
    if (settings.isIntGraceLevel) defaults["int_ftue_grace_level"] = RemoteValue::Of(settings.int_ftue_grace_level);
    if (settings.isIntGraceTime) defaults["int_ftue_grace_time"] = RemoteValue::Of(settings.int_ftue_grace_time);
    return defaults;
}

/// Overwrites `field` with a reading of the fetched value, if there is one.
template <class Field, class Reading>
void Take(const RemoteValues& fetched, const std::string& key, Reading reading, Field& field) {
    if (const auto found = fetched.find(key); found != fetched.end()) {
        // `reading` is a member of RemoteValue, hence std::invoke. The cast fits its result to the
        // field, such as a Whole reading into a double.
        field = static_cast<Field>(std::invoke(reading, found->second));
    }
}

template <class T, class Reading>
void TakeList(const RemoteValues& fetched, Reading reading, const std::vector<ValueModel<T>>& listed,
              ValueModel<T>* (*storedAs)(std::string_view)) {
    for (const auto& entry : listed) {
        // Binds to the stored entry itself, so Take writes straight into the store. The getter's
        // pointer is dereferenced, so the listed name must already be there; StoreDefaults adds
        // it.
        T& value = storedAs(entry.valueName)->defaultValue;
        Take(fetched, entry.valueName, reading, value);
        // Logged whether or not the key was fetched, so the value shown may still be the default.
        Log("FETCH: ", entry.valueName, " = ", value);
    }
}

void StoreFetchedFixed(const QuillSDKSettings& settings, const RemoteValues& fetched) {
    Store& store = Store::Get();
    if (settings.isIntGraceTime) Take(fetched, "int_ftue_grace_time", &RemoteValue::Double, store.int_grace_time);
    if (settings.isIntGraceLevel) Take(fetched, "int_ftue_grace_level", &RemoteValue::Whole, store.int_grace_level);
    Take(fetched, "int_sessions_grace", &RemoteValue::Double, store.int_sessions_grace);
    Take(fetched, "cooldown_between_INTs", &RemoteValue::Double, store.cooldown_between_INTs);
    Take(fetched, "cooldown_after_RVs", &RemoteValue::Double, store.cooldown_after_RVs);
    Take(fetched, "show_int_if_fail", &RemoteValue::Bool, store.show_int_if_fail);
    Take(fetched, "int_in_stage", &RemoteValue::Bool, store.int_in_stage);
}

void StoreFetchedCustom(const Custom& custom, const RemoteValues& fetched) {
    Store& store = Store::Get();
    TakeList(fetched, &RemoteValue::Text, custom.stringValues, &Store::GetStringValueModel);
    TakeList(fetched, &RemoteValue::Bool, custom.booleanValues, &Store::GetBooleanValueModel);
    TakeList(fetched, &RemoteValue::Whole, custom.numberValues, &Store::GetNumberValueModel);
    // These numbers live in fields of the store rather than in its lists, so the getters by name
    // can't reach them.
    for (const auto& [model, field] : kNamedNumbers) {
        Take(fetched, (custom.*model).valueName, &RemoteValue::Whole, store.*field);
    }
    Take(fetched, custom.super_Mode.valueName, &RemoteValue::Text, store.super_Mode);
    Log("FETCH: ", custom.super_Mode.valueName, " = ", store.super_Mode);
}

}  // namespace

void StoreDefaults(const QuillSDKSettings& settings) {
    Store& store = Store::Get();
    // Stored whatever isIntGraceTime says; that flag governs registering and fetching.
    store.int_grace_time = settings.int_ftue_grace_time;
    // The store keeps the level as an integer, unlike the grace time above.
    store.int_grace_level = TruncateToWhole(settings.int_ftue_grace_level);
    store.cooldown_between_INTs = settings.cooldown_between_INTs;
    store.cooldown_after_RVs = settings.cooldown_after_RVs;
    store.show_int_if_fail = settings.show_int_if_fail;
    store.int_in_stage = settings.int_in_stage;
    // Without custom settings the named fields and the three lists keep what they already hold.
    if (!settings.customRemoteConfig) return;

    const Custom& custom = *settings.customRemoteConfig;
    for (const auto& [model, field] : kNamedNumbers) store.*field = (custom.*model).defaultValue;
    // Setting by name folds repeated names into one entry with the last value: "a" = 1 followed by
    // "a" = 2 leaves a single "a" with 2.
    for (const auto& entry : custom.stringValues) Store::SetStringValueModel(entry.valueName, entry.defaultValue);
    for (const auto& entry : custom.booleanValues) Store::SetBooleanValueModel(entry.valueName, entry.defaultValue);
    for (const auto& entry : custom.numberValues) Store::SetNumberValueModel(entry.valueName, entry.defaultValue);
}

// Works from its arguments alone and leaves the store, which belongs to the main thread,
// untouched. Where keys coincide the last one written wins: fixed defaults, then the custom lists,
// then the named numbers.
RemoteValues DefaultsToRegister(const QuillSDKSettings& settings, const RemoteValues& known) {
    RemoteValues defaults = FixedDefaults(settings);
    if (const auto& custom = settings.customRemoteConfig) {
        AddDefaults(defaults, custom->stringValues);
        AddDefaults(defaults, custom->booleanValues);
        AddDefaults(defaults, custom->numberValues);
        for (const auto& named : kNamedNumbers) {
            const NumberValueModel& model = (*custom).*named.first;
            defaults[model.valueName] = RemoteValue::Of(model.defaultValue);
        }
    }
    // Filtering comes last so that it covers all the sources above. If `known` holds just
    // "test_id", that one default is returned; if it is empty, so is the result.
    std::erase_if(defaults, [&](const auto& entry) { return !known.contains(entry.first); });
    return defaults;
}

void StoreFetched(const QuillSDKSettings& settings, const RemoteValues& fetched) {
    StoreFetchedFixed(settings, fetched);
    if (settings.customRemoteConfig) StoreFetchedCustom(*settings.customRemoteConfig, fetched);
}

}  // namespace vf::Quillo
