/*
 * Passes a number between `value` and the save system under `id`. SetParameter changes only the
 * copy in memory, so storing it takes a SetSave call.
 */
#include "core/parameters/stored_number.h"

#include "core/save/save_system.h"

namespace vf {

double StoredNumber::GetSave() {
    value = SaveSystem::ins->GetOrAddNumber(id, startValues.value);
    return value;
}

void StoredNumber::SetSave() { SaveSystem::ins->StoreNumber(id, value); }

void StoredNumber::SetSave(double newValue) {
    // The copy must change first, because the plain SetSave stores whatever `value` holds.
    value = newValue;
    SetSave();
}

void StoredNumber::SetParameter(const std::string& newId, double newValue) {
    id = newId;
    value = newValue;
}

void StoredNumber::SetParameter(const SaveParameterData& parameter) { SetParameter(parameter.id, parameter.value); }

}  // namespace vf
