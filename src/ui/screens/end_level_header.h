#pragma once

#include "engine/scene/component.h"

namespace vf {

class Image;
class Label;

/// The banner that tells how a level ended.
class EndLevelHeader : public Component {
    VF_TYPE(EndLevelHeader, Component)
public:
    Ref<Node> panelGo;
    std::vector<Ref<Image>> panelsBgIm, panelsDetIm;
    Color completeBgCol, completeDetCol;
    Color failedBgCol, failedDetCol;
    Ref<Label> headerTextUI;
    Ref<Label> outlineTextEffect;  ///< Its outline takes the detail colour.

    /// `isTry` is true for a win.
    void ActivePanel(const std::string& text, bool isTry);
    void DeactivePanel();
};

}  // namespace vf
