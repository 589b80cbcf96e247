/*
 * Finds a node's touch handlers by casting each of its components, as PointerHandler is no
 * Component itself, and returns them in component order.
 */
#include "engine/canvas/controls/pointer_handler.h"

#include "engine/scene/component.h"

namespace vf {

std::vector<Ref<PointerHandler>> ActiveHandlersOf(const Node& node) {
    std::vector<Ref<PointerHandler>> handlers;
    for (const auto& component : node.Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && component->IsOn()) handlers.emplace_back(handler);
    }
    return handlers;
}

}  // namespace vf
