/*
 * Describes Parameter to data with the fields and operations that DescribeNumber lists.
 */
#include "core/parameters/parameter.h"

#include "engine/data/describe.h"
#include "engine/render/texture.h"

namespace vf {

VF_DESCRIBE(Parameter) { DescribeNumber(type); }

}  // namespace vf
