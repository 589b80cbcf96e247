#pragma once

#include "harness/campaign.h"
#include "harness/training_pilot.h"

namespace vf {

/// Plays training level after level: follows the guide, fights, rests in time and spends what it earns.
class TrainingCourse {
public:
    /// One level, from its first touch to the finish or a knock-out.
    struct Attempt {
        int level = 0;
        bool isTutorial = false;
        bool isWon = false;
        double seconds = 0;      ///< Real time.
        int rests = 0;           ///< Visits to the recovery pad.
        float lowestHealth = 1;  ///< A fraction.
    };

    explicit TrainingCourse(HeadlessGame& game) : pilot(game), game_(game) {}

    TrainingPilot pilot;

    /// Plays the campaign until the menu's button is unlocked, and taps it.
    void Enter(Campaign& campaign);
    Attempt PlayAttempt();
    /// Throws a PlayFailure when a level is lost over and over, or the guide has not come to its end.
    void PlayThrough(int lastLevel, const std::function<void(const Attempt&)>& report = {});
    /// Taps the back button and waits for the main scene.
    void Leave();

private:
    void TakeTurn(Attempt& attempt);
    /// False when the arrow points at nothing but the enemies.
    bool FollowGuide();
    void Rest();
    void Shop();
    /// Pays once, at the shrine or the exchanger, and sees it through.
    void Invest();
    void PayAt(const Node& pad);
    void Finish();

    HeadlessGame& game_;
};

}  // namespace vf
