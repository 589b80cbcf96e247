/*
 * Checks when a damage booster starts and ends, and how its pickup offers it. The tests open a
 * yard, overwrite the booster's public fields and then start it, either through the pickup or by
 * calling Active directly. Its effect is read from the fighter's damage, which doubles while the
 * booster runs.
 */
#include "game/training/boosters/booster.h"

#include "engine/canvas/label.h"
#include "game/training/boosters/booster_manager.h"
#include "game/training/pickups/add_item_booster_unit.h"
#include "game/training/yard_test.h"
#include "ui/popups/pop_up_panel2.h"

namespace vf {
namespace {

class Boosters : public YardTest {
protected:
    static Booster& DamageBooster() { return *TrainingGameLogic::ins->boosterManager->GetBooster("damage"); }

    // The duration is written before the pickup is activated, and the wait allows for a start that
    // is not immediate.
    void TakeFor(float seconds) {
        DamageBooster().time = seconds;
        Yard::BoosterPickup().ActiveBooster(true);
        game.Await(
            "the booster", [] { return DamageBooster().IsRunning(); }, 5);
    }
};

TEST_F(Boosters, RunOnIntoTheNextLevelButNotIntoTheNextVisit) {
    Open();
    const float plain = Yard::Player().Damage();
    TakeFor(3);
    End(Ending::NewLevel);
    EXPECT_EQ(Yard::Player().Damage(), 2 * plain);
    // Three seconds from here cover the whole duration, so the boost must be gone however little
    // of it had passed before the level changed.
    game.Run(3);
    EXPECT_EQ(Yard::Player().Damage(), plain);

    TakeFor(60);
    End(Ending::NewScene);
    EXPECT_EQ(Yard::Player().Damage(), plain);
}

TEST_F(Boosters, AreNeitherStackedNorProlongedWhileTheyRun) {
    Open();
    const float plain = Yard::Player().Damage();
    TakeFor(3);
    game.Run(2);
    // Refused while the first run lasts: neither callback may fire, and the end must not move. 2 s
    // plus 1.1 s is just past the original 3 s.
    DamageBooster().Active(
        500, [] { ADD_FAILURE(); }, [] { ADD_FAILURE(); });
    EXPECT_EQ(Yard::Player().Damage(), 2 * plain);
    game.Run(1.1f);
    EXPECT_FALSE(DamageBooster().IsRunning());
    EXPECT_TRUE(Yard::BoosterPickup().node().IsActive());
}

TEST_F(Boosters, EndAtOnceWhenTheirRemoteDurationIsMissing) {
    Open();
    std::string heard;
    DamageBooster().remoteId = "unheard_of";
    DamageBooster().Active(
        0, [&] { heard += "start "; }, [&] { heard += "end"; });
    game.Step();
    EXPECT_EQ(heard, "start end");
}

TEST_F(Boosters, NameTheirPercentageUnlessItIsBoundless) {
    Open("Booster: {AddItemBoosterUnit: {infoText: 'Up {0}!'}}");
    // 10000 is still spelled out, while 20000 leaves {0} empty. The value is set before the pop-up
    // opens, and each pass closes its own pop-up.
    for (const auto& [value, text] : {std::pair{10'000.0f, "Up 10000!"}, {20'000.0f, "Up !"}}) {
        DamageBooster().booster.value = value;
        Yard::BoosterPickup().ActivePopUp();
        EXPECT_EQ(Yard::BoosterPickup().currentPopUP->infoTextUI->text, text);
        Yard::BoosterPickup().DeactivePopUp();
    }
}

TEST_F(Boosters, OpenOneOfferAtATimeAndTakeItAwayWithTheLevel) {
    Open();
    StandAt("Booster");
    StepAside();
    StandAt("Booster");
    ASSERT_TRUE(game.FindActive("timed_offer"));
    End(Ending::NewLevel);
    EXPECT_FALSE(game.FindActive("timed_offer"));
}

}  // namespace
}  // namespace vf
