/*
 * One button switches a description between its short and its unfolded text. Unfolding may also
 * add a switch under this node, which folding destroys again.
 */
#include "services/consent/text_expander.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"

namespace vf::Quillo {

VF_DESCRIBE(TextExpander) {
    VF_FIELDS(legitimateToogleType, isDescriptionFromNewLine, isNeedToCreateLegitimateToogle, toogleControllerTemplate,
              expandedText, descriptionText, expandButton);
}

void TextExpander::Started() {
    // Kept before anything changes the label: both directions build from this copy, so repeated
    // presses never pile up text.
    startText_ = descriptionText->text;
    expandButton->onClick.Add(this, [this] { isExpanded ? Collapse() : Expand(); });
}

void TextExpander::Expand() {
    isExpanded = true;
    expandButton->node().LocalEuler({0, 0, -90});
    descriptionText->text = Concat(startText_, isDescriptionFromNewLine ? " \r\n \r\n" : "", expandedText);
    if (!isNeedToCreateLegitimateToogle) return;
    // A new copy for each unfolding, so its switch begins as on again.
    currentLegitimateToogle_ = Instantiate(toogleControllerTemplate, &node());
    currentLegitimateToogle_->GetInChildren<ToogleController>()->toogleType = legitimateToogleType;
}

void TextExpander::Collapse() {
    isExpanded = false;
    expandButton->node().LocalRotation(kNoRotation);
    descriptionText->text = startText_;
    if (currentLegitimateToogle_) currentLegitimateToogle_->Destroy();
}

}  // namespace vf::Quillo
