#pragma once

#include "combat/weapons/ball_weapon.h"
#include "core/studio/ranges.h"

namespace vf {

/// A volley of homing balls, thrown from alternating hands in time with the fighter's animation.
/// Every ball carries the whole charge.
class EnergyMoreBallAction : public BallWeapon {
    VF_TYPE(EnergyMoreBallAction, BallWeapon)
public:
    /// The animation must raise "attack" once more than this, or the volley never ends.
    int countShots = 5;
    float shotAngle = 0;                      ///< Degrees of spread to either side.
    Vantor::FloatRange arrowSizeRange{1, 2};  ///< Metres, by the length of the aim.

    bool isActiveShots = false;  ///< A volley is under way, and presses are ignored.
    int currentCountShots = 0;
    float bulletEnergy = 0;
    bool isRightHand = true;

    void Initialize(Fighter& owner) override;
    void ActiveHold(Vec2 position) override;
    void SetArrow(Vec3 position, Vec3 direction, float length, float offset) override;

    void StartShot(float energy);
    /// Throws the next ball.
    void ShotAction();
    void EndShotAction();
    void CreateBullet(Vec3 position, Vec3 direction, float energy) { SpawnBall(position, direction, energy); }

private:
    void BeginCharge() override;
    void Launch() override;
    void Rest() override;

    void SetAttackHandler(void (EnergyMoreBallAction::*handler)());

    double timeAction = 0;
};

}  // namespace vf
