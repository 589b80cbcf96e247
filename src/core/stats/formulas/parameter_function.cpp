/*
 * Lists the formulas' inputs for the data layer; the abstract base has none.
 */
#include "core/stats/formulas/parameter_function.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(ParameterFunction) {}

VF_DESCRIBE(GeometricParameterFunction) { VF_FIELDS(startValue, kof); }

VF_DESCRIBE(SumParameterFunction) { VF_FIELDS(addKof); }

}  // namespace vf
