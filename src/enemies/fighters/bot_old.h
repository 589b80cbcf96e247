#pragma once

#include "enemies/fighters/enemy_fighter.h"
#include "enemies/fighters/move_choice.h"

namespace vf {

/// A restless AI fighter that never walks: it gets about by firing a ball and teleporting to it, and every few
/// such moves turns a shot on the player. It is tuned in its template and starts with the level.
class BotOld : public EnemyFighter {
    VF_TYPE(BotOld, EnemyFighter)
public:
    enum class AIState { Idle, Move, Attack };

    float rangeMindAIMin = 0;
    float rangeMindAIMax = 0;
    float waitChargeMin = 0;  ///< Game seconds: the range of its shortest charge.
    float waitChargeMax = 0;
    float waitMoveMin = 0;             ///< Game seconds: the shortest wait after a release.
    float taskWaitMoveKof = 1;         ///< Scales the flight time that it waits out before it follows its ball.
    float speedMoveTaskDirection = 0;  ///< The fraction of the remaining turn that its aim makes in a second.
    float timeCheckRiskMin = 0;        ///< Real seconds: the range of the time between two dodges.
    float timeCheckRiskMax = 0;
    float superAttackChance = 0;        ///< Percent.
    float superAttackActiveEnergy = 0;  ///< The energy fraction it must have more than to start one.
    int attackStepRangeMin = 0;         ///< Moves between two attacks; the maximum is excluded.
    int attackStepRangeMax = 0;
    int attackAngleMin = 0;  ///< Degrees by which an attack misses; skill draws it towards the minimum.
    int attackAngleMax = 0;
    float timeWait = 0;                ///< Game seconds that a hit stops it for.
    float taskMoveDistanceOffset = 0;  ///< Metres of flight that it charges for beyond what it needs.

    AIState currentStateAI = AIState::Idle;

    void StartAction() override { ActiveAI(); }
    void ActiveAI() override;
    void ResetState() override;

    bool IsPositionRiskOfDamage(Vec3 point) const;
    float GetTaskEnergy(float distance) const { return EnergyToReach(taskMoveDistanceOffset + distance); }

private:
    enum class Hold { None, Charging, Released };
    enum class Task { Move, Attack, SuperAttack };

    void Started() override;
    Routine Think();
    void Step();
    void BeginHold();
    void ChargeStep();
    bool ShouldRelease() const;
    void Release();
    void WaitStep();
    void EndHold();
    void ConsiderAttack();
    void PlanTask();
    void GetNextTaskMove();
    void GetTargetAttack();
    void Aim(const Move& move);
    void Drag();
    void DrawChargeSeconds();
    void CountMovesAnew();
    void DelayRiskCheck();

    Hold hold_ = Hold::None;
    Task task_ = Task::Move;
    float taskEnergy_ = 0;
    float taskMoveDistance_ = 0;
    Vec3 taskPosition_;
    Vec2 taskDirection_;
    Vec2 currentTaskDirection_;
    float taskAttackAngleOffset_ = 0;
    float taskWaitMove_ = 0;
    float timeWaitMove_ = 0;
    float timeCheckRisk_ = 0;
    float currentTimeCheckRisk_ = 0;
    int taskStepAttack_ = 0;
    int currentStepAttack_ = 0;
    bool isWait_ = false;
    float currentTimeWait_ = 0;
    bool wasPlayerHolding_ = false;
    RoutineHandle thinking_;
};

}  // namespace vf
