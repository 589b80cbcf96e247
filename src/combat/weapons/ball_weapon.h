#pragma once

#include "combat/weapons/charged_weapon.h"

namespace vf {

class BlastBullet;

/// A charged weapon that throws pooled energy balls. The camera chases the latest ball, and a press while
/// that ball still flies teleports the fighter to it.
class BallWeapon : public ChargedWeapon {
    VF_TYPE(BallWeapon, ChargedWeapon)
public:
    Ref<BlastBullet> bulletOrigin;
    Ref<BlastBullet> currentbullet;  ///< The latest ball; none once it is back in the pool.
    Ref<Node> muzzleBulletGo;
    float timeDelayDestroyBullet = 0.5f;  ///< Real seconds that the camera lingers where a ball ended.

    void Deactive() override;
    /// An enemy forgets its ball, so that its next press does not teleport. The player keeps it.
    void Resset() override;

    void BulletDestroyAction();
    bool isDelayDestroyBullet() const { return lingering_.IsRunning(); }

protected:
    /// Takes a ball from the pool and makes it the latest.
    BlastBullet& SpawnBall(Vec3 position, Vec3 direction, float energy);
    /// Sends the latest ball off, with a muzzle flash and a recoil.
    void Throw(Vec3 direction, float charge);
    /// Has the camera chase the latest ball and linger where it ends.
    void ChaseBall();
    /// Stops the latest ball and takes the fighter there.
    void TeleportToBall();
    /// Runs `reaction` when the latest ball ends, if it is still the latest then. The ball is forgotten in any case.
    void WhenBallEnds(std::function<void()> reaction);
    /// Returns the latest ball to the pool without any reaction.
    void RemoveBall();

private:
    Routine DelayDestroyBullet();

    Vec3 lastBallPosition_;
    RoutineHandle lingering_;
};

}  // namespace vf
