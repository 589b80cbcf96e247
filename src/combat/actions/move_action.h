#pragma once

#include "combat/actions/mob_action.h"
#include "core/input/joy_input.h"
#include "core/studio/control.h"
#include "core/studio/ranges.h"
#include "engine/base/curve.h"

namespace vf {

class AudioClip;
class AudioSource;
class Character2;
class ParticleSystem;

/// Walks a training fighter across the arena while its stick is held: turns it, moves it, paces its walk and run
/// cycles and plays its footsteps.
class MoveAction : public MobAction, public Vantor::Control::IHold {
    VF_TYPE(MoveAction, MobAction)
public:
    JoystickType joystickType = JoystickType::Fixed;  ///< Given to the owner's joystick.
    float speedMove = 0;                              ///< Metres a second at full stick and normal speed.
    float speedRotate = 0;                            ///< Share of the remaining turn made per second.
    float speedChangeSpeedMove = 0;                   ///< Easing of the animation, per second at normal speed.
    float speedAnimOfSpeedMove = 1;                   ///< Metres a second that the cycles are drawn for.
    Vantor::FloatRange speedMoveRange;  ///< The gait at full stick, from the lowest to the highest speed stat.

    Curve timeStepCurve;                 ///< Seconds between footsteps, by gait, at the cycles' own pace.
    Vantor::FloatRange forceStepRange;   ///< Strength of a footstep, from the lowest to the highest speed stat.
    Vantor::FloatRange stepVolumeRange;  ///< By strength.
    Vantor::IntRange stepEmisionRange;   ///< Particles of the in-place effect, by strength.
    Ref<Node> footStepEffectGo;          ///< A template. Without it the in-place effect plays.
    Ref<Node> footStepEffectTr;
    Ref<ParticleSystem> footStepEffectPs;
    Ref<AudioSource> soundAs;
    Ref<AudioClip> stepAc;

    bool isActiveAction = false;  ///< A hold is in progress.
    Vec2 targetDirection;         ///< The stick, at most 1 long. Its y is the world's z.

    void Initialize(Fighter& owner) override;
    void Active() override;
    void Deactive() override;
    void Resset() override { DeactiveHold({}); }
    void Destroy() override;

    bool isActiveHold(Vec2 input) override;
    void ActiveHold(Vec2 input) override;
    void DragHold(Vec2 input) override;
    void DeactiveHold(Vec2 input) override;

    void SetMove(Vec2 direction);
    /// Stops at once, but goes on falling.
    void DeactiveMove();
    bool isMove() const { return walking_.IsRunning(); }
    void Step(float strength);
    /// Of the lower foot.
    Vec3 GetFootPosition() const;

    float SpeedKof() const;
    /// How far the speed stat has come, from 0 to 1.
    float SpeedKofClamp() const;
    float SpeedAnim(float tilt) const { return speedMoveRange.GetValue(SpeedKofClamp()) * tilt; }
    float SpeedAnimKof() const { return speedMove / speedAnimOfSpeedMove; }
    float SpeedMultiplierAnim(float tilt) const { return SpeedAnimKof() * tilt; }

private:
    Routine Move();
    void Animate(float seconds) const;
    void Turn() const;
    void Advance(float seconds) const;
    void TimeFootsteps(float seconds);
    Vec3 Stick() const { return {targetDirection.x, 0, targetDirection.y}; }
    void SetGroundVelocity(Vec3 velocity) const;
    void Pulse() const;
    /// The camera must move in the same steps as the fighter it follows, or the fighter judders.
    void BorrowCamera();
    void ReturnCamera() const;

    Ref<Character2> character;
    Vec2 startInput;
    bool isPrevCameraPhysic = false;
    float currenTimeStep = 0;
    RoutineHandle walking_;
};

}  // namespace vf
