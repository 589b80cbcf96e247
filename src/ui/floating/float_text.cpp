/*
 * Spawns a floating notice by copying a template, filling in the copy and starting it. Show does
 * the copying and Active the filling; the animation ends in Deactive, which destroys the copy. A
 * higher animSpeed therefore also shortens the notice's life.
 */
#include "ui/floating/float_text.h"

#include "core/context/core_ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"

namespace vf {
namespace {

/// Makes room for the icon on the text's right.
constexpr Vec2 kTextBesideIcon{-30, 0};

}  // namespace

VF_DESCRIBE(FloatText) {
    VF_FIELDS(textTextUI, anim, textRt, iconIm, iconGo);
    VF_OPERATIONS(Deactive);
}

FloatText& FloatText::Show(const FloatText* origin, Vec3 position, const std::string& text, Color color, Texture* icon,
                           float size, float animSpeed) {
    // Needs a live CoreUIManager, whose parent node receives the copy. The template itself is not
    // changed.
    FloatText& copy = *Instantiate(origin, CoreUIManager::coreIns->OtherParent());
    copy.Active(position, text, color, icon, size, animSpeed);
    return copy;
}

void FloatText::Active(Vec3 position, const std::string& text, Color color, Texture* icon, float size,
                       float animSpeed) {
    Ref<UiRect>(node().Get<UiRect>())->Position(position);
    node().LocalScale(Vec3(size));
    textTextUI->text = text;
    textTextUI->color = color;
    iconIm->sprite = icon;
    iconGo->SetActive(icon != nullptr);
    // The offset is reset as well as set, so text without an icon is centred on its anchor even if
    // the template was laid out otherwise.
    textRt->AnchoredPosition(icon ? kTextBesideIcon : Vec2());
    anim->speed = animSpeed;
    // Comes last, so that a copy of an inactive template does not appear with the template's text,
    // colour or place.
    node().SetActive(true);
}

}  // namespace vf
