/*
 * Sets the id, progress and selection of a simple shop item together; the other SetParameter
 * overloads all end in the one with three values.
 */
#include "core/shop/shop_parameter.h"

#include "engine/data/describe.h"
#include "engine/render/texture.h"

namespace vf {

VF_DESCRIBE(ShopParameter) {
    VF_FIELDS(id, name, description, icon, icon2, startValues, progress, isSelect, maxProgress, unlockStep);
    VF_OPERATIONS(GetSave, SetSave);
    // The argument type picks one of the overloads of SetParameter.
    type.Operation<const ShopParameter&>("SetParameter", &Self::SetParameter);
}

void ShopParameter::SetParameter(const std::string& newId, int newProgress, bool newIsSelect) {
    id = newId;
    progress = newProgress;
    isSelect = newIsSelect;
}

void ShopParameter::SetParameter(const std::string& newId, StartShopParameter start) {
    SetParameter(newId, start.progress, start.isSelect);
}

}  // namespace vf
