/*
 * Checks when the badge on the training button appears, from saved enemy counts, saved last spawn
 * times and the day of the last game.
 */
#include "game/training/training_alert.h"

#include "core/parameters/parameter.h"
#include "core/save/save_system.h"
#include "core/text/convert_format.h"
#include "support/started_save.h"

namespace vf {
namespace {

TEST(TrainingAlertBadge, ShowsOnceEnoughEnemiesWouldBeWaiting) {
    TestWorld world;
    SaveData& save = StartSaveSystem(world).save;
    auto& alert = *world.Spawn("extends: templates/ui/menu/training_button").GetInChildren<TrainingAlert>();
    alert.parametersCount[0]->SetSave(1);
    alert.parametersCount[1]->SetSave(2);
    const double now = ConvertFormat::DateTimeToTime(Time::Calendar());
    const double interval = alert.timeSpawn();

    struct Case {
        const char* name;
        double firstSpawn;
        int daysPassed;
        bool shows;
    };
    // The counts stay at 1 and 2 and the second spawn is half an interval old, so the first spawn
    // time decides: 4.9 intervals fall short and 5.1 suffice. A change of day shows the badge even
    // when the last spawn is now.
    for (const Case& each :
         {Case{"one short", now - 4.9 * interval, 0, false}, Case{"just enough", now - 5.1 * interval, 0, true},
          Case{"never spawned", 0, 0, true}, Case{"a new day", now, 1, true}}) {
        alert.parametersLastTime[0]->SetSave(each.firstSpawn);
        alert.parametersLastTime[1]->SetSave(now - interval / 2);
        save.prevTimeGame.day = save.currentTimeGame.day - each.daysPassed;
        alert.Initialize();
        EXPECT_EQ(alert.go->IsActiveSelf(), each.shows) << each.name;
    }
}

}  // namespace
}  // namespace vf
