#pragma once

#include "engine/scene/component.h"

namespace vf {

class Image;
class Label;
class Texture;

/// The look of a button with a caption and a price, which greys out while the price is too high.
class ButtonInfo : public Component {
    VF_TYPE(ButtonInfo, Component)
public:
    Ref<Label> infoTextUI;
    Ref<Image> iconIm;
    Ref<Label> iconInfoTextUI;
    // Labels whose outline takes the background's colour. Optional.
    Ref<Label> infoTextOutline, iconInfoOutline;
    std::vector<Ref<Image>> bgIms, detIms, det2Ims;
    Color activeBgCol, deactiveBgCol;
    Color activeDetCol, deactiveDetCol;
    Color activeDet2Col, deactiveDet2Col;

    void Initialize(bool isActive, const std::string& info, Texture* icon, const std::string& iconInfo);
    void IsActive(bool isActive);
    void Info(const std::string& text);
    void Icon(Texture* icon);
    void IconInfo(const std::string& text);
};

}  // namespace vf
