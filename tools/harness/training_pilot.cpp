/*
 * Turns intentions into touches: walking drags a joystick from a fixed point on the screen,
 * standing lifts the finger, and buying scrolls a list and taps its buttons. FightOn and FetchCoin
 * act for one short moment and look at the scene afresh on the next call, so callers loop over
 * them. Stand also answers popups, which makes it the usual way to wait. The finger may still be
 * down after a steering moment, and Stand or WalkTo lifts it.
 */
#include "harness/training_pilot.h"

#include "combat/actions/auto_attack.h"
#include "combat/fighters/training_player.h"
#include "combat/health/mob_parameter.h"
#include "core/input/joy_input.h"
#include "enemies/training/training_enemy.h"
#include "engine/canvas/controls/scroll_view.h"
#include "game/training/pickups/currency_3d_unit.h"
#include "game/training/training_game_logic.h"
#include "ui/upgrades/idle_parameter_data_upgrade_item.h"
#include "ui/upgrades/idle_parameter_data_upgrade_manager.h"

namespace vf {
namespace {

/// How often it adjusts the stick.
constexpr float kSteeringSeconds = 0.05f;
constexpr float kReactionSeconds = 0.3f;
constexpr float kSecondsOnPad = 1;
constexpr double kLongestWalk = 30;
constexpr double kLongestWait = 30;
/// It lets go this share of its attack's reach from an enemy.
constexpr float kFightingDistance = 0.85f;
/// Metres. Most coins fly to the fighter from farther off, but the exchanger's must be walked into.
constexpr float kCoinReach = 0.4f;
constexpr int kMostScrolls = 8;

TrainingPlayer& Hero() { return *TrainingGameLogic::ins->gamePlayer; }

/// Enemies may shove the fighter off the upgrade pad at any moment, which closes the sheet.
bool IsShopping() {
    // IsPlaying comes first because it also makes sure that the singleton exists before it is used
    // here.
    return TrainingPilot::IsPlaying() && TrainingGameLogic::ins->characterUpgradeParameterManager->isActivePanel();
}

// Works on the ground plane and drops the height: from (1, 0, 2) to (4, 5, 6) the way is {3, 4}, a
// distance of 5.
Vec2 WayTo(Vec3 place) {
    const Vec3 way = place - Hero().node().Position();
    return {way.x, way.z};
}

template <class T, class Predicate>
const T* NearestInLevel(Predicate counts) {
    auto found = TrainingGameLogic::ins->OtherParent()->GetAllInChildren<T>();
    // Removes what the predicate refuses, so the predicate names what to keep. When nothing
    // remains the result is null, and callers must check for it.
    std::erase_if(found, std::not_fn(counts));
    const auto distance = [](const T* each) { return Length(WayTo(each->node().Position())); };
    return found.empty() ? nullptr : std::ranges::min(found, {}, distance);
}

}  // namespace

bool TrainingPilot::IsPlaying() { return TrainingGameLogic::ins && TrainingGameLogic::ins->isGame; }

void TrainingPilot::StartLevel() {
    game_.Lift();
    // Stand is the step of the loop because it runs the game and answers a popup that may cover
    // the stick. Without it nothing would change between two checks.
    for (const double deadline = Time::RealNow() + kLongestWait; !CanTouchStick(); Stand(kSteeringSeconds)) {
        if (Time::RealNow() > deadline) game_.Fail("the training level takes no touch");
    }
    game_.Tap(StickCentre());
    game_.Await("the training level to start", IsPlaying, 2);
}

Vec2 TrainingPilot::StickCentre() const { return game_.world().ScreenSize() * Vec2{0.5f, 0.45f}; }

bool TrainingPilot::CanTouchStick() const {
    const TrainingGameLogic* logic = TrainingGameLogic::ins;
    return logic && logic->gamePlayer && game_.Reaches(StickCentre(), Hero().joyInput->node());
}

void TrainingPilot::Steer(Vec3 place) {
    // When the stick cannot be touched, letting go gives Stand the chance to answer whatever popup
    // lies over it.
    if (!CanTouchStick()) return Stand(kReactionSeconds);
    if (!game_.IsPressed()) {
        // The press gets a step of its own before the finger moves, so that the joystick sees a
        // touch at the centre first and then a drag away from it.
        game_.Press(StickCentre());
        game_.Step();
    }
    // The tilt is full at any distance, since only the direction counts: a way of {3, 4} with a
    // greatest length of 100 puts the finger {60, 80} from the centre.
    game_.MoveTo(StickCentre() + Normalized(WayTo(place)) * Hero().joyInput->GetMaxLenghtInput());
    game_.Run(kSteeringSeconds);
}

void TrainingPilot::Approach(Vec3 place, float within) {
    if (Length(WayTo(place)) > within) {
        Steer(place);
    } else {
        Stand(kReactionSeconds);
    }
}

void TrainingPilot::WalkTo(Vec3 place, float within) {
    const double deadline = Time::RealNow() + kLongestWalk;
    // The loop also ends when the level does, so a return does not prove that the fighter has
    // arrived. The last step after lifting lets the release take effect before the caller goes on.
    while (IsPlaying() && Length(WayTo(place)) > within) {
        if (Time::RealNow() > deadline) game_.Fail(Concat("the fighter cannot get to ", place.x, ", ", place.z));
        Steer(place);
    }
    game_.Lift();
    game_.Step();
}

void TrainingPilot::Stand(float seconds) {
    game_.Lift();
    game_.Run(seconds);
    AnswerPopUp();
}

void TrainingPilot::Visit(const Node& pad) {
    WalkTo(pad.Position());
    Stand(kSecondsOnPad);
}

void TrainingPilot::AnswerPopUp() {
    // The shrine's two wishes in turn.
    if (const Node* wish = game_.FindTappable(wishes_ % 2 == 0 ? "two_choices/First" : "two_choices/Second")) {
        ++wishes_;
        game_.Tap(HeadlessGame::CentreOf(*wish));
    } else if (const Node* answer = game_.FindTappable(takesBoosters ? "timed_offer/Accept" : "timed_offer/Close")) {
        game_.Tap(HeadlessGame::CentreOf(*answer));
    }
}

bool TrainingPilot::FightOn() {
    const auto* enemy = NearestInLevel<TrainingEnemy>([](auto* each) { return each->mobParameter->isLive(); });
    if (!enemy) return false;
    const AutoAttack& attack = *Hero().node().GetInChildren<AutoAttack>();
    // While isPlayerAction is set the stick stays released, whatever the distance to the enemy.
    if (attack.isPlayerAction) {
        Stand(kSteeringSeconds);
    } else {
        // With a radius of 2 it closes in to 1.7, a little inside the reach, so that a small
        // movement of the enemy does not put it out of range.
        Approach(enemy->node().Position(), attack.findTargetRadius * kFightingDistance);
    }
    return true;
}

bool TrainingPilot::FetchCoin() {
    const auto* coin = NearestInLevel<Currency3DUnit>([](auto*) { return true; });
    if (!coin) return false;
    Approach(coin->node().Position(), kCoinReach);
    return true;
}

IdleParameterDataUpgradeItem* TrainingPilot::CheapestUpgrade() {
    IdleParameterDataUpgradeItem* cheapest = nullptr;
    for (const auto& row : TrainingGameLogic::ins->characterUpgradeParameterManager->createdItems) {
        // The comparison is strict, so of two rows at the same price the earlier one wins.
        if (row->IsBuy() && !row->IsMaxLevel() && (!cheapest || row->Price() < cheapest->Price())) cheapest = row;
    }
    return cheapest;
}

void TrainingPilot::BuyUpgrades() {
    // The cheapest row is looked up again in each round, because a purchase changes both the money
    // and the prices.
    while (IsShopping() && CheapestUpgrade()) {
        const std::string button = CheapestUpgrade()->node().Name() + "/Upgrade";
        ScrollTo(button);
        // The wait also ends when the sheet closes, so that being shoved off the pad is not taken
        // for a failure. For the same reason IsShopping is asked again before the tap, as the
        // button may be gone by then.
        game_.Await(
            button, [&] { return !IsShopping() || game_.FindTappable(button); }, 10);
        if (IsShopping()) game_.Tap(HeadlessGame::CentreOf(*game_.FindActive(button)));
        game_.Run(kReactionSeconds);
    }
}

void TrainingPilot::ScrollTo(const std::string& button) {
    const Node& wanted = *game_.FindActive(button);
    const Vec2 middle = HeadlessGame::CentreOf(wanted.GetInParents<ScrollView>()->node());
    for (int drags = 0; drags < kMostScrolls && IsShopping() && !game_.FindTappable(button); ++drags) {
        // Drags the list the way the button has to travel, a tenth of the screen height at a time.
        // With the middle at 500, the button at 300 and a height of 1000, the finger moves by
        // +100.
        const float pixels = Sign(middle.y - HeadlessGame::CentreOf(wanted).y) * game_.world().ScreenSize().y * 0.1f;
        game_.Press(middle);
        for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
            game_.Run(kSteeringSeconds);
            game_.MoveTo(middle + Vec2{0, pixels * share});
        }
        // Rests before it lifts, so that the list does not glide on.
        game_.Run(kReactionSeconds);
        game_.Lift();
        game_.Run(kReactionSeconds);
    }
}

}  // namespace vf
