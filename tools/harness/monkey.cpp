/*
 * Plays a HeadlessGame with weighted random pranks until enough game time has gone by. Play
 * alternates FollowWhim, which makes for the campaign or for training, with Act, which draws one
 * prank. Most pranks queue input and then call Wait, which steps uneven frames and adds them to
 * played_, the clock that ends Play and times the whims. Any frame may destroy nodes or change the
 * scene, so the pranks copy positions before they wait and test shared pointers such as
 * GameLogic::ins again afterwards.
 */
#include "harness/monkey.h"

#include "combat/fighters/training_player.h"
#include "enemies/training/training_enemy.h"
#include "engine/canvas/controls/button.h"
#include "engine/input/pointer_input.h"
#include "game/main/game_logic.h"
#include "game/training/areas/interactive_area.h"
#include "game/training/pickups/add_item_unit.h"
#include "game/training/training_game_logic.h"
#include "services/providers/local_provider_settings.h"

namespace vf {
namespace {

using Quillo::AdFault;

// Relies on the integer Range leaving out its upper end, or the index could reach N.
template <class T, size_t N>
const T& AnyOf(const T (&choices)[N], Random& random) {
    return choices[random.Range(0, static_cast<int>(N))];
}

// Goes through the kinds one after another, so a node with two of them is listed twice and is
// twice as likely to be drawn.
template <class... Kinds>
std::vector<Node*> NodesWith(const Node& root) {
    std::vector<Node*> nodes;
    const auto add = [&nodes](const auto& components) {
        for (const auto* component : components) nodes.push_back(&component->node());
    };
    (add(root.GetAllInChildren<Kinds>()), ...);
    return nodes;
}

/// The button that leads from the open scene to the other one.
std::string_view WayAcross() { return TrainingGameLogic::ins ? "Back" : "SideButtons/Training"; }

}  // namespace

void Monkey::Play(double seconds) {
    for (const double end = played_ + seconds; played_ < end;) {
        FollowWhim();
        Act();
    }
    // Drag may have left the finger down, and a fault set by BreakAdverts would last beyond this
    // call.
    game_.Lift();
    Quillo::LocalProviderSettings::Get().adFault = AdFault::None;
}

void Monkey::Act() {
    struct Prank {
        int weight;
        void (Monkey::*play)();
    };
    static constexpr Prank kPranks[] = {
        {330, &Monkey::TapButton},
        {150, &Monkey::TapAnywhere},
        {300, &Monkey::Drag},
        {120, &Monkey::PlayWell},
        {40, &Monkey::TapWithSecondFinger},
        {55, &Monkey::Idle},
        {15, &Monkey::Resize},
        {20, &Monkey::LookAway},
        {15, &Monkey::BreakAdverts},
        {5, &Monkey::Restart},
    };
    int total = 0;
    for (const Prank& prank : kPranks) total += prank.weight;
    // The weights add up to 1050, so the draw is from 0 to 1049 and some prank always takes it
    // below zero. A draw of 500 falls to 170, then 20, then -280, which picks Drag. The search
    // must run in table order, because each test changes `draw`.
    int draw = random_.Range(0, total);
    (this->*std::ranges::find_if(kPranks, [&draw](const Prank& prank) { return (draw -= prank.weight) < 0; })->play)();
}

void Monkey::FollowWhim() {
    if (played_ >= nextWhim_) {
        wantsTraining_ = random_.Chance(45);
        nextWhim_ = played_ + random_.Range(20.0f, 200.0f);
    }
    // A wish that cannot be met yet is kept: with no way across in reach, the next round tries
    // again.
    if (wantsTraining_ == static_cast<bool>(TrainingGameLogic::ins)) return;
    if (const Node* way = game_.FindTappable(WayAcross())) TapImpatiently(*way);
}

void Monkey::TapButton() {
    if (const Node* button = ChooseButton()) TapImpatiently(*button);
}

const Node* Monkey::ChooseButton() {
    const Node* wayAcross = game_.FindTappable(WayAcross());
    const Node* chosen = nullptr;
    float total = 0;
    for (const Button* button : game_.world().SceneRoot().GetAllInChildren<Button>(true)) {
        const Node& node = button->node();
        // Adds a zero entry for a new button before the test below can skip it, so that Taps also
        // lists those out of reach.
        const int taps = taps_[node.Path()];
        if (!node.IsActive() || &node == wayAcross || !game_.Reaches(HeadlessGame::CentreOf(node), node)) continue;
        const float appeal = 1 / static_cast<float>(1 + taps);
        total += appeal;
        // Picks in one pass, in proportion to appeal. With buttons tapped 0 and 3 times, the first
        // is taken at once; the second has appeal 0.25 of a total of 1.25 and replaces it one time
        // in five.
        if (random_.Value() * total <= appeal) chosen = &node;
    }
    return chosen;
}

void Monkey::TapImpatiently(const Node& button) {
    ++taps_[button.Path()];
    // Read before the first Wait, since the tap may remove the button. Later taps of a burst land
    // on whatever is there by then.
    const Vec2 place = HeadlessGame::CentreOf(button);
    // A double or triple tap lands while the first is still taking effect.
    for (int taps = random_.Chance(25) ? random_.Range(2, 4) : 1; taps > 0; --taps) {
        game_.Press(place);
        Wait(random_.Range(0.0f, 0.08f));
        game_.Lift();
        Wait(random_.Range(0.0f, 0.2f));
    }
}

void Monkey::TapAnywhere() {
    game_.Press(AnyPoint());
    // Without this wait, Down and Up reach the game in the same frame.
    if (random_.Chance(70)) Wait(random_.Range(0.0f, 0.15f));
    game_.Lift();
    Wait(random_.Range(0.0f, 0.4f));
}

void Monkey::Drag() {
    const Vec2 start = AnyPoint();
    game_.Press(start);
    for (int moves = random_.Range(0, 4); moves >= 0; --moves) {
        game_.MoveTo(start + random_.InsideCircle() * game_.world().ScreenSize().x);
        Wait(random_.Range(0.0f, 1.2f));
    }
    // Sometimes the finger stays down through whatever comes next.
    if (random_.Chance(85)) game_.Lift();
    Wait(random_.Range(0.0f, 0.5f));
}

void Monkey::PlayWell() {
    if (TrainingGameLogic::ins) return Roam();
    const double start = Time::RealNow();
    for (int turns = random_.Range(1, 4); turns > 0 && GameLogic::ins && GameLogic::ins->isGame; --turns) {
        pilot_.TakeTurn();
    }
    // The pilot steps the game itself, past Wait, so its time is taken from the clock.
    played_ += Time::RealNow() - start;
}

void Monkey::Roam() {
    const Ref<TrainingPlayer> hero = TrainingGameLogic::ins->gamePlayer;
    const std::vector<Node*> sights = NodesWith<InteractiveArea, AddItemUnit, TrainingEnemy>(game_.world().SceneRoot());
    if (sights.empty()) return;
    const Vec3 goal = sights[random_.Range(0, static_cast<int>(sights.size()))]->Position();
    const Vec2 stick = game_.world().ScreenSize() / 2.0f;
    game_.Press(stick);
    // The hero may be gone after any Wait, so it is tested before each use.
    for (const double end = played_ + random_.Range(2.0f, 6.0f); hero && played_ < end; Wait(0.05f)) {
        const Vec3 offset = goal - hero->node().Position();
        const Vec2 way{offset.x, offset.z};
        if (Length(way) < 0.5f) break;
        // Pushes the finger half a screen width from the centre. At 540 by 960 a goal straight
        // along x puts it at 540, 480. The break above also keeps a zero length away from
        // Normalized.
        game_.MoveTo(stick + Normalized(way) * stick.x);
    }
    game_.Lift();
    Wait(random_.Range(0.0f, 3.0f));
}

void Monkey::TapWithSecondFinger() {
    const Vec2 point = AnyPoint();
    // Queued directly, because HeadlessGame keeps track of finger 0 alone.
    game_.world().Get<PointerInput>().Queue({PointerPhase::Down, 1, point});
    Wait(random_.Range(0.0f, 0.3f));
    game_.world().Get<PointerInput>().Queue({PointerPhase::Up, 1, point});
}

void Monkey::Idle() { Wait(random_.Chance(5) ? random_.Range(20.0f, 70.0f) : random_.Range(0.5f, 3.0f)); }

void Monkey::Resize() {
    static constexpr Vec2 kSizes[] = {{540, 960}, {540, 1200}, {720, 960}, {1080, 1920}, {270, 480}, {1280, 720}};
    game_.world().ScreenSize(AnyOf(kSizes, random_));
    // Even a wait of 0 runs one frame, so the picture is taken after the game has met the new
    // size.
    Wait(0);
    game_.Shot("monkey");
}

void Monkey::LookAway() {
    World& world = game_.world();
    const bool minimises = random_.Chance(50);
    world.Get<PointerInput>().CancelAll();
    world.NotifyFocus(false);
    if (minimises) world.NotifyPause(true);
    Wait(random_.Range(0.0f, 2.0f));
    if (minimises) world.NotifyPause(false);
    world.NotifyFocus(true);
}

void Monkey::BreakAdverts() {
    static constexpr AdFault kFaults[] = {AdFault::None,      AdFault::None,           AdFault::NoFill,
                                          AdFault::LoadError, AdFault::DisplayFailure, AdFault::RewardAfterClose};
    Quillo::LocalProviderSettings::Get().adFault = AnyOf(kFaults, random_);
}

void Monkey::Restart() {
    constexpr double kDay = 24 * 60 * 60;
    static constexpr double kTimesAway[] = {0, 90, kDay / 4, kDay, 40 * kDay, -kDay};
    game_.Restart(AnyOf(kTimesAway, random_));
}

void Monkey::Wait(float seconds) {
    const double end = played_ + seconds;
    do {
        const float frame = random_.Chance(3) ? random_.Range(0.0f, 0.4f) : random_.Range(0.004f, 0.034f);
        game_.Step(frame);
        // Counts a long frame for no more than kLongestFrame, so Wait may take more frames to
        // reach its end.
        played_ += std::min(frame, Time::kLongestFrame);
    } while (played_ < end);
}

Vec2 Monkey::AnyPoint() { return Vec2{random_.Value(), random_.Value()} * game_.world().ScreenSize(); }

}  // namespace vf
