#pragma once

#include "combat/weapons/ball_weapon.h"

namespace vf {

/// The main weapon: a ball that grows in the fighter's hands while the touch is held and flies when it is let go.
/// Teleporting to it takes it back in hand to be charged further.
class EnergyBallAction : public BallWeapon {
    VF_TYPE(EnergyBallAction, BallWeapon)
public:
    /// Whatever charge is left over is lost.
    void DeactiveHold(Vec2 position) override;

    void ActiveChargeBullet() { ActiveChargeEnergy(); }
    void DeactiveChargeBullet();
    /// Replaces the latest ball by a new one with the fighter's start energy.
    void CreateBullet(Vec3 position, Vec3 direction);

private:
    std::string_view ChargePose() const override { return "isChargeEnergy"; }
    bool HasLoad() const override { return currentbullet != nullptr; }
    Vec3 LoadPosition() const override;
    Node* ChargeCameraTarget() const override;
    void BeginCharge() override;
    void Charged() override;
    void Launch() override;
    void DropLoad() override { RemoveBall(); }

    void TakeNewBall();
    void CatchBall();
    void LoseHeldBall();
};

}  // namespace vf
