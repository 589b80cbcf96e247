/*
 * Drives a fighter whose moves and attacks all go through one cycle of holds: press, charge while
 * the drag turns, release, wait, and press again. Think calls Step until isActiveAI is cleared;
 * hold_ tells the phase of the cycle and task_ what the hold is for. Charging and waiting share
 * the timer timeWaitMove_ and its goal taskWaitMove_, so both are set anew when a phase begins.
 * ResetState can break into the cycle at any point and sends the fighter back to Idle.
 */
#include "enemies/fighters/bot_old.h"

#include "combat/actions/weapon_action.h"
#include "combat/fighters/player.h"
#include "core/time/time_manager.h"
#include "engine/data/describe.h"
#include "engine/scene/next_step.h"
#include "game/main/game_logic.h"

namespace vf {
namespace {

/// An ordinary hold lets go this far short of a full charge, before the weapon hands over to its pair.
constexpr float kHandOverMargin = 10;

bool IsPlayerHolding() {
    const WeaponAction* weapon = EnemyFighter::PlayerWeapon();
    return weapon && weapon->isActiveAction;
}

}  // namespace

VF_DESCRIBE(BotOld) {
    VF_FIELDS(rangeMindAIMin, rangeMindAIMax, waitChargeMin, waitChargeMax, waitMoveMin, taskWaitMoveKof,
              speedMoveTaskDirection, timeCheckRiskMin, timeCheckRiskMax, superAttackChance, superAttackActiveEnergy,
              attackStepRangeMin, attackStepRangeMax, attackAngleMin, attackAngleMax, timeWait, taskMoveDistanceOffset);
}

void BotOld::Started() { SetUp({rangeMindAIMin, rangeMindAIMax}); }

void BotOld::ActiveAI() {
    if (std::exchange(isActiveAI, true)) return;
    // After DeActiveAI the old routine may still be suspended. Setting isActiveAI again would let
    // it carry on beside the new one, so it is stopped first.
    thinking_.Stop();
    thinking_ = StartRoutine(Think());
}

void BotOld::ResetState() {
    hold_ = Hold::None;
    task_ = Task::Move;
    // Step looks at Idle before this flag, so the pause is counted only once the player has been
    // seen again.
    isWait_ = true;
    currentTimeWait_ = 0;
    currentStateAI = AIState::Idle;
    CountMovesAnew();
}

// The player is a threat only above half energy: with a maximum of 100, 60 counts and 50 does not.
// The distance is measured from the fighter, not from the point.
bool BotOld::IsPositionRiskOfDamage(Vec3 point) const {
    const Player* player = GameLogic::ins->gamePlayer;
    const bool isThreat = player && player->Energy() > 0.5f * player->MaxEnergy();
    return isThreat && IsInPlayersAim(point) && DistanceToTarget() < moveDistanceMax;
}

Routine BotOld::Think() {
    DelayRiskCheck();
    CountMovesAnew();
    wasPlayerHolding_ = false;
    while (isActiveAI) {
        Step();
        co_await NextStep{isFixedUpdateAI};
    }
}

void BotOld::Step() {
    // Counted before the test for a knockdown, so the time until the next dodge also runs while
    // the fighter is down.
    currentTimeCheckRisk_ += StepSeconds() * TimeManager::speedAnimTimeScale();
    if (IsKnockedDown()) return;

    if (currentStateAI == AIState::Idle) {
        if (IsEyeTarget()) currentStateAI = AIState::Move;
    } else if (isWait_) {
        isWait_ = currentTimeWait_ <= timeWait;
        currentTimeWait_ += StepSeconds();
    } else if (!GetActiveWeaponAction()) {
        // Without a weapon the hold is lost, and the next one starts over in BeginHold.
        hold_ = Hold::None;
    } else if (hold_ == Hold::None) {
        BeginHold();
    } else {
        hold_ == Hold::Charging ? ChargeStep() : WaitStep();
    }
}

void BotOld::BeginHold() {
    hold_ = Hold::Charging;
    ActiveHold({});
    PlanTask();
    DrawChargeSeconds();
    timeWaitMove_ = 0;
    // Sampled once per hold. WaitStep compares it with the present to notice that the player has
    // let go.
    wasPlayerHolding_ = IsPlayerHolding();
    currentTimeCheckRisk_ = 0;
}

void BotOld::ChargeStep() {
    if (ShouldRelease()) {
        Release();
        return;
    }
    if (task_ != Task::Move) {
        // An attack is planned again at every step so that it follows the player, whereas a move
        // keeps its plan until it is at risk.
        PlanTask();
    } else if (mindAI >= 0.5f && currentTimeCheckRisk_ >= timeCheckRisk_ &&
               (IsPositionRiskOfDamage(BodyPosition()) || IsPositionRiskOfDamage(taskPosition_))) {
        PlanTask();
        // timeWaitMove_ is not reset, so the time already charged counts towards the new draw.
        DrawChargeSeconds();
        DelayRiskCheck();
    }
    Drag();
    timeWaitMove_ += StepSeconds();
}

bool BotOld::ShouldRelease() const {
    if (Energy() >= taskEnergy_ && timeWaitMove_ >= taskWaitMove_) return true;
    // Lets go even if the plan is not met: with a maximum of 100, an ordinary hold ends above 90.
    // A super attack must pass that mark, so only spent energy cuts it short.
    return task_ == Task::SuperAttack ? Energy() <= 0 : Energy() > MaxEnergy() - kHandOverMargin;
}

void BotOld::Release() {
    hold_ = Hold::Released;
    // A 5 metre flight at 10 metres a second takes 0.5 seconds. After an attack, a draw of 1.5
    // seconds and a skill of 0.5 give a wait of 1 second; full skill waits exactly the flight
    // time.
    const float flightSeconds = taskMoveDistance_ / SpeedBullet();
    const float wait = task_ == Task::Move
                           ? flightSeconds * taskWaitMoveKof
                           : Lerp(Rng().Range(moveDistanceMax / SpeedBullet(), flightSeconds), flightSeconds, mindAI);
    taskWaitMove_ = std::max(wait, waitMoveMin);
    timeWaitMove_ = 0;
    // A super attack keeps the finger down, since the beam needs the hold until its energy is
    // spent.
    if (task_ != Task::SuperAttack) DeactiveHold(currentTaskDirection_);
}

void BotOld::WaitStep() {
    if (timeWaitMove_ >= taskWaitMove_) {
        EndHold();
    } else if (task_ == Task::SuperAttack) {
        PlanTask();
        Drag();
        // The timer does not advance in this branch, so spent energy is what brings the wait to
        // its end.
        if (Energy() <= 0) timeWaitMove_ = taskWaitMove_;
    } else if (task_ == Task::Move && mindAI > 0.75f && wasPlayerHolding_ && !IsPlayerHolding() &&
               IsPositionRiskOfDamage(BodyPosition())) {
        // The player has just fired at it: teleport now, wherever the ball has got to.
        timeWaitMove_ = taskWaitMove_;
    } else {
        timeWaitMove_ += StepSeconds();
    }
}

void BotOld::EndHold() {
    hold_ = Hold::None;
    ++currentStepAttack_;
    // Only a finished move can lead to an attack, so at least one move lies between two attacks,
    // even if the drawn count is 0.
    if (std::exchange(task_, Task::Move) != Task::Move) {
        CountMovesAnew();
    } else {
        ConsiderAttack();
    }
    if (!IsEyeTarget()) currentStateAI = AIState::Idle;
}

void BotOld::ConsiderAttack() {
    const bool dares = !IsCriticalLive() || mindAI > 0.75f;
    if (currentStepAttack_ < taskStepAttack_ || DistanceToTarget() >= moveDistanceMax || !dares) return;

    // With angles from 5 to 25 degrees, a skill of 0.5 narrows the widest miss to 15, and full
    // skill to 5.
    const auto widest =
        static_cast<int>(Lerp(static_cast<float>(attackAngleMax), static_cast<float>(attackAngleMin), mindAI));
    const float offset = DrawAngle(attackAngleMin, widest);
    // Drawn once per attack and kept, so that replanning at each step does not make the aim jump
    // from side to side.
    taskAttackAngleOffset_ = offset * DrawSide();
    const bool isSuper =
        mindAI > 0.5f && superAttackChance >= Rng().Value() * 100 && EnergyFraction() > superAttackActiveEnergy;
    task_ = isSuper ? Task::SuperAttack : Task::Attack;
}

void BotOld::PlanTask() {
    task_ == Task::Move ? GetNextTaskMove() : GetTargetAttack();
    if (task_ == Task::SuperAttack) {
        taskEnergy_ = MaxEnergy();
        return;
    }
    // The unskilled overcharge.
    const float needed = GetTaskEnergy(taskMoveDistance_);
    // With a maximum of 100, 40 needed, a draw of 80 and a skill of 0.5, it charges 60. Full skill
    // charges just the 40.
    taskEnergy_ = Lerp(Rng().Range(MaxEnergy() - 2, needed), needed, mindAI);
}

// Fleeing comes before closing in, and closing in before roaming. At a skill of 0.25 or less the
// fighter only roams, even when critically hurt or far away.
void BotOld::GetNextTaskMove() {
    const bool isAtRisk = IsPositionRiskOfDamage(BodyPosition());
    const auto flee = [&] { return Move{DrawFleeDirection(*this, isAtRisk), static_cast<float>(Rng().Range(4, 6))}; };
    const auto roam = [&] {
        return Move{isAtRisk ? DrawDodgeDirection() : DrawAnyDirection(), static_cast<float>(Rng().Range(2, 5))};
    };
    if (IsCriticalLive() && mindAI > 0.3f) {
        Aim(ChooseMove(*this, BodyPosition(), Leash::None, flee));
    } else if (mindAI > 0.25f && DistanceToTarget() > moveDistanceMax) {
        Aim(ChooseMove(*this, BodyPosition(), Leash::None, [this] { return DrawApproach(*this); }));
    } else {
        Aim(ChooseMove(*this, BodyPosition(), Leash::NearTarget, roam));
    }
}

void BotOld::GetTargetAttack() {
    Aim({Turned(GetTarget() - BodyPosition(), taskAttackAngleOffset_), DistanceToTarget()});
}

// Keeps the world position for the risk check and the drag for the weapon, both from the same
// move.
void BotOld::Aim(const Move& move) {
    taskMoveDistance_ = move.distance;
    taskPosition_ = move.From(BodyPosition());
    taskDirection_ = DragInput(move.direction);
}

// Turns the drag gradually: a rate of 5 and a step of 0.02 seconds cover a tenth of the remaining
// turn. Release fires along this drag, not along the planned one.
void BotOld::Drag() {
    currentTaskDirection_ =
        LerpUnclamped(currentTaskDirection_, taskDirection_, StepSeconds() * speedMoveTaskDirection);
    DragHold(currentTaskDirection_);
}

void BotOld::DrawChargeSeconds() { taskWaitMove_ = Rng().Range(waitChargeMin, waitChargeMax); }

void BotOld::CountMovesAnew() {
    currentStepAttack_ = 0;
    taskStepAttack_ = Rng().Range(attackStepRangeMin, attackStepRangeMax);
}

void BotOld::DelayRiskCheck() {
    timeCheckRisk_ = Rng().Range(timeCheckRiskMin, timeCheckRiskMax);
    currentTimeCheckRisk_ = 0;
}

}  // namespace vf
