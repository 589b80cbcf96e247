// What the player sees when the disk will not take the save.

#include <gtest/gtest.h>

#include "core/save/save_system.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/system/files.h"
#include "game/main/game_logic.h"
#include "harness/headless_game.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

TEST(SaveNotice, ShowsOnceWhenSavingStopsAndOnceWhenItWorksAgain) {
    HeadlessGame game;
    const fs::path folder = game.DataFolder() + "/Save";
    // Announced before anything fails, because the save error that names this folder is provoked
    // on purpose further down.
    game.ExpectError(folder.string());
    game.Await("the main scene", [] { return GameLogic::ins && GameLogic::ins->gamePlayer; });
    const auto shown = [&]() -> std::string {
        Node* plate = game.FindActive("Notice/Plate");
        return plate ? plate->Find("Title")->Get<Label>()->text : "";
    };
    EXPECT_EQ(shown(), "") << "a good start has nothing to tell";

    fs::remove_all(folder);
    // A plain file now sits where the folder belongs, so saves cannot be written. A false result
    // means the file was put in place.
    ASSERT_FALSE(ReplaceFile(folder, "in the way"));
    // Several changes in a row while saving fails must still lead to one notice.
    for (int gems = 1; gems <= 3; ++gems) SaveSystem::ins->StoreNumber("gems", gems);
    game.Await(
        "the notice", [&] { return shown() == "Progress not saved"; }, 1);
    game.Run(0.5f);
    const Area plate = UiRect::ScreenAreaOf(*game.FindActive("Notice/Plate"));
    const Vec2 screen = game.world().ScreenSize();
    EXPECT_TRUE(plate.min.x >= 0 && plate.min.y >= 0 && plate.max.x <= screen.x && plate.max.y <= screen.y);
    game.Await(
        "the notice to leave", [&] { return shown().empty(); }, 8);
    SaveSystem::ins->StoreNumber("gems", 4);
    // RunUntil gives false when the time runs out first, so this passes if two seconds go by
    // without a second notice.
    EXPECT_FALSE(game.RunUntil([&] { return !shown().empty(); }, 2)) << "the player has been told";

    // Removing the file clears the way for the folder, and the next change is what brings the good
    // news.
    fs::remove(folder);
    SaveSystem::ins->StoreNumber("gems", 5);
    game.Await(
        "the good news", [&] { return shown() == "Saving again"; }, 1);
    game.Restart();
    game.Await("the save", [] { return SaveSystem::ins != nullptr; });
    // The default is 0, so a 5 after the restart can only have come from the disk.
    EXPECT_EQ(SaveSystem::ins->GetOrAddNumber("gems", 0), 5);
}

}  // namespace
}  // namespace vf
