#pragma once

#include <functional>

#include "engine/base/math.h"

namespace vf {

class EnemyFighter;

/// A straight move on the play plane that an AI fighter considers.
struct Move {
    Vec3 direction;  ///< Of length 1.
    float distance = 0;

    Vec3 From(Vec3 start) const { return start + direction * distance; }
};

/// How often a rejected draw is repeated before the last one has to do.
inline constexpr int kMostRedraws = 25;

/// The x and y of the way from one point to another, normalised in space.
Vec2 FlatDirection(Vec3 from, Vec3 to);
/// `direction` turned on the play plane, normalised.
Vec3 Turned(Vec3 direction, float degrees);
/// 1 or -1, leaning to -1.
float DrawSide();
/// A whole angle from `min` up to, not including, `max`.
float DrawAngle(int min, int max);

Vec3 DrawAnyDirection();
/// Away from the player, or across the line of fire when in it. The skilled run more sideways.
Vec3 DrawFleeDirection(const EnemyFighter& fighter, bool isAtRisk);
/// Out of the player's line of fire.
Vec3 DrawDodgeDirection();
Move DrawApproach(const EnemyFighter& fighter);

enum class Leash { None, NearTarget };

/// Draws moves from `start` until one is not blocked and, on a leash, ends near the player.
Move ChooseMove(const EnemyFighter& fighter, Vec3 start, Leash leash, const std::function<Move()>& draw);

}  // namespace vf
