/*
 * A tap asks the label on the same node for the link under the pointer, and its words go out
 * through one event kept in the current world.
 */
#include "services/consent/link_handler.h"

#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "engine/scene/world.h"

namespace vf::Quillo {
namespace {

struct LinkClicks {
    Event<const std::string&> event;
};

}  // namespace

VF_DESCRIBE(LinkHandlerForTMPText) {}

Event<const std::string&>& LinkHandlerForTMPText::OnClickedOnLinkEvent() {
    return World::Current().Get<LinkClicks>().event;
}

void LinkHandlerForTMPText::OnPointerClick(const Pointer& pointer) {
    const Ref<Label> label = node().Get<Label>();
    // A tap that lands on no link fires nothing.
    if (const auto link = label->LinkAt(pointer.position)) OnClickedOnLinkEvent().Invoke(link->text);
}

}  // namespace vf::Quillo
