#pragma once

#include "enemies/fighters/ai_state.h"

namespace vf {

/// A fighter that has not seen the player: it looks this way and that, then walks or teleports to a patrol point.
class IdleAi : public AiState {
public:
    using AiState::AiState;

    void PatrolAroundHere();
    void Begin();
    void Step();
    /// After a hit: drops what it was doing and plans anew.
    void ResetIdle();

private:
    void Plan();
    bool ShouldFight();
    void LookStep();
    void WalkToPatrolPoint();
    void TeleportToPatrolPoint();
    void Arrive();
    void SetNextDirection();
    void ResetCheckDirection();
    Vec3 GetRandomPatrolPoint();
    Vec3 DrawPatrolPoint() const;

    Vec3 startPatrolPosition_;
    Vec3 prevPatrolPoint_;
};

}  // namespace vf
