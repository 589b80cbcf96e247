/*
 * Runs the player's part in a level: its start, its loss, and the choice of enemies the camera
 * follows. Initialize starts a routine that looks at the level's enemies at intervals and lets
 * UpdateFraming add or drop each one. targetMobs mirrors what the camera was told to follow, so
 * both are changed together. Death stops the routine before the level ends.
 */
#include "combat/fighters/player.h"

#include "combat/health/mob_parameter.h"
#include "core/camera/camera_manager.h"
#include "enemies/enemy.h"
#include "engine/data/describe.h"
#include "engine/scene/ref_list.h"
#include "game/levels/level.h"
#include "game/main/game_logic.h"

namespace vf {
namespace {

// Needs a running scene: neither the instance nor its camera is checked.
CameraManager& SceneCamera() { return *CoreGameLogic::coreIns->cameraManager; }

}  // namespace

VF_DESCRIBE(Player) {
    VF_FIELDS(distanceEyeInTarget, distanceEyeOutTarget, stepTimeEye);
    VF_OPERATIONS(StartAction, DeActiveEyeTargetMob);
}

void Player::Initialize() {
    Character::Initialize();
    SceneCamera().distancefollowMob = distanceEyeOutTarget;
    // A second Initialize must not start another routine beside the one still running.
    if (!isEyeTargetMob()) framing_ = StartRoutine(EyeTargetMob());
}

void Player::StartAction() { GameLogic::ins->StartAction(); }

void Player::Dead() {
    GameLogic& game = *GameLogic::ins;
    // Outside a running game the whole death is skipped, the base class's part included.
    if (!game.isGame) return;
    DeActiveEyeTargetMob();
    Character::Dead();
    Energy(0);
    game.isDoneTask = false;
    game.EndLevel();
}

void Player::DeActiveEyeTargetMob() {
    // The routine stops first, or its next look could fill the list again.
    framing_.Stop();
    targetMobs.clear();
    SceneCamera().RemoveAllFollowMob();
}

bool Player::isFindMobParameter(const MobParameter* body, std::vector<Ref<MobParameter>>& list) {
    return SweepAndFind(body, list);
}

Routine Player::EyeTargetMob() {
    while (mobParameter->isLive()) {
        if (const Level* level = GameLogic::ins->gameLevel) {
            for (const IEnemy* enemy : level->enemies) {
                if (MobParameter* body = enemy ? enemy->GetMobParameter() : nullptr) UpdateFraming(*body);
            }
        }
        co_await Seconds{stepTimeEye};
    }
}

void Player::UpdateFraming(MobParameter& enemy) {
    const Vec3 position = enemy.camTargetT->Position();
    const float distance = Distance(mobParameter->camTargetT->Position(), position);
    if (isFindMobParameter(&enemy, targetMobs)) {
        // Leaving takes more than entering, so an enemy near a limit does not flicker in and out.
        // With limits of 8 and 14, one off screen at 10 metres is not added, at 7 it is, back at
        // 10 it stays, and at 15 it is dropped.
        if (enemy.isLive() && distance <= distanceEyeOutTarget) return;
        std::erase(targetMobs, &enemy);
        SceneCamera().RemoveFollowMob(&enemy);
    } else if (enemy.isLive() && distance < distanceEyeOutTarget &&
               (distance < distanceEyeInTarget || SceneCamera().isView(position))) {
        targetMobs.emplace_back(&enemy);
        SceneCamera().AddFollowMob(&enemy);
    }
}

}  // namespace vf
