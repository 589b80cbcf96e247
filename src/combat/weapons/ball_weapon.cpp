/*
 * Carries an energy ball from the pool to the hand, into flight and to its end, with the camera
 * behind it. SpawnBall comes first, then Throw, then ChaseBall; all of them work on currentbullet.
 * The ball's OnDestroyHandler clears that reference, and WhenBallEnds swaps in the reaction that
 * fits the current stage.
 */
#include "combat/weapons/ball_weapon.h"

#include "combat/fighters/player.h"
#include "combat/projectiles/blast_bullet.h"
#include "combat/spawning.h"
#include "combat/weapons/fight_plane.h"
#include "core/time/time_manager.h"
#include "engine/data/describe.h"
#include "engine/scene/pool.h"

namespace vf {
namespace {

constexpr float kCameraReturnSpeed = 2.5f;

}  // namespace

VF_DESCRIBE(BallWeapon) {
    VF_FIELDS(bulletOrigin, muzzleBulletGo, timeDelayDestroyBullet);
    VF_OPERATIONS(BulletDestroyAction);
}

void BallWeapon::Deactive() {
    // A ball still held vanishes with its impact effect. One already in flight carries on, but
    // loses its reaction, so its end no longer moves the camera.
    if (currentbullet && isActiveAction) {
        SpawnEffect(currentbullet->impactEffectGo, currentbullet->node().Position(), kForward);
        RemoveBall();
    } else if (currentbullet) {
        WhenBallEnds(nullptr);
    }
    ChargedWeapon::Deactive();
}

void BallWeapon::Resset() {
    if (!dynamic_cast<const Player*>(character.get())) currentbullet = nullptr;
}

BlastBullet& BallWeapon::SpawnBall(Vec3 position, Vec3 direction, float energy) {
    currentbullet = Pool::Spawn(bulletOrigin, SpawnParent());
    // Before the energy, which sets the ball's size from it.
    currentbullet->power = Power();
    currentbullet->Initialize(position, direction);
    currentbullet->Energy(energy);
    // Even without a reaction the handler is needed: it clears currentbullet when the ball ends.
    WhenBallEnds(nullptr);
    return *currentbullet;
}

void BallWeapon::WhenBallEnds(std::function<void()> reaction) {
    currentbullet->OnDestroyHandler = [weapon = Ref<BallWeapon>(this), ball = currentbullet,
                                       reaction = std::move(reaction)] {
        // An older ball may end after a newer one was spawned; it must not clear the newer
        // reference or move the camera.
        if (!weapon || weapon->currentbullet != ball.get()) return;
        weapon->lastBallPosition_ = ball->node().Position();
        // Cleared before the reaction runs, so the reaction finds no latest ball and uses
        // lastBallPosition_.
        weapon->currentbullet = nullptr;
        if (reaction) reaction();
    };
}

void BallWeapon::RemoveBall() {
    if (!currentbullet) return;
    WhenBallEnds(nullptr);
    currentbullet->Destroy();
}

void BallWeapon::Throw(Vec3 direction, float charge) {
    BlastBullet& ball = *currentbullet;
    StopSparksAndSound();
    SoundShot();
    // Put on the plane before the flash and the launch, so both start from the same point.
    ball.node().Position(OnFightPlane(ball.node().Position()));
    SpawnEffect(muzzleBulletGo, ball.node().Position(), targetDirection);
    Recoil(charge);
    ball.ActiveMove(direction);
}

void BallWeapon::ChaseBall() {
    // An empty ball is gone as soon as it is thrown.
    if (!currentbullet) {
        ReturnCamera();
        return;
    }
    WhenBallEnds([this] { BulletDestroyAction(); });
    FightCamera().Follow(&currentbullet->node(), currentbullet->isPhisic);
    FightCamera().StopShake();
}

void BallWeapon::TeleportToBall() {
    SoundTeleport();
    currentbullet->DeactiveMove();
    TeleportTo(currentbullet->node().Position());
}

void BallWeapon::BulletDestroyAction() {
    if (isActiveAction || !FightCamera()) return;
    FightCamera().Follow(lastBallPosition_);
    // If another ball ends during the wait, the camera moves to the new spot but the wait is not
    // restarted.
    if (!isDelayDestroyBullet()) lingering_ = StartRoutine(DelayDestroyBullet());
}

Routine BallWeapon::DelayDestroyBullet() {
    // With a delay of 0.5 and frames of 0.25 seconds this waits three frames, because 0.5 itself
    // still passes the test. A new hold ends the wait early and keeps the camera.
    for (float waited = 0; waited <= timeDelayDestroyBullet && !isActiveAction;) {
        waited += TimeManager::GetDeltaTime();
        co_await NextFrame{};
    }
    if (!isActiveAction) FightCamera().Follow(CameraTarget(), true, kCameraReturnSpeed);
}

}  // namespace vf
