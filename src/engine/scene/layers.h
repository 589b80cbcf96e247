#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/data/declare.h"

namespace vf {

/// The index of a layer named in the project settings. Throws for an unknown name.
int LayerIndex(std::string_view name);

/// A set of layers. In data: a list of layer names, `all`, or `{except: [names]}`.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Has(int layer) const { return (bits >> layer & 1U) != 0; }
    bool operator==(const LayerMask&) const = default;
};

/// The index of the layer that a scalar names.
int ReadLayer(const Value& name);
void ReadValue(const Value& value, Loader& loader, LayerMask& mask);

}  // namespace vf
