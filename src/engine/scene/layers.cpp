/*
 * Translates layer names into indices and bit masks. A layer's index is its position in the
 * current world's settings, so the order of that list decides which bit a name gets. Code and data
 * share the lookup and differ in how an unknown name is reported.
 */
#include "engine/scene/layers.h"

#include "engine/data/value.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

std::optional<int> FindLayer(std::string_view name) {
    const auto& layers = World::Current().Settings().layers;
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end()) return std::nullopt;
    return static_cast<int>(found - layers.begin());
}

}  // namespace

int LayerIndex(std::string_view name) {
    const auto index = FindLayer(name);
    if (!index) throw std::invalid_argument(Concat("unknown layer '", name, "'"));
    return *index;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // Names at positions 0 and 2 give 1 | 4 = 5.
    for (const std::string_view name : names) mask.bits |= 1U << LayerIndex(name);
    return mask;
}

int ReadLayer(const Value& name) {
    const auto index = FindLayer(name.Text());
    if (!index) name.Fail(Concat("unknown layer '", name.Text(), "'"));
    return *index;
}

void ReadValue(const Value& value, Loader& loader, LayerMask& mask) {
    if (value.IsMap()) {
        ReadValue(value.Require("except"), loader, mask);
        // With one excepted layer at index 2, the inner mask 4 becomes 0xFFFFFFFB, so bits that no
        // layer name uses are set too.
        mask.bits = ~mask.bits;
    } else if (value.IsScalar() && value.Text() == "all") {
        mask = LayerMask::All();
    } else {
        mask = {};
        for (const Value& name : value.Items()) mask.bits |= 1U << ReadLayer(name);
    }
}

}  // namespace vf
