#pragma once

#include "harness/headless_game.h"

namespace vf {

class IdleParameterDataUpgradeItem;

/// The hands of a test player in the training arena: it moves by the joystick alone and taps what the screen offers.
/// It knows only what a person could see. Whatever it is doing, it stops when the level ends.
class TrainingPilot {
public:
    explicit TrainingPilot(HeadlessGame& game) : game_(game) {}

    bool takesBoosters = false;  ///< Watches the video for a booster that it runs into.

    /// Answers any popup, waits for a level that is ready, and starts it with a touch.
    void StartLevel();
    static bool IsPlaying();

    /// Lets go within that many metres of the place. Throws a PlayFailure if it cannot get there.
    void WalkTo(Vec3 place, float within = 0.4f);
    /// Stands still, which is also how it attacks, and answers any popup.
    void Stand(float seconds);
    /// Walks onto a pad and waits for it to act.
    void Visit(const Node& pad);

    /// One moment of a fight: closes in on the nearest enemy or stands to hit it. False when there is none.
    bool FightOn();
    /// One moment of fetching the nearest coin on the ground. False when there is none.
    bool FetchCoin();
    /// On the upgrade pad: buys all it can pay for, the cheapest first.
    void BuyUpgrades();

    /// Null when nothing can be paid for.
    static IdleParameterDataUpgradeItem* CheapestUpgrade();

private:
    /// Tilts the stick towards the place for a moment.
    void Steer(Vec3 place);
    /// Steers for a moment, or stands for one when it is near enough.
    void Approach(Vec3 place, float within);
    bool CanTouchStick() const;
    Vec2 StickCentre() const;
    void AnswerPopUp();
    void ScrollTo(const std::string& button);

    HeadlessGame& game_;
    int wishes_ = 0;
};

}  // namespace vf
