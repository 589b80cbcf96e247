#pragma once

#include "core/parameters/stored_number.h"
#include "engine/data/asset.h"

namespace vf {

/// A stored number as an asset, for one that several scenes or templates refer to.
class ParameterData : public Asset, public StoredNumber {
    VF_TYPE(ParameterData, Asset)
public:
    std::string description;

    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    Texture* Icon() const { return icon; }
    /// The copy in memory: neither loaded nor stored.
    double Value() const { return value; }
    void Value(double newValue) { value = newValue; }
};

}  // namespace vf
