/*
 * Brings about three kinds of trouble with the save, a damaged file, a failed write and a locked
 * file, and photographs the notice for each, as well as the one for recovery.
 */
#include <filesystem>

#include "core/save/save_system.h"
#include "engine/system/files.h"
#include "playtest/tour.h"

namespace vf::playtest {
namespace {

/// Waits for the next notice of the save, takes its picture once it has dropped in, and lets it leave.
void ShootNotice(HeadlessGame& game, const std::string& name) {
    game.Await("a notice of the save", [&] { return game.FindActive("Notice/Plate") != nullptr; });
    game.Run(0.6f);
    game.Shot(name);
    // Without this wait the next call could find the old notice and photograph it again.
    game.Await("the notice to leave", [&] { return game.FindActive("Notice/Plate") == nullptr; });
}

}  // namespace

void TourSaveNotices(Stop& stop) {
    HeadlessGame& game = stop.game;
    const std::filesystem::path folder = game.DataFolder() + "/Save";
    const std::string path = (folder / "Save.save").string();
    // Announced before any damage is done, since errors that name this path are part of the stop.
    game.ExpectError(path);
    stop.campaign.SkipToLevel(3);

    game.RestartWith(path, "not a save");
    ShootNotice(game, "save_damaged");

    stop.campaign.ReachFight();
    std::filesystem::remove_all(folder);
    // A plain file now has the folder's name, so no save can be written inside it until the file
    // is removed.
    if (const std::error_code error = ReplaceFile(folder, "in the way")) throw std::system_error(error, folder);
    SaveSystem::ins->SaveJson();
    ShootNotice(game, "save_failing");
    std::filesystem::remove(folder);
    SaveSystem::ins->SaveJson();
    ShootNotice(game, "save_working_again");

    FailFileStep(FileStep::Open, std::errc::permission_denied, 1, path);
    game.Restart();
    ShootNotice(game, "save_locked");
    // The failure is set outside the game object, so it would otherwise stay in force for later
    // file work.
    ClearFileFailures();
}

}  // namespace vf::playtest
