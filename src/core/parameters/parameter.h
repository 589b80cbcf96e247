#pragma once

#include "core/parameters/stored_number.h"
#include "engine/scene/component.h"

namespace vf {

/// A stored number that lives on a node.
class Parameter : public Component, public StoredNumber {
    VF_TYPE(Parameter, Component)
};

}  // namespace vf
