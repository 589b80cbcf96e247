/*
 * Drives a fighter with two routines that share isMoveTo, isAttack and the current goal. The
 * decision loop drops a walk that has lost its point, looks for a target or sends the fighter
 * home, and counts the reload after an attack. The walk routine works the stick frame by frame and
 * reports its end through moveToEndAction, which starts the attack on arrival at a target. To give
 * up a walk the loop clears isMoveTo, and the walk ends itself at its next step.
 */
#include "enemies/training/enemy_behavior0_action.h"

#include "combat/fighters/character2.h"
#include "combat/health/mob_parameter.h"
#include "enemies/training/enemy_spawner.h"
#include "engine/data/describe.h"
#include "game/training/levels/training_level.h"
#include "game/training/training_game_logic.h"

namespace vf {
namespace {

constexpr float kReloadPerDecision = 0.1f;
/// Metres within which the goal of a walk counts as the target itself.
constexpr float kSameSpot = 0.5f;

Node* SpawnPointOf(const std::string& enemyName) {
    const TrainingGameLogic* scene = TrainingGameLogic::ins;
    if (!scene || !scene->gameLevel) return nullptr;
    for (EnemySpawner* spawner : scene->gameLevel->enemySpawners) {
        if (Node* point = spawner->GetTransformSpawnPoint(enemyName)) return point;
    }
    return nullptr;
}

}  // namespace

VF_DESCRIBE(EnemyBehavior0Action) {
    VF_FIELDS(distanceEndMoveToCharacter, distanceEndMoveTo, distanceAproveMoveTo, speedChangeJoystic,
              reloadAttackTime);
    VF_OPERATIONS(ActiveBehavior, DeactiveBehavior, ActiveAttack, DeactiveAttack, DeactiveMoveTo);
}

void EnemyBehavior0Action::Initialize(Fighter& owner) {
    SeekingAction::Initialize(owner);
    DeactiveBehavior();
}

void EnemyBehavior0Action::Active() {
    isActive = true;
    ActiveBehavior();
}

void EnemyBehavior0Action::Deactive() {
    isActive = false;
    DeactiveBehavior();
}

void EnemyBehavior0Action::Resset() {
    // A loop ended by a knock-down leaves isBehaviorUpdate set, and ActiveBehavior alone would
    // then do nothing.
    DeactiveBehavior();
    ActiveBehavior();
}

void EnemyBehavior0Action::Destroyed() {
    moveToEndAction = nullptr;
    SeekingAction::Destroyed();
}

void EnemyBehavior0Action::ActiveBehavior() {
    if (!std::exchange(isBehaviorUpdate, true)) deciding_ = StartRoutine(BehaviorUpdate());
}

void EnemyBehavior0Action::DeactiveBehavior() {
    // Only the decision loop is stopped here. The walk finds isMoveTo cleared at its next step and
    // lets go of the stick itself.
    deciding_.Stop();
    isBehaviorUpdate = isMoveTo = false;
}

Routine EnemyBehavior0Action::BehaviorUpdate() {
    while (isActive && !character->IsKnockedDown()) {
        Decide();
        co_await Seconds{timeUpdateFindTarget};
    }
    if (!isActive) isBehaviorUpdate = false;
}

void EnemyBehavior0Action::Decide() {
    // Read before the decision, so that an attack begun in this one starts its reload with the
    // next.
    const bool wasAttacking = isAttack;
    if (isMoveTo) {
        if (ShouldGiveUpWalk()) DeactiveMoveTo();
    } else if (!isAttack) {
        MobParameter* target = GetTarget(findTargetRadius);
        target ? Engage(*target) : GoHome();
    }
    if (wasAttacking) Reload();
}

void EnemyBehavior0Action::Engage(MobParameter& target) {
    if (GroundDistanceTo(target.node()) > distanceEndMoveToCharacter) {
        const auto onEnd = [this](bool hasArrived) { hasArrived ? ActiveAttack() : DeactiveAttack(); };
        ActiveMoveTo(target.node(), onEnd, distanceEndMoveToCharacter);
    } else if (character->isFrontMove) {
        ActiveAttack();
    }
}

void EnemyBehavior0Action::GoHome() {
    Node* home = SpawnPointOf(character->mobParameter->node().Name());
    // With an end distance of 1 and a margin of 2, a walk home starts beyond 3 metres and ends
    // within 1, so a small push off the point starts none.
    if (home && GroundDistanceTo(*home) > distanceEndMoveTo + distanceAproveMoveTo) {
        ActiveMoveTo(*home, nullptr, distanceEndMoveTo);
    }
}

void EnemyBehavior0Action::ActiveAttack() {
    if (std::exchange(isAttack, true)) return;
    character->DeactiveHold({});
    currentReloadAttackTime = 0;
}

void EnemyBehavior0Action::Reload() {
    // With reloadAttackTime 0.5, about five decisions fill the time. If the last walk's goal gets
    // out of reach first, the attack ends early and the next decision can look for a target again.
    if (currentReloadAttackTime >= reloadAttackTime || IsGoalOutOfReach(currentDistanceEndMoveTo)) {
        DeactiveAttack();
    } else {
        currentReloadAttackTime += kReloadPerDecision;
    }
}

bool EnemyBehavior0Action::ShouldGiveUpWalk() const {
    if (IsGoalOutOfReach(findTargetRadius)) return true;
    const MobParameter* target = GetTarget(findTargetRadius);
    // While the goal is the target's own node the gap is 0. It grows past half a metre when
    // another body is the target now, or when one turns up during a walk home.
    return target && Distance(MoveToPosition(), target->node().Position()) > kSameSpot;
}

bool EnemyBehavior0Action::IsGoalOutOfReach(float reach) const {
    return Distance(character->node().Position(), MoveToPosition()) > reach ||
           (isObstacles && GetObstaclesTarget(MoveToPosition()));
}

bool EnemyBehavior0Action::GetObstaclesTarget(Vec3 position) const {
    return IsBlocked(position - character->node().Position());
}

float EnemyBehavior0Action::GroundDistanceTo(const Node& place) const {
    return Distance(character->node().Position() * Vec3(1, 0, 1), place.Position());
}

void EnemyBehavior0Action::ActiveMoveTo(Vec3 position, WalkEnded onEnd, float endDistance) {
    moveToPosition = position;
    moveToPositionT = nullptr;
    StartWalk(std::move(onEnd), endDistance);
}

void EnemyBehavior0Action::ActiveMoveTo(Node& goal, WalkEnded onEnd, float endDistance) {
    moveToPositionT = &goal;
    StartWalk(std::move(onEnd), endDistance);
}

void EnemyBehavior0Action::StartWalk(WalkEnded onEnd, float endDistance) {
    moveToEndAction = std::move(onEnd);
    currentDistanceEndMoveTo = endDistance;
    if (std::exchange(isMoveTo, true)) return;
    // A walk that was given up in this same frame has not noticed yet.
    walking_.Stop();
    // Two routines would otherwise work the same stick, and the first to finish would use up the
    // new callback.
    walking_ = StartRoutine(MoveTo());
}

Routine EnemyBehavior0Action::MoveTo() {
    Vec2 stick;
    character->ActiveHold(stick);
    while (MayWalk() && !HasArrived()) {
        const Vec3 way = MoveToPosition() - character->node().Position();
        stick = Lerp(stick, Normalized(Vec2(way.x, way.z)), Time::Delta() * speedChangeJoystic);
        character->DragHold(stick);
        co_await NextFrame{};
    }
    character->DeactiveHold(stick);
    // The loop ends by arriving or by no longer being allowed to walk, so being still allowed
    // means that it arrived.
    const bool hasArrived = MayWalk();
    isMoveTo = false;
    // The callback may start another walk. It is therefore taken out, and isMoveTo cleared, before
    // the call, so that what the new walk sets is not wiped afterwards.
    if (const auto onEnd = std::exchange(moveToEndAction, nullptr)) onEnd(hasArrived);
}

bool EnemyBehavior0Action::MayWalk() const { return isActive && isMoveTo && !character->IsKnockedDown(); }

bool EnemyBehavior0Action::HasArrived() const {
    return Distance(character->node().Position(), MoveToPosition()) < currentDistanceEndMoveTo;
}

}  // namespace vf
