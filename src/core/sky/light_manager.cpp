/*
 * Lists the lighting fields of LightManager for data; the component does nothing else.
 */
#include "core/sky/light_manager.h"

#include "engine/data/describe.h"
#include "engine/render/lighting.h"

namespace vf {

VF_DESCRIBE(LightManager) {
    VF_FIELDS(globalLight0, globalLight1, globalLight2, light, fog, skyBoxLight, directionLight);
}

}  // namespace vf
