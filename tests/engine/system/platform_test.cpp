/*
 * Runs the services that touch the machine, from files and locks to links and haptics, against
 * temporary folders and replaceable hooks. File failures are injected with FailFileStep, which
 * sets up a fault that a later file call meets. The tests that need a whole game build a
 * TestWorld, whose Restart stands for a new run over the same data folder.
 */
#include <gmock/gmock.h>

#include "engine/system/files.h"
#include "engine/system/folder_lock.h"
#include "engine/system/haptics.h"
#include "engine/system/links.h"
#include "engine/system/preferences.h"
#include "engine/system/rolling_file.h"
#include "support/test_world.h"

namespace vf {
namespace {

using namespace testing;

TEST(FolderLock, KeepsASecondCopyOutUntilTheFirstHasEnded) {
    const TempFolder temp;
    const std::string folder = temp.Path() + "/new/data";
    std::optional<FolderLock> first(std::in_place, folder);
    EXPECT_THAT([&] { FolderLock second(folder); }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    first.reset();
    EXPECT_NO_THROW(FolderLock{folder});
    // A folder that cannot be used is reported in other words than one that is held, so the two
    // refusals can be told apart.
    EXPECT_THAT([&] { FolderLock inFile(folder + "/lock"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot use")));
}

TEST(Files, AReplacementReachesTheDiskWithItsNameOrIsReportedAsFailed) {
    const TempFolder temp;
    const std::filesystem::path folder = temp.Path() + "/Save";
    const std::filesystem::path path = folder / "Save.save";
    // ReplaceFile returns an error code, so false means success. The folder Save does not exist
    // yet and is made on the way.
    ASSERT_FALSE(ReplaceFile(path, "old"));
    // A power cut may undo the content of a file that was not synced, and the rename of one whose folder was not.
    const std::pair<FileStep, std::filesystem::path> syncs[] = {{FileStep::Sync, path.string() + ".tmp"},
                                                                {FileStep::SyncFolder, folder}};
    for (const auto& [step, synced] : syncs) {
        FailFileStep(step, std::errc::io_error, 1, synced);
        EXPECT_EQ(ReplaceFile(path, "new"), std::errc::io_error) << synced;
        // A fault left in place could reach the next turn or the successful replacement below.
        ClearFileFailures();
    }
    EXPECT_FALSE(ReplaceFile(path, "new"));
    EXPECT_EQ(ReadWholeFile(path), "new");
}

TEST(Files, TellAMissingFileFromOneThatCannotBeReadNow) {
    const TempFolder temp;
    const std::string path = temp.Path() + "/file";
    EXPECT_EQ(ReadFileBytes(path).error, std::errc::no_such_file_or_directory);
    ASSERT_FALSE(ReplaceFile(path, "bytes"));
    // The fault is spent on the read that follows, so ReadWholeFile succeeds at the end without
    // clearing it.
    FailFileStep(FileStep::Read, std::errc::io_error);
    const FileBytes failed = ReadFileBytes(path);
    EXPECT_EQ(failed.error, std::errc::io_error);
    EXPECT_EQ(failed.bytes, "") << "no half of a file";
    EXPECT_EQ(ReadWholeFile(path), "bytes");
}

TEST(RollingFile, StaysWithinItsSizeAcrossRunsAndKeepsTheNewestLines) {
    const TempFolder folder;
    const std::string path = folder.Path() + "/log";
    // A new object for each line means that the size already on disk has to count. Lines take 3
    // bytes, so a file of 12 holds four: 54 to 57 fill the last full one, and 58 and 59 start the
    // next.
    for (int line = 10; line < 60; ++line) RollingFile(path, 12).WriteLine(ToText(line));
    EXPECT_EQ(ReadWholeFile(path + ".1"), "54\n55\n56\n57\n");
    EXPECT_EQ(ReadWholeFile(path), "58\n59\n");
}

TEST(Preferences, OutliveARunButNotDamage) {
    TestWorld world;
    world->Get<Preferences>().SetFloat("runs", 3);
    world.Restart();
    EXPECT_EQ(world->Get<Preferences>().GetFloat("runs"), 3);
    // Without its closing brace the text does not parse, and the next run falls back to 0 for the
    // key.
    ASSERT_FALSE(ReplaceFile(world.surroundings.dataFolder + "/preferences.json", "{\"runs\": 3"));
    world.Restart();
    EXPECT_EQ(world->Get<Preferences>().GetFloat("runs"), 0);
}

TEST(Links, OpenOnlyWebAddresses) {
    TestWorld world;
    std::vector<std::string> opened;
    world->Get<Links>().browser = [&](const std::string& address) { opened.push_back(address); };
    for (const char* address : {"", "http://example.com", "file:///etc/passwd", "https://", "https://a.com/$(ls) b",
                                "--help", "https://example.com/a?b=1"}) {
        Links::Open(address);
    }
    EXPECT_THAT(opened, ElementsAre("https://example.com/a?b=1"));
    // Six of the seven addresses are refused but only five errors are logged: one is turned away
    // silently.
    EXPECT_THAT(world.TakeErrors(), SizeIs(5));
}

TEST(Haptics, HeedTheSetting) {
    const TestWorld world;
    std::vector<HapticPreset> felt;
    world->Get<Haptics>().motor = [&](HapticPreset preset) { felt.push_back(preset); };
    Haptics::Play(HapticPreset::Heavy);
    world->Get<Haptics>().enabled = false;
    Haptics::Play(HapticPreset::Light);
    EXPECT_THAT(felt, ElementsAre(HapticPreset::Heavy));
}

}  // namespace
}  // namespace vf
