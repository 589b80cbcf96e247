/*
 * Plays a fight through touch alone, as a loop of turns that each press, drag, lift and wait for
 * the outcome. A turn first compares health with the turn before, then puts the finger down and
 * chooses between travelling, sidestepping, a shot and the second weapon. Those gestures share the
 * touch point, aim error and sightings that Hold sets afresh, so Hold must come before any of
 * them. Every pause goes through Wait, which returns early once the fighter can't act, so a
 * gesture may end with its work undone.
 */
#include "harness/fight_pilot.h"

#include "combat/fighters/player.h"
#include "combat/health/mob_parameter.h"
#include "combat/projectiles/blast_bullet.h"
#include "combat/weapons/energy_more_ball_action.h"
#include "combat/weapons/thalvex_action.h"
#include "core/camera/camera_manager.h"
#include "core/input/joy_input.h"
#include "enemies/enemy.h"
#include "engine/render/camera.h"
#include "game/levels/level.h"
#include "game/main/game_logic.h"
#include "harness/fight_referee.h"
#include "harness/route.h"

namespace vf {
namespace {

constexpr double kLongestFight = 300;
constexpr float kLongestGesture = 8;
constexpr float kAttackRange = 9;
constexpr float kLongestHop = 9;
/// It stops this far short of the enemy that it is making for.
constexpr float kStandOff = 4;
// Stays below a full charge, since holding on to full brings out the second weapon.
constexpr float kFullestShot = 0.85f;
// Turns in a row without a change in enemy health before it tries a sidestep.
constexpr int kPatience = 3;
/// How far off it guesses an enemy to be that it knows of only by its marker.
constexpr float kMarkedDistance = kAttackRange;

Player& ThePlayer() { return *GameLogic::ins->gamePlayer; }

/// None unless the skin fights with the special, which needs no charging and is its own second weapon.
const ThalvexAction* Special() { return dynamic_cast<const ThalvexAction*>(ThePlayer().GetActiveWeaponAction()); }

const BlastBullet* Ball() {
    if (Special()) return Special()->currentBlast;
    const auto* weapon = dynamic_cast<const BallWeapon*>(ThePlayer().GetActiveWeaponAction());
    return weapon ? weapon->currentbullet.get() : nullptr;
}

// Depth is dropped, so distances and directions between fighters are measured in the plane of
// play.
Vec3 CentreOf(const MobParameter& body) { return {Vec2(body.camTargetT->Position()), 0}; }

bool IsInView(const MobParameter& body) { return GameLogic::ins->cameraManager->isView(body.camTargetT->Position()); }

}  // namespace

void FightPilot::Fight() {
    const double deadline = Time::RealNow() + kLongestFight;
    do {
        TakeTurn();
        const MobParameter* enemy = NearestEnemy();
        // In a do-while, continue goes on to the loop's condition, so a fight that has ended
        // leaves here without a failure, even past the deadline.
        if (Time::RealNow() < deadline || !IsFighting()) continue;
        if (!enemy) game_.Fail("the fight goes on with no enemy on the screen");
        game_.Fail(Concat("after ", kLongestFight, " s the player at ", Position(), " has not beaten ",
                          enemy->node().Name(), " at ", CentreOf(*enemy)));
    } while (IsFighting());
    game_.Lift();
}

void FightPilot::StartFight() {
    if (IsFighting()) return;
    game_.Await("a free spot of the screen", [this] { return CanTouchArena(); });
    game_.Tap(FindTouchPoint());
    game_.Await(
        "the fight to start", [this] { return IsFighting(); }, 2);
    // Gives the first turn a health to compare with; a value left from an earlier fight could pass
    // for a hit.
    ownHealth_ = ThePlayer().Live();
}

void FightPilot::TakeTurn() {
    StartFight();
    // Hold and Wait let frames run, in which the enemy can vanish, so it is tested again after
    // them.
    const Ref<MobParameter> enemy = NearestEnemy();
    if (!CanAct() || !enemy) {
        game_.Lift();
        game_.Run(skill.reactionSeconds);
        return;
    }
    TakeStock();
    Hold();
    Wait(skill.reactionSeconds / 2);
    if (!CanAct() || !enemy) return;

    const Vec3 target = Whereabouts(*enemy);
    if (Distance(Position(), target) > kAttackRange || !IsLineClear(Position(), target)) {
        // Out of reach or behind scenery, futile turns 3, 9, 15 and so on sidestep and the others
        // follow the route. The longer cycle leaves five turns of travel between sidesteps; within
        // reach, the next branch sidesteps on turns 3, 7, 11.
        TravelTo(futileTurns_ % (2 * kPatience) == kPatience ? Sidestep(target) : NextWaypoint(target));
    } else if ((wasHit_ && random_.Chance(skill.dodgeChance)) || futileTurns_ % (kPatience + 1) == kPatience) {
        TravelTo(Sidestep(target));
    } else if (random_.Chance(skill.beamChance)) {
        Overcharge(*enemy);
    } else {
        Shoot(*enemy);
    }
}

void FightPilot::TakeStock() {
    // The health bars that it can see.
    float enemyHealth = 0;
    for (const IEnemy* enemy : GameLogic::ins->gameLevel->enemies) {
        if (enemy && (knowsEveryEnemy || IsInView(*enemy->GetMobParameter())))
            enemyHealth += enemy->GetMobParameter()->live();
    }
    // Any change in the sum resets the count, not just damage: unless every enemy is known, one
    // that comes into view or leaves it does so too.
    futileTurns_ = std::exchange(enemyHealth_, enemyHealth) == enemyHealth ? futileTurns_ + 1 : 0;
    wasHit_ = std::exchange(ownHealth_, ThePlayer().Live()) > ThePlayer().Live();
}

void FightPilot::Hold() {
    // The difference of two random values makes small errors likelier than wide ones, to either
    // side. It stays the same for the whole gesture.
    aimError_ = skill.aimErrorDegrees * (random_.Value() - random_.Value());
    sightings_.clear();
    if (game_.IsPressed()) {
        game_.Lift();
        // The game needs a frame with the finger up, or the press below would not count as a new
        // one.
        game_.Step();
    }
    touchPoint_ = FindTouchPoint();
    if (touchPoint_ != Vec2{}) game_.Press(touchPoint_);
    game_.Step();
}

void FightPilot::ChargeAt(const std::function<Vec3()>& point, float energyFraction) {
    // However much energy there is already, the aim needs a moment to swing round.
    const double aimed = Time::RealNow() + skill.reactionSeconds;
    Wait(kLongestGesture, [&] {
        DragTowards(point());
        // A fraction below 1 needs only the aiming time here, as the special has no charge to wait
        // for; 1 waits for the beam.
        if (Special()) return energyFraction < 1 ? Time::RealNow() >= aimed : Special()->isBeamFollow;
        const float energy = ThePlayer().EnergyFraction();
        // With a fraction of 1 the energy test can't pass, so the hold ends only when the first
        // weapon gives way, or on Wait's own limits.
        return !HoldsFirstWeapon() ||
               (energy >= energyFraction && (Time::RealNow() >= aimed || energy > 0.9f) && energyFraction < 1);
    });
}

void FightPilot::Shoot(const MobParameter& enemy) {
    ChargeAt([&] { return Perceive(enemy); }, random_.Range(0.55f, kFullestShot));
    game_.Lift();
    Wait(skill.reactionSeconds);
    // Pressing sooner would teleport to the shot instead of letting it land.
    const float range = Distance(Position(), Whereabouts(enemy));
    const Vec3 start = Position();
    // With an enemy 6 away, the shot is watched until it is more than 10 from the start, or gone,
    // for 2 s at most.
    Wait(2, [&] { return !IsShotUnderWay() || Distance(start, ShotPosition()) > range + kStandOff; });
}

void FightPilot::Overcharge(const MobParameter& enemy) {
    ChargeAt([&] { return Perceive(enemy); }, 1);
    Wait(kLongestGesture, [&] {
        // If the target dies while the beam lasts, the rest is steered at the nearest enemy.
        const MobParameter* next = enemy.isLive() ? &enemy : NearestEnemy();
        if (next) DragTowards(Perceive(*next));
        if (Special()) return !Special()->isBeamFollow;
        const WeaponAction* second = ThePlayer().weaponActionGroup1;
        // A second weapon that charges too must be let go of; one that drains runs out by itself.
        return !second || !second->isActive ||
               (dynamic_cast<const ThrownWeapon*>(second) && ThePlayer().EnergyFraction() > 0.8f);
    });
    game_.Lift();
    Wait(skill.reactionSeconds);
}

void FightPilot::TravelTo(Vec3 point) {
    const BlastBullet& ball = *GameLogic::ins->blastBullets.at(0);
    const float energy = Distance(Position(), point) / ball.moveSpeedMax * ball.dischargeSpeed;
    // Charges half as much again as the flight burns. At 8 units, speed 16 and a discharge of 40 a
    // second, the flight takes 0.5 s and 20 energy; of a maximum of 100, that asks for 0.3.
    ChargeAt([point] { return point; }, Clamp(1.5f * energy / ThePlayer().MaxEnergy(), 0.25f, kFullestShot));
    if (!CanAct()) return;
    const Vec3 start = Position();
    game_.Lift();
    Wait(0.15f);
    // A volley takes no press until its last ball has left.
    const auto* volley = dynamic_cast<const EnergyMoreBallAction*>(ThePlayer().GetActiveWeaponAction());
    if (volley) Wait(2, [volley] { return !volley->isActiveShots; });
    Wait(2, [&] { return !IsShotUnderWay() || Distance(start, ShotPosition()) >= Distance(start, point); });
}

MobParameter* FightPilot::NearestEnemy() const {
    // One in view comes before one that only a marker points at.
    const auto remoteness = [this](const MobParameter& body) {
        // A marked enemy is guessed at 9 and gets 9 more, so it ranks at 18, behind one in view at
        // 15.
        return Distance(Position(), Whereabouts(body)) + (knowsEveryEnemy || IsInView(body) ? 0 : kMarkedDistance);
    };
    MobParameter* nearest = nullptr;
    for (const IEnemy* enemy : GameLogic::ins->gameLevel->enemies) {
        MobParameter* body = enemy ? enemy->GetMobParameter() : nullptr;
        if (!body || !body->isLive() || (!knowsEveryEnemy && !WhereShown(*body))) continue;
        if (!nearest || remoteness(*body) < remoteness(*nearest)) nearest = body;
    }
    return nearest;
}

Vec3 FightPilot::Whereabouts(const MobParameter& enemy) const {
    if (knowsEveryEnemy || IsInView(enemy)) return CentreOf(enemy);
    const std::optional<Vec2> marker = WhereShown(enemy);
    // Out of sight: where it was last seen.
    if (!marker) return sightings_.empty() ? Position() : sightings_.back();
    const Vec2 self(GameLogic::ins->cameraManager->camera->WorldToScreenPoint(Position()));
    return Position() + Vec3(Normalized(*marker - self), 0) * kMarkedDistance;
}

bool FightPilot::IsFighting() const { return GameLogic::ins && GameLogic::ins->isGame; }

bool FightPilot::CanAct() const { return IsFighting() && !ThePlayer().mobParameter->isUnconscious; }

void FightPilot::Wait(float seconds, const std::function<bool()>& until) {
    // CanAct is asked first, so a condition that reads the player is not run once the fight is
    // over.
    game_.RunUntil([&] { return !CanAct() || (until && until()); }, seconds);
}

Vec3 FightPilot::Position() const { return CentreOf(*ThePlayer().mobParameter); }

Vec3 FightPilot::Perceive(const MobParameter& enemy) {
    sightings_.push_back(Whereabouts(enemy));
    // Keeps one reaction time of sightings, one per call: 0.25 s at 60 frames a second would be
    // 16, the front 15 frames old. Until it fills, the front is the first sighting since Hold.
    if (std::ssize(sightings_) > RoundToInt(skill.reactionSeconds / HeadlessGame::kFrame) + 1) sightings_.pop_front();
    return sightings_.front();
}

void FightPilot::DragTowards(Vec3 point) {
    // Only the direction counts: the drag has full length however near the point is.
    const Vec2 direction = Normalized(Vec2(Euler(0, 0, aimError_) * (point - Position())));
    if (game_.IsPressed()) game_.MoveTo(touchPoint_ + direction * ThePlayer().FullAimDrag());
}

Vec2 FightPilot::FindTouchPoint() const {
    const Player* player = GameLogic::ins ? GameLogic::ins->gamePlayer.get() : nullptr;
    if (!player || !player->joyInput) return {};
    for (const float height : {0.17f, 0.3f, 0.45f}) {
        const Vec2 point = game_.world().ScreenSize() * Vec2{0.5f, height};
        if (game_.Reaches(point, player->joyInput->node())) return point;
    }
    // Zero stands for no free spot, which no candidate above can equal on a real screen.
    return {};
}

bool FightPilot::IsShotUnderWay() const {
    // A fighter that dashes is its own shot, and burns energy on the way.
    return Ball() || ThePlayer().Energy() > 0;
}

Vec3 FightPilot::ShotPosition() const { return Ball() ? Ball()->node().Position() : Position(); }

bool FightPilot::HoldsFirstWeapon() const {
    const WeaponAction* first = ThePlayer().weaponActionGroup0;
    return first->isActive && first->isActiveAction;
}

Vec3 FightPilot::NextWaypoint(Vec3 goal) const {
    const std::vector<Vec3> route = FindRoute(Position(), goal);
    // The first hop is the fallback when no later point passes; without a route, it heads straight
    // for the goal.
    Vec3 waypoint = route.size() > 1 ? route[1] : goal;
    for (const Vec3& point : route) {
        if (Distance(Position(), point) > kLongestHop) break;
        // Later points replace earlier ones, so it takes the furthest along the route that is in a
        // clear line and within a hop. With clear points at 3, 6 and 10, it picks 6.
        if (point != route.front() && IsLineClear(Position(), point)) waypoint = point;
        if (Distance(point, goal) <= kStandOff && IsLineClear(point, goal)) break;
    }
    return waypoint;
}

Vec3 FightPilot::Sidestep(Vec3 threat) {
    Vec3 point;
    for (int tries = 0; tries < 12; ++tries) {
        // Measured from the direction of the threat: at 40 degrees the step of 4 closes in by
        // about 3, at 110 it backs off by about 1.4. If all 12 tries are blocked, the last one is
        // returned anyway.
        const float turn = random_.Range(40.0f, 110.0f) * (random_.Chance(50) ? 1.0f : -1.0f);
        point = Position() + Euler(0, 0, turn) * Normalized(threat - Position()) * kStandOff;
        if (IsLineClear(Position(), point)) break;
    }
    return point;
}

}  // namespace vf
