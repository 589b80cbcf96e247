/*
 * Keeps named strings, booleans and numbers in three lists of the current world's store and finds
 * them by exact name. The getters either hand out a pointer into a list or copy the value out of
 * it, with a fallback for an unknown name where the return type needs one. The setters update the
 * entry of that name or append a new one.
 */
#include "services/remote/remote_config_values.h"

#include "engine/scene/world.h"

namespace vf::Quillo {
namespace {

template <class T>
ValueModel<T>* Find(std::vector<ValueModel<T>>& models, std::string_view name) {
    // The search is linear and the first match wins. The pointer aims into the vector, so a later
    // Set with a new name may reallocate the list and leave it dangling.
    const auto found = std::ranges::find(models, name, &ValueModel<T>::valueName);
    return found != models.end() ? &*found : nullptr;
}

template <class T>
std::optional<T> ValueOf(const ValueModel<T>* model) {
    return model ? std::optional(model->defaultValue) : std::nullopt;
}

template <class T>
void Set(std::vector<ValueModel<T>>& models, const std::string& name, const T& value) {
    if (auto* model = Find(models, name)) {
        // An update keeps the entry's isNotLoadDefaut, while an appended entry starts with false.
        model->defaultValue = value;
    } else {
        models.push_back({name, value});
    }
}

}  // namespace

RemoteConfigValues& RemoteConfigValues::Get() { return World::Current().Get<RemoteConfigValues>(); }

StringValueModel* RemoteConfigValues::GetStringValueModel(std::string_view valueName) {
    return Find(Get().stringValues, valueName);
}

BooleanValueModel* RemoteConfigValues::GetBooleanValueModel(std::string_view valueName) {
    return Find(Get().booleanValues, valueName);
}

NumberValueModel* RemoteConfigValues::GetNumberValueModel(std::string_view valueName) {
    return Find(Get().numberValues, valueName);
}

std::optional<std::string> RemoteConfigValues::GetStringValueModelValue(std::string_view valueName) {
    return ValueOf(GetStringValueModel(valueName));
}

bool RemoteConfigValues::GetBooleanValueModelValue(std::string_view valueName) {
    return ValueOf(GetBooleanValueModel(valueName)).value_or(false);
}

double RemoteConfigValues::GetNumberValueModelValue(std::string_view valueName) {
    // A stored -1 looks the same as an unknown name here; GetNumberValueModel tells them apart.
    return ValueOf(GetNumberValueModel(valueName)).value_or(-1);
}

double RemoteConfigValues::NumberOr(std::string_view remoteId, double own) {
    // With `own` 5, an empty id gives 5, but an id that the store lacks gives -1, not 5.
    return remoteId.empty() ? own : GetNumberValueModelValue(remoteId);
}

void RemoteConfigValues::SetStringValueModel(const std::string& valueName, const std::string& value) {
    Set(Get().stringValues, valueName, value);
}

void RemoteConfigValues::SetBooleanValueModel(const std::string& valueName, bool value) {
    Set(Get().booleanValues, valueName, value);
}

void RemoteConfigValues::SetNumberValueModel(const std::string& valueName, double value) {
    Set(Get().numberValues, valueName, value);
}

}  // namespace vf::Quillo
