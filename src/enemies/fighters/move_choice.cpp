/*
 * Turns random angles into directions and moves for a fighter. ChooseMove repeats a caller's draw
 * until the way is clear and, if asked, the end lies near the player. The redraws are limited, so
 * a rejected move can still come out.
 */
#include "enemies/fighters/move_choice.h"

#include "enemies/fighters/enemy_fighter.h"
#include "engine/physics/physics.h"

namespace vf {

// A way of (3, 0, 4) gives (0.6, 0), which is shorter than 1.
Vec2 FlatDirection(Vec3 from, Vec3 to) { return Normalized(to - from); }

Vec3 Turned(Vec3 direction, float degrees) { return Normalized(AngleAxis(degrees, kForward) * direction); }

// Draws a whole number from 0 to 9; 6 to 9 give 1, which is 4 draws in 10.
float DrawSide() { return Rng().Range(0, 10) > 5 ? 1 : -1; }

float DrawAngle(int min, int max) { return static_cast<float>(Rng().Range(min, max)); }

Vec3 DrawAnyDirection() { return Turned(kUp, DrawAngle(0, 360)); }

Vec3 DrawFleeDirection(const EnemyFighter& fighter, bool isAtRisk) {
    const float side = DrawSide();
    const float clumsy = isAtRisk ? DrawAngle(60, 120) : DrawAngle(0, 90);
    const float skilled = isAtRisk ? DrawAngle(80, 100) : DrawAngle(45, 135);
    // mindAI blends from the first angle to the second: at 0.5, draws of 60 and 90 turn the flight
    // by 75 degrees.
    return Turned(fighter.BodyPosition() - fighter.GetTarget(), side * Lerp(clumsy, skilled, fighter.mindAI));
}

Vec3 DrawDodgeDirection() {
    const float side = DrawSide();
    return Turned({EnemyFighter::GetPlayerTargetDirection(), 0}, side * DrawAngle(45, 135));
}

Move DrawApproach(const EnemyFighter& fighter) {
    const float distance = Rng().Range(0.1f * fighter.moveDistanceMax, fighter.moveDistanceMax);
    return {Turned(fighter.GetTarget() - fighter.BodyPosition(), DrawAngle(-45, 45)), distance};
}

Move ChooseMove(const EnemyFighter& fighter, Vec3 start, Leash leash, const std::function<Move()>& draw) {
    const auto isAcceptable = [&](const Move& move) {
        if (Physics::CastRay(start, move.direction, move.distance, fighter.layerRayAI)) return false;
        return leash == Leash::None || Distance(move.From(start), fighter.GetTarget()) <= fighter.moveDistanceMax;
    };
    Move move = draw();
    for (int redraws = 0; redraws < kMostRedraws && !isAcceptable(move); ++redraws) move = draw();
    return move;
}

}  // namespace vf
