#pragma once

#include <map>

#include "harness/fight_pilot.h"

namespace vf {

/// Abuses the game at random: taps, drags and holds anywhere, on uneven frames, while the window changes size,
/// loses focus or is closed, and adverts fail. It is curious, and has fits of skill, so that it also gets to the
/// screens that lie behind a win, a long walk or a row of buttons.
class Monkey {
public:
    Monkey(HeadlessGame& game, uint64_t seed) : game_(game), pilot_(game, seed), random_(seed) {}

    /// Leaves the game wherever it has got to, with the finger lifted and adverts working.
    void Play(double seconds);

    /// Every button that it has come across, shown or hidden, by its path, with the number of its taps.
    const std::map<std::string, int>& Taps() const { return taps_; }

private:
    void Act();
    /// Now and then it tires of the campaign or of training, and takes the first chance to change over.
    void FollowWhim();
    void TapButton();
    /// Of the buttons within reach, more likely one that it has seldom tapped.
    const Node* ChooseButton();
    void TapImpatiently(const Node& button);
    void TapAnywhere();
    void Drag();
    void PlayWell();
    /// In training: steers for a pad, a booster or an enemy.
    void Roam();
    void TapWithSecondFinger();
    void Idle();
    void Resize();
    void LookAway();
    void BreakAdverts();
    void Restart();

    void Wait(float seconds);
    Vec2 AnyPoint();

    HeadlessGame& game_;
    FightPilot pilot_;
    Random random_;
    std::map<std::string, int> taps_;
    double played_ = 0;
    bool wantsTraining_ = false;
    double nextWhim_ = 0;
};

}  // namespace vf
