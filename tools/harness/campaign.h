#pragma once

#include "harness/fight_pilot.h"

namespace vf {

/// Plays the main mode level after level: fights, and taps its way through everything in between.
class Campaign {
public:
    struct Habits {
        bool watchesAdverts = true;  ///< Otherwise it declines every rewarded video.
        bool buysUpgrades = true;
    };

    /// One fight, from its first touch to a win or a loss.
    struct Attempt {
        int level = 0;
        std::string title;        ///< As the header shows it.
        bool isNumbered = false;  ///< Not a tutorial, nor a special level.
        bool isWon = false;
        bool advances = false;  ///< A won numbered level, rather than a tutorial or a special one.
        double seconds = 0;     ///< Real time.
        float healthLeft = 0;   ///< A fraction.
        double wallet = 0;      ///< Once the reward is in and before anything is bought.
    };

    Campaign(HeadlessGame& game, uint64_t seed) : pilot(game, seed), game_(game) {}

    Habits habits;
    FightPilot pilot;

    /// Answers every screen until the menu is free to start a fight, or nothing covers a running one.
    void ReachFight();
    Attempt PlayAttempt();
    /// Throws a PlayFailure when a level is lost over and over.
    void PlayThrough(int lastLevel, const std::function<void(const Attempt&)>& report = {});

    /// For setting a scene, not for playing: restarts the game on a save that stands at this level, past the
    /// tutorials. If it buys upgrades, it has those that the levels before would have paid for.
    void SkipToLevel(int level);

private:
    bool IsReadyToFight() const;
    /// The buttons it would tap, the most wanted first.
    std::vector<std::string_view> Answers() const;
    void AnswerScreen();
    /// Spends what it has on power. It never watches a video for that.
    void BuyUpgrades();

    HeadlessGame& game_;
};

}  // namespace vf
