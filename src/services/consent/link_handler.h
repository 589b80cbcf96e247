#pragma once

#include "engine/canvas/controls/pointer_handler.h"
#include "engine/scene/component.h"

namespace vf::Quillo {

/// Announces a tap on a link of the label beside it.
class LinkHandlerForTMPText : public Component, public PointerHandler {
    VF_TYPE(LinkHandlerForTMPText, Component)
public:
    /// Fires for every such label of the world, with the words of the link.
    static Event<const std::string&>& OnClickedOnLinkEvent();

private:
    void OnPointerClick(const Pointer& pointer) override;
};

}  // namespace vf::Quillo
