/*
 * Sets a button's texts, icon and colours, either all together through Initialize or one by one.
 * IsActive only repaints: it keeps no state and does not stop taps.
 */
#include "ui/shop/button_info.h"

#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"
#include "ui/paint.h"

namespace vf {

VF_DESCRIBE(ButtonInfo) {
    VF_FIELDS(infoTextUI, iconIm, iconInfoTextUI, infoTextOutline, iconInfoOutline, bgIms, detIms, det2Ims);
    VF_FIELDS(activeBgCol, deactiveBgCol, activeDetCol, deactiveDetCol, activeDet2Col, deactiveDet2Col);
    VF_OPERATIONS(IsActive, Info, Icon, IconInfo);
}

void ButtonInfo::Initialize(bool isActive, const std::string& info, Texture* icon, const std::string& iconInfo) {
    IsActive(isActive);
    Info(info);
    Icon(icon);
    IconInfo(iconInfo);
}

void ButtonInfo::IsActive(bool isActive) {
    // Kept in a variable because the outlines below must match the background images; the two
    // detail groups have colours of their own.
    const Color background = isActive ? activeBgCol : deactiveBgCol;
    Paint(bgIms, background);
    Paint(detIms, isActive ? activeDetCol : deactiveDetCol);
    Paint(det2Ims, isActive ? activeDet2Col : deactiveDet2Col);
    // Either outline may be missing, and the other is still coloured.
    if (infoTextOutline) infoTextOutline->outlineColor = background;
    if (iconInfoOutline) iconInfoOutline->outlineColor = background;
}

void ButtonInfo::Info(const std::string& text) { infoTextUI->text = text; }

void ButtonInfo::Icon(Texture* icon) { iconIm->sprite = icon; }

void ButtonInfo::IconInfo(const std::string& text) { iconInfoTextUI->text = text; }

}  // namespace vf
