/*
 * Finds an enemy's picture through the shop item in its parameters; without an item there is none.
 */
#include "enemies/enemy.h"

#include "core/shop/shop_parameter_data.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(GetIEnemy) {}

Texture* IEnemy::Portrait() {
    const ShopParameterData* item = GetEnemyParameter().parameterP;
    return item ? item->Icon() : nullptr;
}

}  // namespace vf
