#pragma once

#include "services/consent/toogle_controller.h"

namespace vf {
class Button;
class Label;
}  // namespace vf

namespace vf::Quillo {

/// A heading of the consent screen that unfolds into its description and, for some, a further switch.
class TextExpander : public Component {
    VF_TYPE(TextExpander, Component)
public:
    ToogleType legitimateToogleType = ToogleType::LegitimateInterest_StoreAccessInformation;
    bool isDescriptionFromNewLine = false;
    bool isNeedToCreateLegitimateToogle = false;
    Ref<Node> toogleControllerTemplate;  ///< Holds a ToogleController.
    std::string expandedText;
    Ref<Label> descriptionText;
    Ref<Button> expandButton;
    bool isExpanded = false;

private:
    void Started() override;
    void Expand();
    void Collapse();

    Ref<Node> currentLegitimateToogle_;
    std::string startText_;
};

}  // namespace vf::Quillo
