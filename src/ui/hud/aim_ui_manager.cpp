/*
 * Shows, moves and resizes a reticle through its node, rectangle and image. Scripts and scene data
 * reach the described operations by name.
 */
#include "ui/hud/aim_ui_manager.h"

#include "engine/canvas/image.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"

namespace vf {

VF_DESCRIBE(AimUIManager) {
    VF_FIELDS(aimGo, aimRt, iconIm, maxRange, minRange);
    VF_OPERATIONS(Range, SetIcom, SetPose);
    // IsActive and AimPose are overloaded as getter and setter, so these lambdas pick the setter.
    type.Operation<bool>("IsActive", [](AimUIManager& aim, bool isActive) { aim.IsActive(isActive); });
    type.Operation<Vec2>("AimPose", [](Self& self, Vec2 position) { self.AimPose(position); });
}

bool AimUIManager::IsActive() const { return aimGo->IsActiveSelf(); }

void AimUIManager::IsActive(bool isActive) {
    aimGo->SetActive(isActive);
    // Showing a reticle that is already visible also shrinks it back to minRange, so a caller sets
    // its range after this call.
    if (isActive) Range(0);
}

void AimUIManager::Range(float range) {
    // Width and height get the same value: with minRange 100 and maxRange 300, a range of 0.5
    // gives a square of side 200.
    aimRt->SizeDelta(Vec2(Lerp(static_cast<float>(minRange), static_cast<float>(maxRange), range)));
}

Vec2 AimUIManager::AimPose() const { return aimRt->AnchoredPosition(); }

void AimUIManager::AimPose(Vec2 anchoredPosition) { aimRt->AnchoredPosition(anchoredPosition); }

void AimUIManager::SetIcom(Texture* icon) { iconIm->sprite = icon; }

}  // namespace vf
