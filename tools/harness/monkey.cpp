#include "harness/monkey.h"

#include "engine/canvas/controls/button.h"
#include "engine/input/pointer_input.h"
#include "services/providers/local_provider_settings.h"

namespace vf {
namespace {

using Quillo::AdFault;

template <class T, size_t N>
const T& AnyOf(const T (&choices)[N], Random& random) {
    return choices[random.Range(0, static_cast<int>(N))];
}

}  // namespace

void Monkey::Play(double seconds) {
    for (const double end = played_ + seconds; played_ < end;) Act();
    game_.Lift();
    Quillo::LocalProviderSettings::Get().adFault = AdFault::None;
}

void Monkey::Act() {
    struct Prank {
        int weight;
        void (Monkey::*play)();
    };
    static constexpr Prank kPranks[] = {
        {330, &Monkey::TapButton}, {150, &Monkey::TapAnywhere},
        {370, &Monkey::Drag},      {40, &Monkey::TapWithSecondFinger},
        {55, &Monkey::Idle},       {15, &Monkey::Resize},
        {20, &Monkey::LookAway},   {15, &Monkey::BreakAdverts},
        {5, &Monkey::Restart},
    };
    int total = 0;
    for (const Prank& prank : kPranks) total += prank.weight;
    int draw = random_.Range(0, total);
    (this->*std::ranges::find_if(kPranks, [&draw](const Prank& prank) { return (draw -= prank.weight) < 0; })->play)();
}

void Monkey::TapButton() {
    std::vector<Vec2> places;
    for (const Button* button : game_.world().SceneRoot().GetAllInChildren<Button>()) {
        const Vec2 centre = HeadlessGame::CentreOf(button->node());
        if (game_.Reaches(centre, button->node())) places.push_back(centre);
    }
    if (places.empty()) return;
    const Vec2 place = places[random_.Range(0, static_cast<int>(places.size()))];
    // An impatient double or triple tap lands while the first is still taking effect.
    for (int taps = random_.Chance(25) ? random_.Range(2, 4) : 1; taps > 0; --taps) {
        game_.Press(place);
        Wait(random_.Range(0.0f, 0.08f));
        game_.Lift();
        Wait(random_.Range(0.0f, 0.2f));
    }
}

void Monkey::TapAnywhere() {
    game_.Press(AnyPoint());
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

void Monkey::TapWithSecondFinger() {
    const Vec2 point = AnyPoint();
    game_.world().Get<PointerInput>().Queue({PointerPhase::Down, 1, point});
    Wait(random_.Range(0.0f, 0.3f));
    game_.world().Get<PointerInput>().Queue({PointerPhase::Up, 1, point});
}

void Monkey::Idle() { Wait(random_.Chance(5) ? random_.Range(20.0f, 70.0f) : random_.Range(0.5f, 3.0f)); }

void Monkey::Resize() {
    static constexpr Vec2 kSizes[] = {{540, 960}, {540, 1200}, {720, 960}, {1080, 1920}, {270, 480}, {1280, 720}};
    game_.world().ScreenSize(AnyOf(kSizes, random_));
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
        played_ += std::min(frame, Time::kLongestFrame);
    } while (played_ < end);
}

Vec2 Monkey::AnyPoint() { return Vec2{random_.Value(), random_.Value()} * game_.world().ScreenSize(); }

}  // namespace vf
