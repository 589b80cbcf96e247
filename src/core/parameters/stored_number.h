#pragma once

#include <string>

#include "engine/base/object.h"
#include "engine/data/declare.h"

namespace vf {

class Texture;
struct SaveParameterData;

struct StartParameterData {
    double value = 0;

    VF_RECORD(value)
};

/// One number in the save file: a wallet, a counter, or a flag that is set from 1 up.
/// `value` is only a copy of what is stored, so two owners of one id share one number.
/// Data places it as a Parameter on a node or as a ParameterData asset.
class StoredNumber {
public:
    std::string id;
    std::string name;
    Ref<Texture> icon;
    double value = 0;
    StartParameterData startValues;  ///< For a player who has nothing stored under `id` yet.

    /// Loads `value` and returns it. A new id is stored with the start value.
    double GetSave();
    /// Stores `value` and writes the file.
    void SetSave();
    /// Sets `value`, then stores it.
    void SetSave(double newValue);

    // These take over an id and a value without storing anything.
    void SetParameter(const std::string& newId, double newValue);
    void SetParameter(const std::string& newId, StartParameterData start) { SetParameter(newId, start.value); }
    void SetParameter(const SaveParameterData& parameter);
    void SetParameter(const StoredNumber& parameter) { SetParameter(parameter.id, parameter.value); }

protected:
    ~StoredNumber() = default;

    template <class Owner>
    static void DescribeNumber(TypeBuilder<Owner>& type) {
        type.Field("id", &StoredNumber::id);
        type.Field("name", &StoredNumber::name);
        type.Field("icon", &StoredNumber::icon);
        type.Field("value", &StoredNumber::value);
        type.Field("startValues", &StoredNumber::startValues);
        type.Operation("GetSave", &StoredNumber::GetSave);
        type.template Operation<void>("SetSave", &StoredNumber::SetSave);
        type.template Operation<Ref<Owner>>("SetParameter", [](Owner& to, Ref<Owner> from) { to.SetParameter(*from); });
    }
};

}  // namespace vf
