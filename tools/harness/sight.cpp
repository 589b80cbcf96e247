/*
 * Answers from the camera and the UI whether, and where, a player could notice an enemy. An enemy
 * in view gives its own projected point; otherwise the answer falls back on its active marker. The
 * state is read from the GameLogic and UIManager singletons at each call, and nothing is kept
 * between calls.
 */
#include "harness/sight.h"

#include "combat/health/mob_parameter.h"
#include "core/camera/camera_manager.h"
#include "enemies/enemy.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/camera.h"
#include "game/levels/level.h"
#include "game/main/game_logic.h"
#include "game/main/ui_manager.h"
#include "ui/hud/ui_target_manager.h"

namespace vf {

bool IsOnScreen(const MobParameter& body) {
    return GameLogic::ins && GameLogic::ins->cameraManager->isView(body.camTargetT->Position());
}

const UiRect* MarkerOf(const MobParameter& body) {
    const UITargetManager* markers = UIManager::ins ? UIManager::ins->targetManager.get() : nullptr;
    const Level* level = GameLogic::ins ? GameLogic::ins->gameLevel.get() : nullptr;
    if (!markers || !level || !markers->node().IsActive()) return nullptr;
    // Markers are matched to enemies by list position: the enemy at index 2 has targetUnits[2].
    // Empty slots are skipped but still count.
    const auto enemy = std::ranges::find_if(level->enemies, [&](const Ref<IEnemy>& candidate) {
        return candidate && candidate->GetMobParameter() == &body;
    });
    const auto index = static_cast<size_t>(enemy - level->enemies.begin());
    if (index >= markers->targetUnits.size()) return nullptr;
    const UiRect* marker = markers->targetUnits[index].get();
    return marker && marker->node().IsActive() ? marker : nullptr;
}

bool IsOnScreenOrMarked(const MobParameter& body) { return IsOnScreen(body) || MarkerOf(body); }

std::optional<Vec2> ScreenPointOf(const MobParameter& body) {
    // The body's own point comes first, even while its marker is shown.
    if (IsOnScreen(body))
        return Vec2(GameLogic::ins->cameraManager->camera->WorldToScreenPoint(body.camTargetT->Position()));
    if (const UiRect* marker = MarkerOf(body)) return UiRect::ScreenAreaOf(marker->node()).Center();
    return std::nullopt;
}

}  // namespace vf
