/*
 * Fills in a badge, places it and switches its node on. The overloads with an icon or a progress
 * set that part first and then share the plain one, so the badge is complete before it shows.
 */
#include "ui/shop/shop_button_unlock_info.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"

namespace vf {

VF_DESCRIBE(ShopButtonUnlockInfo) {
    VF_FIELDS(iconIm, progressIm, nameTextUI);
    VF_OPERATIONS(Icon, Progress, Name, Destroy);
}

void ShopButtonUnlockInfo::Initialize(Vec2 position, const std::string& text) {
    // Without a UiRect the position is ignored and the rest still applies.
    if (UiRect* rect = node().Get<UiRect>()) rect->AnchoredPosition(position);
    Name(text);
    node().SetActive(true);
}

void ShopButtonUnlockInfo::Initialize(Vec2 position, const std::string& text, Texture* icon) {
    Icon(icon);
    Initialize(position, text);
}

void ShopButtonUnlockInfo::Initialize(Vec2 position, const std::string& text, float progress) {
    Progress(progress);
    Initialize(position, text);
}

void ShopButtonUnlockInfo::Icon(Texture* icon) {
    // A badge without this image skips the call, so one caller can serve different layouts.
    if (iconIm) iconIm->sprite = icon;
}

void ShopButtonUnlockInfo::Progress(float fraction) {
    if (progressIm) progressIm->fillAmount = fraction;
}

void ShopButtonUnlockInfo::Name(const std::string& text) {
    if (nameTextUI) nameTextUI->text = text;
}

}  // namespace vf
