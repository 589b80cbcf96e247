#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "core/save/save_json.h"
#include "core/save/save_system.h"
#include "engine/system/files.h"
#include "support/started_save.h"

namespace vf {
namespace {

/// Whether the file has been replaced since the last call. A second name keeps the old file, and its number, alive.
class WriteWatch {
public:
    explicit WriteWatch(std::string path) : path_(std::move(path)) { HasWritten(); }

    bool HasWritten() {
        struct stat file {};
        struct stat seen {};
        const bool isSame =
            stat(path_.c_str(), &file) == 0 && stat(seen_.c_str(), &seen) == 0 && file.st_ino == seen.st_ino;
        unlink(seen_.c_str());
        EXPECT_EQ(link(path_.c_str(), seen_.c_str()), 0);
        return !isSame;
    }

private:
    std::string path_;
    std::string seen_ = path_ + ".seen";
};

TEST(LargeSave, AStoreThatChangesNothingLeavesTheFileAsItIs) {
    TestWorld world;
    SaveSystem& saves = StartSaveSystem(world);
    saves.StoreNumber("coins", 5);
    WriteWatch watch(saves.FilePath());

    saves.StoreNumber("coins", 5);
    saves.SaveJson();
    EXPECT_FALSE(watch.HasWritten());
    saves.StoreNumber("coins", 6);
    EXPECT_TRUE(watch.HasWritten());

    // A later frame has a later time stamp, which must reach the file.
    world.Step();
    saves.SaveJson();
    EXPECT_TRUE(watch.HasWritten());
    EXPECT_EQ(SaveFromJson(*saves.decrypt(*ReadWholeFile(saves.FilePath())))->currentTimeGame,
              saves.save.currentTimeGame);
}

/// Best of three: the save system's first frame, which reads a save of that many entries and writes it back.
double SecondsToStart(int entries) {
    TestWorld world;
    SaveSystem& first = StartSaveSystem(world);
    SaveData save = first.save;
    for (int i = 0; i < entries; ++i) save.parameters.push_back({Concat("kept_", i), i * 0.25});
    const std::string file = first.encrypt(SaveToJson(save));

    double best = std::numeric_limits<double>::infinity();
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_FALSE(ReplaceFile(first.FilePath(), file));
        world.Restart();
        const auto start = std::chrono::steady_clock::now();
        SaveSystem& saves = StartSaveSystem(world);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        EXPECT_EQ(saves.parameters.Entries().size(), save.parameters.size());
    }
    return best;
}

TEST(LargeSave, TakesTimeToStartInProportionToItsEntries) {
    const double few = SecondsToStart(5000);
    const double many = SecondsToStart(50000);
    // Ten times the entries: the square of that would be a hundred times the time.
    EXPECT_LT(many, 20 * few) << few << " s for 5,000 entries, " << many << " s for 50,000";
}

}  // namespace
}  // namespace vf
