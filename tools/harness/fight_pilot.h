#pragma once

#include <deque>

#include "harness/headless_game.h"

namespace vf {

class MobParameter;
class Player;

/// Fights in the main scene with one finger. It knows only of the enemies that the screen shows, in view or by a
/// marker on its edge, and like a person it aims at where the enemy was a moment ago, a little off, and takes a moment
/// between any two actions. The scenery it reads from the world, to find its way round.
class FightPilot {
public:
    struct Skill {
        float reactionSeconds = 0.25f;
        float aimErrorDegrees = 4;  ///< The widest miss.
        int beamChance = 35;        ///< Percent of close attacks that are held on into the second weapon.
        int dodgeChance = 50;       ///< Percent of the turns after a hit that are spent getting away.

        /// Someone who plays games every day.
        static Skill Expert() { return {}; }
        /// Someone on a first day: slow, wide of the mark, never out of the way and seldom patient for the beam.
        static Skill Novice() {
            return {.reactionSeconds = 0.6f, .aimErrorDegrees = 14, .beamChance = 8, .dodgeChance = 0};
        }
    };

    FightPilot(HeadlessGame& game, uint64_t seed) : game_(game), random_(seed) {}

    Skill skill;
    /// Knows where every enemy is, on the screen or not, and so goes where a player who goes by the screen would not.
    /// It does so by default while the fight referee still stops the one who goes by the screen on scenery that hides
    /// the fighter from the camera (levels 5, 15, 18, 20 and 28 on some seeds).
    bool knowsEveryEnemy = true;

    /// From the menu, or from the middle of a fight, until it is won or lost. Throws a PlayFailure when it drags on.
    void Fight();
    /// Starts the fight if need be, and makes one attack or one move.
    void TakeTurn();
    /// Taps the screen without aiming, which starts the fight and does nothing else.
    void StartFight();

    // Single gestures, for scripts. Each gives up when the fight ends.
    /// Puts the finger down, if it is not. While a ball flies, that teleports to it.
    void Hold();
    /// Drags towards a point of the world until the fighter's energy fraction gets there or the weapon changes.
    void ChargeAt(const std::function<Vec3()>& point, float energyFraction);
    /// Holds on past a full charge and steers the second weapon at the enemy until it is spent.
    void Overcharge(const MobParameter& enemy);
    void Shoot(const MobParameter& enemy);
    /// Fires at a point and returns when the shot is there, for the next Hold to follow it.
    void TravelTo(Vec3 point);

    /// Of those that the screen shows.
    MobParameter* NearestEnemy() const;
    /// Whether a touch would reach the fighter, rather than a panel or a popup.
    bool CanTouchArena() const { return FindTouchPoint() != Vec2{}; }

private:
    bool IsFighting() const;
    /// False once the fight is over or the fighter is down.
    bool CanAct() const;
    void Wait(float seconds, const std::function<bool()>& until = {});
    Vec3 Position() const;
    /// Where the enemy is seen; for one known only by its marker, a guess in the marker's direction.
    Vec3 Whereabouts(const MobParameter& enemy) const;
    Vec3 Perceive(const MobParameter& enemy);
    void DragTowards(Vec3 point);
    Vec2 FindTouchPoint() const;
    bool IsShotUnderWay() const;
    Vec3 ShotPosition() const;
    bool HoldsFirstWeapon() const;
    Vec3 NextWaypoint(Vec3 goal) const;
    Vec3 Sidestep(Vec3 threat);
    void TakeStock();

    HeadlessGame& game_;
    Random random_;
    Vec2 touchPoint_;
    float aimError_ = 0;
    std::deque<Vec3> sightings_;
    float ownHealth_ = 0;
    float enemyHealth_ = 0;
    bool wasHit_ = false;
    int futileTurns_ = 0;
};

}  // namespace vf
