/*
 * Fills in the banner's text and colours for a win or a loss and then shows it.
 */
#include "ui/screens/end_level_header.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(EndLevelHeader) {
    VF_FIELDS(panelGo, panelsBgIm, panelsDetIm, completeBgCol, completeDetCol, failedBgCol, failedDetCol, headerTextUI,
              outlineTextEffect);
    VF_OPERATIONS(DeactivePanel);
}

void EndLevelHeader::ActivePanel(const std::string& text, bool isTry) {
    // The result goes on a second line: "Level 3" with a win reads "Level 3" above "Completed".
    headerTextUI->text = text + "\n" + (isTry ? "Completed" : "Failed");
    const Color detail = isTry ? completeDetCol : failedDetCol;
    for (const Ref<Image>& image : panelsBgIm) image->color = isTry ? completeBgCol : failedBgCol;
    for (const Ref<Image>& image : panelsDetIm) image->color = detail;
    if (outlineTextEffect) outlineTextEffect->outlineColor = detail;
    // Shown last, so the banner does not appear with the previous level's text or colours.
    panelGo->SetActive(true);
}

void EndLevelHeader::DeactivePanel() { panelGo->SetActive(false); }

}  // namespace vf
