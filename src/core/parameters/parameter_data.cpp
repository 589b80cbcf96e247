/*
 * Describes ParameterData to data with the shared list from DescribeNumber, plus `description`.
 */
#include "core/parameters/parameter_data.h"

#include "engine/data/describe.h"
#include "engine/render/texture.h"

namespace vf {

VF_DESCRIBE(ParameterData) {
    DescribeNumber(type);
    VF_FIELDS(description);
}

}  // namespace vf
