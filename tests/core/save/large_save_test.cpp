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

/// The running save with that many entries added.
std::string SaveWithEntries(int entries) {
    SaveData save = SaveSystem::ins->save;
    for (int i = 0; i < entries; ++i) save.parameters.push_back({Concat("kept_", i), i * 0.25});
    return SaveSystem::ins->encrypt(SaveToJson(save));
}

/// The save system's first frame, which reads the save and writes it back.
double SecondsToStart(TestWorld& world, const std::string& path, const std::string& file) {
    EXPECT_FALSE(ReplaceFile(path, file));
    world.Restart();
    const auto start = std::chrono::steady_clock::now();
    StartSaveSystem(world);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(LargeSave, TakesTimeToStartInProportionToItsEntries) {
    TestWorld world;
    const std::string path = StartSaveSystem(world).FilePath();
    const std::string few = SaveWithEntries(5000);
    const std::string many = SaveWithEntries(50000);
    // The best of three, taken in turns so that a busy machine slows both alike.
    double fewSeconds = std::numeric_limits<double>::infinity();
    double manySeconds = fewSeconds;
    for (int attempt = 0; attempt < 3; ++attempt) {
        fewSeconds = std::min(fewSeconds, SecondsToStart(world, path, few));
        manySeconds = std::min(manySeconds, SecondsToStart(world, path, many));
        EXPECT_EQ(SaveSystem::ins->parameters.Entries().size(),
                  SaveFromJson(*SaveSystem::ins->decrypt(many))->parameters.size());
    }
    // Ten times the entries: the square of that would be a hundred times the time.
    EXPECT_LT(manySeconds, 20 * fewSeconds) << fewSeconds << " s for 5,000 entries, " << manySeconds << " s for 50,000";
}

}  // namespace
}  // namespace vf
