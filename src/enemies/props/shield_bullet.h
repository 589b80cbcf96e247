#pragma once

#include "enemies/props/carried_prop.h"
#include "engine/physics/contact.h"

namespace vf {

class ParticleSystem;

/// A shield that is only held.
class ShieldObject : public CarriedProp {
    VF_TYPE(ShieldObject, CarriedProp)
};

/// A shield that is thrown like a boomerang. It turns back at whatever it hits, and comes home through everything.
class ShieldBullet : public ShieldObject {
    VF_TYPE(ShieldBullet, ShieldObject)
public:
    Ref<Node> parentT;  ///< Where it rests on its carrier.
    float damage = 0;
    float forceImpact = 0;     ///< Newtons on the bone that it hits.
    float speed = 0;           ///< Metres per second.
    float maxFlyDistance = 0;  ///< Metres.
    float offsetDistance = 0;  ///< Metres by which half of the throws may stray.
    bool isPhisic = false;     ///< It flies by its body's velocity.
    Ref<Node> impactEffectGo;
    Ref<ParticleSystem> shotEffectPs;
    // It is stuck when it moves no more than `distanceDelta` metres in `timeUpdateDistance` seconds.
    float timeUpdateDistance = 1;
    float distanceDelta = 0.1f;
    Event<> onEndShot;         ///< It is back.
    Event<> onDeactiveShield;  ///< It is stuck, and will not come back.

    bool isActive = true;        ///< Neither dropped nor stuck.
    bool isActiveShield = true;  ///< On its carrier.
    bool isActiveFly = false;    ///< It can hit.
    bool isDoneTask = false;     ///< On its way back.
    Vec3 direction;

    void Deactive() override;
    /// In flight, the request waits for its return.
    void ActiveFixedJoint(bool isOn) override;
    /// Does nothing unless the shield is on its carrier.
    void Shot(Vec3 target);
    void ActiveBullet(Vec3 position, Vec3 heading);
    virtual void Impact(const Collision& collision);
    /// Puts it back on its carrier.
    void ActiveShield();

private:
    void PhysicsStep() override;

    void FlyOut();
    void FlyBack();
    void Advance();
    void TurnBack();
    void Strike(const Collider& collider) const;
    void CheckStuck();
    void ResetStuckCheck();

    bool isActiveFixedJointTask_ = false;
    Vec3 prevPosition_;
    float currentTimeUpdateDistance_ = 0;
};

}  // namespace vf
