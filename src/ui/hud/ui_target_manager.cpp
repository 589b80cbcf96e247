/*
 * Pairs marker i with enemy i of the current level each frame. A marker is hidden unless its enemy
 * is live and outside the camera's view; otherwise PointAt projects the enemy to the screen,
 * EdgePoint moves that point onto the inset border, and the marker is turned to match.
 */
#include "ui/hud/ui_target_manager.h"

#include "combat/health/mob_parameter.h"
#include "core/camera/camera_manager.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "game/levels/level.h"
#include "game/main/game_logic.h"
#include "ui/hud/target_portrait.h"

namespace vf {
namespace {

IEnemy* EnemyOfLevel(size_t index) {
    const Level* level = GameLogic::ins ? GameLogic::ins->gameLevel.get() : nullptr;
    // Null for an index past the level's enemies, which hides the spare marker.
    return level && index < level->enemies.size() ? level->enemies[index].get() : nullptr;
}

}  // namespace

VF_DESCRIBE(UITargetManager) {
    VF_FIELDS(targetUnits, canvasRt, OutOfSightOffset);
    type.Operation<bool>("IsActive", [](Self& self, bool isActive) { self.IsActive(isActive); });
}

Vec2 UITargetManager::EdgePoint(Vec2 screenPoint) const {
    // Size is in canvas units; the scale brings it to pixels, like the screen point.
    const Vec2 scale(canvasRt->node().Scale());
    const Vec2 center = canvasRt->Size() * 0.5f * scale;
    const Vec2 reach = center - OutOfSightOffset * scale;
    // A point right at the centre has no direction and would divide zero by zero, so it counts as
    // up.
    const Vec2 way = IsZero(screenPoint - center) ? Vec2(0, 1) : screenPoint - center;
    // The larger ratio decides which side is hit. With a reach of (100, 50) and a way of (200, 50)
    // the ratios are 2 and 1, so the marker lands (100, 25) from the centre.
    return center + way / std::max(std::abs(way.x) / reach.x, std::abs(way.y) / reach.y);
}

void UITargetManager::Started() {
    if (CoreGameLogic::coreIns) cameraManager_ = CoreGameLogic::coreIns->GetCamera();
}

void UITargetManager::FrameStep() {
    for (size_t i = 0; i < targetUnits.size(); ++i) UpdateMarker(*targetUnits[i], EnemyOfLevel(i));
}

void UITargetManager::UpdateMarker(UiRect& marker, IEnemy* enemy) const {
    const MobParameter* body = enemy ? enemy->GetMobParameter() : nullptr;
    const bool isShown = body && body->isLive() && !cameraManager_->isView(body->camTargetT->Position());
    marker.node().SetActive(isShown);
    if (!isShown) return;
    PointAt(marker, body->camTargetT->DrawnPosition());
    if (auto* portrait = marker.node().GetInChildren<TargetPortrait>()) {
        portrait->Show(enemy->Portrait());
    }
}

void UITargetManager::PointAt(UiRect& marker, Vec3 target) const {
    const Camera& camera = *cameraManager_->camera;
    const Vec3 seen = camera.WorldToScreenPoint(target);
    // What lies behind the camera is projected mirrored.
    const Vec2 edge = EdgePoint(seen.z < 0 ? -seen : seen);
    const Vec2 followed(camera.WorldToScreenPoint(cameraManager_->GetFollowPosition()));
    marker.Position({edge, 0});
    marker.node().Rotation(Euler(0, 0, SignedAngle(Vec2(0, 1), edge - followed)));
}

}  // namespace vf
