/*
 * Decides when an armed EnemyDefault attacks, and points its arm. On each frame Watch asks Sight
 * for the player's chest; after more than patience seconds of unbroken sight it raises isAction,
 * which makes the grunt stop and turn to target2, the point kept up to date here. EndAttack lowers
 * the flags, and the count starts afresh.
 */
#include "enemies/simple/lookout.h"

#include "combat/health/mob_parameter.h"
#include "combat/weapons/fight_plane.h"
#include "core/camera/camera_manager.h"
#include "core/context/core_game_logic.h"
#include "enemies/simple/enemy_default.h"
#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/physics/physics.h"

namespace vf {
namespace {

constexpr float kArmReach = 0.62f;  // metres
constexpr float kArmSpeed = 5;      // raises a second

}  // namespace

VF_DESCRIBE(Lookout) {
    VF_FIELDS(enemy, range, coverLayers, patience, onAlert, shoulderT, figureT, showAngle);
    VF_OPERATIONS(EndAttack);
}

void Lookout::EndAttack() {
    if (!enemy->isAction) return;
    // target2 moves too, so that the grunt turns away from the player and towards its new way.
    enemy->target1 = enemy->target2 = enemy->GetRandomPoint();
    enemy->isAction = enemy->isDoneRotareTarget = false;
}

void Lookout::FrameStep() {
    if (!enemy->IsStanding()) return;
    if (enemy->isStartAction && enemy->IsArmed()) Watch();
    if (shoulderT) PointArm();
    // Facing along +x gives showAngle and along -x its opposite, so 30 becomes 30 or -30 degrees.
    if (figureT) figureT->LocalEuler({0, showAngle * node().Forward().x, 0});
}

void Lookout::Watch() {
    const std::optional<Vec3> player = Sight();
    // One frame without sight sets the count back to zero: with a patience of 0.5, two glimpses of
    // 0.4 seconds raise no alarm. It also stays at zero during an attack.
    watched_ = player && !enemy->isAction ? watched_ + Time::RealDelta() : 0;
    if (watched_ > patience) {
        enemy->isAction = true;
        enemy->SetFaceEmotion(TypeFace::Angry);
        onAlert.Invoke();
    }
    // One that moves faces its way between attacks.
    if (player && (enemy->isAction || enemy->typeMove == TypeEnemyMove::Stay)) enemy->target2 = *player;
}

std::optional<Vec3> Lookout::Sight() const {
    const CoreGameLogic& scene = *CoreGameLogic::coreIns;
    const Node* player = scene.GetPlayerTransform();
    const MobParameter* body = player ? player->Get<MobParameter>() : nullptr;
    if (!scene.GetIsGame() || !body || !body->isLive()) return {};

    const Vec3 eye = OnFightPlane(enemy->mobParameter->camTargetT->Position());
    const Vec3 chest = OnFightPlane(body->camTargetT->Position());
    const float distance = Distance(eye, chest);
    // The grunt's own eye must be in the camera's view, so nobody attacks from off the screen.
    // Without a camera this test is skipped.
    if (distance > range || (scene.GetCamera() && !scene.GetCamera()->isView(eye))) return {};
    // The ray ends at the chest, so only cover between the two blocks the sight, not what stands
    // behind the player.
    if (Physics::CastRay(eye, chest - eye, distance, coverLayers)) return {};
    return chest;
}

void Lookout::PointArm() {
    // At 5 raises a second the arm takes 0.2 seconds to go fully up or down.
    armWeight_ = MoveTowards(armWeight_, enemy->isAction ? 1 : 0, kArmSpeed * Time::Delta());
    const Vec3 shoulder = shoulderT->Position();
    // Only the elevation is the arm's business; the body does the turning.
    const Vec3 toTarget = enemy->target2 - shoulder;
    // A target level with the shoulder is 90 degrees from up and gives 0; one straight above gives
    // 90, one straight below -90.
    const float elevation = 90 - Angle(node().Up(), toTarget);
    const Quat aim = node().Rotation() * Euler(-elevation, 0, 0);
    // A hand points along its own -y.
    enemy->anim->SetHandGoal(Animator::Hand::Right, shoulder + aim * kForward * kArmReach, aim * Euler(-90, 0, 0),
                             armWeight_);
}

}  // namespace vf
