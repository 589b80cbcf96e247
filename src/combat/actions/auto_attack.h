#pragma once

#include "combat/actions/seeking_action.h"

namespace vf {

class AudioClip;
class AudioSource;

/// How a training fighter attacks while its stick is let go: it finds the nearest body, turns to it and plays an
/// animation, whose first event deals the blow and whose second ends the attack. Then it looks again.
class AutoAttack : public SeekingAction {
    VF_TYPE(AutoAttack, SeekingAction)
public:
    std::string triggerAnimName;      ///< Plays the attack.
    std::string triggerDeactiveName;  ///< Breaks it off.
    bool isActiveAlways = false;      ///< Attacks while walking too.
    bool isVerticalTarget = false;    ///< Also leans up and down towards the target.
    float speedRotate = 0;            ///< Share of the remaining turn made per second.
    float angleAimTarget = 0;         ///< Degrees off the target within which the attack starts.
    float energy = 0;                 ///< The cost of a blow. A fighter with less does not attack.
    Ref<AudioSource> soundAs;

    bool isActiveAttack = false;  ///< The cycle runs.
    bool isPlayerAction = false;  ///< The attack's animation plays.
    Ref<MobParameter> currentTarget;

    void Initialize(Fighter& owner) override;
    void Active() override;
    void Deactive() override;
    void Resset() override;

    /// Starts the cycle afresh.
    void ActiveAttack(Vec2 value);
    void DeactiveAttack(Vec2 value);
    void ActiveFindsTarget();
    /// Picks the target and starts to turn to it.
    void SetAimTarget();
    void StartAttack();
    // Events of the animation.
    void AttackAction();
    void EndAttack();

protected:
    /// The luck of one blow.
    struct Critical {
        bool isCritical = false;
        float factor = 1;
    };

    virtual void Blow(MobParameter& target, Critical critical) = 0;
    virtual void AttackEnded() {}
    /// The pulse and the sound of a blow.
    void GiveFeedback(AudioClip* clip) const;
    void PlaySound(AudioClip* clip) const;

private:
    void StopCycle();
    bool CanAct() const;
    bool HasLivingTarget() const;
    Routine FindTarget();
    Routine AimTarget();
    /// Returns the degrees that are left to turn.
    float TurnToTarget() const;

    RoutineHandle searching_;
    RoutineHandle aiming_;
};

}  // namespace vf
