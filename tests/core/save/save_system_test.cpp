/*
 * Runs the save system on a real file and checks the format, the time stamps, the handling of
 * damaged or unreachable files, and what the next run reads back. The openssl and iconv commands
 * serve as an independent reader and writer of the encrypted text. Restarting the world and
 * starting a save system again plays the next launch, with the file at the fixture's path as the
 * link between the two. Errors and player notices are taken out after each case, so every case
 * counts only its own. The tests that act as another user must be started by the superuser.
 */
#include "core/save/save_system.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/parameters/parameter.h"
#include "core/save/save_json.h"
#include "engine/scene/project_settings.h"
#include "engine/system/files.h"
#include "support/started_save.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

// Single DES sits in OpenSSL's legacy provider, and naming one provider stops the default from
// loading by itself, so both are named. The -a and -A options keep the Base64 on a single line.
// Callers append further options, such as -d to decrypt.
constexpr const char* kOpenSsl =
    "openssl enc -des-cbc -provider legacy -provider default -a -A -K 566f6c7446697374 -iv 5361766544617461";

// The exit status is not looked at, so a command that fails shows up as missing or wrong output in
// the caller's comparison. The deleter closes the pipe on every way out.
std::string OutputOf(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    // The byte is held in an int because a char could not tell EOF from the byte 0xFF.
    for (int byte = 0; (byte = fgetc(pipe.get())) != EOF;) output += static_cast<char>(byte);
    return output;
}

// The JSON is placed between single quotes in a shell command, so it must not contain one itself.
// With %s, printf passes percent signs and backslashes through unchanged and adds no newline.
// Options come last, so a second -K overrides the usual key.
std::string EncryptedByOpenSsl(const std::string& json, const std::string& options = "") {
    return OutputOf(Concat("printf %s '", json, "' | iconv -f UTF-8 -t UTF-16LE | ", kOpenSsl, options));
}

// Permissions do not bind the superuser, so the player is played by nobody.
constexpr uid_t kNobody = 65534;

// Runs the action with the effective user and group of nobody, then switches back. Only the
// effective ids change, which is what lets the process return to its old ones. A failed assertion
// leaves this function early, so the action is skipped if the switch fails.
template <class Action>
void AsNobody(Action action) {
    const uid_t user = geteuid();
    const gid_t group = getegid();
    // The group goes first, since the process may no longer change it once it has given up its
    // user. The way back runs in the opposite order for the same reason.
    ASSERT_EQ(setegid(kNobody), 0);
    ASSERT_EQ(seteuid(kNobody), 0);
    action();
    ASSERT_EQ(seteuid(user), 0);
    ASSERT_EQ(setegid(group), 0);
}

class SaveFile : public testing::Test {
protected:
    SaveSystem& Restart() {
        world.Restart();
        return StartSaveSystem(world);
    }
    // The file is put in place before the restart because the save system reads it in its first
    // frame. ReplaceFile returns an error, so false means success.
    SaveSystem& StartFrom(const std::string& bytes) {
        EXPECT_FALSE(ReplaceFile(path, bytes));
        return Restart();
    }

    // Members are initialised in the order they are declared, and the path is built from the
    // world, so the world has to stay first.
    TestWorld world;
    const std::string path = world.surroundings.dataFolder + "/Save/Save.save";
};

TEST_F(SaveFile, OpenSslReadsOurs) {
    SaveSystem& saves = Restart();
    // Taking off Time::Now() cancels the time already run, so the stamp written below comes out as
    // exactly 100.0.
    saves.currentTimeData = saves.save.prevTimeGame = {3, 100 - Time::Now()};
    saves.save.prevTimeGame.time = 50.5;
    saves.parametersShop.Put({"frost", 2, true, 1, false});
    // This call writes the file, including the shop entry put just above. The umlaut shows that
    // text beyond ASCII survives the UTF-16 encoding.
    saves.StoreNumber("münzen", 12.5);

    // The text is compared as a whole, so the order of the keys and the form of the numbers count
    // too: a time of one hundred is written 100.0, while a progress of two is written 2.
    EXPECT_EQ(OutputOf(Concat(kOpenSsl, " -d -in ", path, " | iconv -f UTF-16LE -t UTF-8")),
              Concat(R"({"nameSave":")", world->Settings().version,
                     R"(","level":1,"levelId":0,"isHaptic":true,"isSound":true,"isRateUs":false,"countShowRateUs":0,)"
                     R"("prevTimeGame":{"day":3,"time":50.5},"currentTimeGame":{"day":3,"time":100.0},)"
                     R"("isShowWelcomeBack":false,"parameters":[{"id":"münzen","value":12.5}],)"
                     R"("parametersShop":[{"id":"frost","progress":2,"isBuy":true,"viewAds":1,"isSelect":false}]})"));
}

TEST_F(SaveFile, WeReadOpenSslsAndMigrateAnOlderVersion) {
    // Version 0.9 differs from the running one, so the save is migrated, which turns the sound
    // back on although the file says false. The unknown key "later" is passed over, and 25e2 is
    // read as 2500.
    SaveSystem& saves = StartFrom(EncryptedByOpenSsl(
        R"({"nameSave":"0.9","level":7,"isSound":false,"later":1,"parameters":[{"id":"money","value":25e2}]})"));
    EXPECT_EQ(saves.save.level, 7);
    EXPECT_EQ(saves.GetOrAddNumber("money", 0), 2500);
    EXPECT_FALSE(saves.save.isHaptic) << "a missing key is zero, not the new player's default";
    EXPECT_TRUE(saves.save.isSound);

    saves.save.isSound = false;
    saves.SaveJson();
    EXPECT_FALSE(Restart().save.isSound) << "the same version is not migrated again";
}

TEST_F(SaveFile, TheNextRunGetsEverythingBackInOrder) {
    SaveSystem& first = Restart();
    EXPECT_TRUE(first.isFirstPlay);
    EXPECT_EQ(first.save.prevTimeGame, first.currentTimeData);
    EXPECT_EQ(first.currentTimeData.day, 14);
    world.Run(2);
    // Storing "zebra" again updates its entry in place, so two entries remain, in the order of
    // their first use. The sum 0.1 + 0.2 is not exactly 0.3 as a double, so any rounding on the
    // way to the file would show.
    for (const char* id : {"zebra", "apple", "zebra"}) first.StoreNumber(id, 0.1 + 0.2);
    const SaveData written = first.save;

    world.surroundings.startDate += 3600;
    const SaveSystem& second = Restart();
    EXPECT_FALSE(second.isFirstPlay);
    EXPECT_EQ(second.save.prevTimeGame, written.currentTimeGame);
    // The second launch is set 3600 seconds after the first, which had run for 2 seconds when it
    // last saved, leaving 3598.
    EXPECT_NEAR(second.currentTimeData.time - second.save.prevTimeGame.time, 3598, 0.1);
    EXPECT_THAT(second.save.parameters,
                testing::ElementsAre(SaveParameterData{"zebra", 0.1 + 0.2}, SaveParameterData{"apple", 0.1 + 0.2}));
}

TEST_F(SaveFile, OnlyAStampOfMoreThanTenSecondsIsAPreviousRun) {
    struct Case {
        double stamp;
        bool isFirstPlay, isPreviousRun;
    };
    // Both limits are strict: 9.5 is a first play, 10.5 is a previous run, and exactly 10 is
    // neither.
    for (const Case& at : {Case{9.5, true, false}, {10, false, false}, {10.5, false, true}}) {
        const SaveSystem& saves =
            StartFrom(EncryptedByOpenSsl(Concat(R"({"currentTimeGame":{"day":3,"time":)", at.stamp, "}}")));
        EXPECT_EQ(saves.isFirstPlay, at.isFirstPlay) << at.stamp;
        // Without a previous run, the previous time is set to the current one, so no absence is
        // measured.
        const TimeDataPair previous = at.isPreviousRun ? TimeDataPair{3, at.stamp} : saves.currentTimeData;
        EXPECT_EQ(saves.save.prevTimeGame, previous) << at.stamp;
    }
}

TEST_F(SaveFile, EachDamagedFileIsKeptAndTheGameStartsAfresh) {
    const std::string good = EncryptedByOpenSsl(R"({"level":7,"parameters":[{"id":"money","value":5}]})");
    // The two cuts fail at different stages: 64 Base64 characters give 48 bytes, which is six
    // whole DES blocks with the end missing, while 60 give 45 bytes, which is no multiple of
    // eight. The last two entries are well-formed JSON that breaks the rule of one entry per id.
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"empty", ""},
        {"cut short", good.substr(0, 64)},
        {"cut inside a block", good.substr(0, 60)},
        {"not Base64", "*** not a save ***"},
        {"wrong key", EncryptedByOpenSsl(R"({"level":7})", " -K 0123456789abcdef")},
        {"not JSON", EncryptedByOpenSsl("level: 7")},
        {"not an object", EncryptedByOpenSsl("[7]")},
        {"wrong type", EncryptedByOpenSsl(R"({"level":"seven"})")},
        {"wrong type in a list", EncryptedByOpenSsl(R"({"level":7,"parameters":[{"id":"a","value":null}]})")},
        {"repeated number", EncryptedByOpenSsl(R"({"level":7,"parameters":[{"id":"a"},{"id":"a"}]})")},
        {"repeated item", EncryptedByOpenSsl(R"({"level":7,"parametersShop":[{"id":"a"},{"id":"a"}]})")},
    };
    for (const auto& [fault, bytes] : damaged) {
        SCOPED_TRACE(fault);
        SaveSystem& saves = StartFrom(bytes);
        EXPECT_EQ(saves.save.level, 1);
        EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::HasSubstr("It is kept as")));
        EXPECT_THAT(saves.TakeNotices(),
                    testing::ElementsAre(
                        testing::AllOf(testing::Field(&SaveNotice::type, TypeSaveNotice::SetAside),
                                       testing::Field(&SaveNotice::text, testing::HasSubstr("Save.save.damaged-")))));
        // The fresh save must be usable at once, and the next start must read it rather than set
        // it aside again.
        saves.StoreNumber("money", 3);
        EXPECT_EQ(Restart().GetOrAddNumber("money", 0), 3);
    }
    // The copies are numbered from 1 in the order of the cases and hold the damaged bytes
    // unchanged. No later copy may overwrite an earlier one.
    for (size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(ReadWholeFile(Concat(path, ".damaged-", i + 1)), damaged[i].second) << damaged[i].first;
    }
}

TEST_F(SaveFile, ASaveThatCannotBeOpenedNowIsLeftWholeAndNothingIsSavedUntilTheNextStart) {
    const std::string good = EncryptedByOpenSsl(R"({"level":7,"parameters":[{"id":"money","value":5}]})");
    const fs::path folder = fs::path(path).parent_path();
    struct Case {
        const char* cause;
        std::function<void()> arrange;
        const char* told;
    };
    const std::vector<Case> cases = {
        {"a disk that fails once", [] { FailFileStep(FileStep::Open, std::errc::io_error); }, "could not read"},
        {"a disk that fails midway", [] { FailFileStep(FileStep::Read, std::errc::io_error); }, "could not read"},
        {"a file the player may not read", [] { FailFileStep(FileStep::Open, std::errc::permission_denied); },
         "not allowed"},
        {"another owner's file, shut",
         [&] {
             // The player owns the folder, and may move what is in it.
             ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
             fs::permissions(path, fs::perms::none);
         },
         "not allowed"},
    };
    // Nobody needs search permission on the data folder to reach the save folder inside it.
    fs::permissions(folder.parent_path(), fs::perms::others_exec, fs::perm_options::add);
    for (const Case& at : cases) {
        SCOPED_TRACE(at.cause);
        ASSERT_FALSE(ReplaceFile(path, good));
        world.Restart();
        // Spawned without StartSaveSystem, because the first step, which reads the file, has to
        // run as nobody with the failure already arranged.
        auto& saves = world.Spawn<SaveSystem>("extends: templates/core/save_system");
        at.arrange();
        AsNobody([&] {
            world.Step();
            // This store must not reach the disk: after a failed read, writing would replace a
            // good save with a new player's record.
            saves.StoreNumber("money", 1);
        });
        // A failure still armed would strike the test's own read of the file or the next start.
        ClearFileFailures();

        EXPECT_EQ(saves.save.level, 1) << "play goes on from the new player's record";
        EXPECT_FALSE(saves.IsSaving());
        EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::HasSubstr(path)));
        EXPECT_THAT(saves.TakeNotices(),
                    testing::ElementsAre(testing::AllOf(
                        testing::Field(&SaveNotice::type, TypeSaveNotice::CannotRead),
                        testing::Field(&SaveNotice::text,
                                       testing::AllOf(testing::HasSubstr(at.told), testing::HasSubstr(path))))));
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(ReadWholeFile(path), good);
        EXPECT_FALSE(fs::exists(path + ".damaged-1"));
        EXPECT_EQ(Restart().save.level, 7) << "the next start reads it";
    }
}

TEST_F(SaveFile, ThePlayerIsToldOnceWhenSavingStopsAndOnceWhenItWorksAgain) {
    const fs::path folder = fs::path(path).parent_path();
    const auto open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                      fs::perms::others_exec;
    struct Case {
        const char* cause;
        // The first brings the trouble about and the second takes it away, both with the rights of
        // the user running the tests.
        std::function<void()> arrange, mend;
        const char* told;
    };
    const std::vector<Case> cases = {
        {"a read-only folder", [&] { fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove); },
         [&] { fs::permissions(folder, open); }, "not allowed"},
        {"an unsearchable folder", [&] { fs::permissions(folder, fs::perms::owner_exec, fs::perm_options::remove); },
         [&] { fs::permissions(folder, open); }, "not allowed"},
        {"a file where the folder goes",
         [&] {
             fs::remove_all(folder);
             ASSERT_FALSE(ReplaceFile(folder, "in the way"));
         },
         [&] { fs::remove(folder); }, "in the way"},
        {"a full disk", [] { FailFileStep(FileStep::Write, std::errc::no_space_on_device, 100); },
         [] { ClearFileFailures(); }, "full"},
    };
    fs::permissions(folder.parent_path().parent_path(), fs::perms::others_exec, fs::perm_options::add);
    // When the blocking file is removed there is no save folder left, so nobody must be allowed to
    // create one here.
    fs::permissions(folder.parent_path(), fs::perms::all);
    for (const Case& at : cases) {
        SCOPED_TRACE(at.cause);
        // Each case begins with a new folder and a new save, free of the last case's owner and
        // permissions.
        fs::remove_all(folder);
        SaveSystem& saves = Restart();
        // The folder is handed over only after the restart has created it. As its owner, nobody is
        // bound by the owner bits that the cases take away.
        ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
        EXPECT_THAT(saves.TakeNotices(), testing::IsEmpty());

        at.arrange();
        AsNobody([&] {
            saves.StoreNumber("money", 1);
            saves.StoreNumber("money", 2);
        });
        EXPECT_THAT(saves.TakeNotices(),
                    testing::ElementsAre(testing::AllOf(
                        testing::Field(&SaveNotice::type, TypeSaveNotice::CannotWrite),
                        testing::Field(&SaveNotice::text, testing::AllOf(testing::HasSubstr(at.told),
                                                                         testing::HasSubstr(folder.string()))))));
        // Both failed writes are logged as errors, although the player is told only once.
        EXPECT_EQ(world.TakeErrors().size(), 2u);

        at.mend();
        AsNobody([&] { saves.StoreNumber("money", 3); });
        EXPECT_THAT(saves.TakeNotices(),
                    testing::ElementsAre(testing::Field(&SaveNotice::type, TypeSaveNotice::WritingAgain)));
        EXPECT_EQ(Restart().GetOrAddNumber("money", 0), 3);
    }
}

TEST_F(SaveFile, AFailedWriteLeavesTheOldFileAndALaterOneCatchesUp) {
    Restart().StoreNumber("money", 5);
    // New content first goes to a file with the suffix ".tmp", so a directory of that name blocks
    // the write before the real save is touched.
    const auto before = ReadWholeFile(path);
    // Unlike a read-only folder, this stops a privileged user too.
    fs::create_directory(path + ".tmp");

    SaveSystem& saves = Restart();
    saves.StoreNumber("money", 6);
    // The restart writes in its first frame and fails as well, so the message is looked for among
    // the errors rather than counted.
    EXPECT_THAT(world.TakeErrors(), testing::Contains(testing::HasSubstr("Could not write")));
    EXPECT_EQ(saves.GetOrAddNumber("money", 0), 6);
    EXPECT_EQ(ReadWholeFile(path), before);

    fs::remove(path + ".tmp");
    // No value has changed since the failed write, yet this call must still write the 6 that was
    // kept in memory.
    saves.SaveJson();
    EXPECT_EQ(Restart().GetOrAddNumber("money", 0), 6);
}

TEST_F(SaveFile, ADamagedFileInAReadOnlyFolderIsNotLostWhenTheFolderOpensAgain) {
    ASSERT_FALSE(ReplaceFile(path, "damaged"));
    const fs::path folder = fs::path(path).parent_path();
    const auto writing = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(folder.parent_path(), fs::perms::others_exec, fs::perm_options::add);
    // Without write permission on the folder the damaged file cannot be renamed, so it stays under
    // its own name.
    fs::permissions(folder, writing, fs::perm_options::remove);

    auto& saves = world.Spawn<SaveSystem>("extends: templates/core/save_system");
    AsNobody([&] { world.Step(); });
    EXPECT_EQ(saves.save.level, 1);
    EXPECT_EQ(ReadWholeFile(path), "damaged");

    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    // The damaged file has to be moved aside before this write, or the new save would replace the
    // only copy.
    saves.SaveJson();
    EXPECT_EQ(ReadWholeFile(path + ".damaged-1"), "damaged");
    EXPECT_FALSE(world.TakeErrors().empty());
}

TEST_F(SaveFile, AWriterKilledAtAnyMomentLeavesAWholeSave) {
    SaveSystem& saves = Restart();
    // The fillers make each write longer, which gives the kill more chance to land in the middle
    // of one. With "count" the save has 201 entries, the number checked after each round.
    for (int i = 0; i < 200; ++i) saves.parameters.Put({Concat("filler", i), 0});
    saves.StoreNumber("count", 0);

    Random random(7);
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // One write is finished before the timer is armed, so the final check finds a number
            // above zero however early the kill comes.
            saves.StoreNumber("count", 1);
            sigevent death{};
            death.sigev_notify = SIGEV_SIGNAL;
            death.sigev_signo = SIGKILL;
            timer_t timer{};
            // The kill comes 1 to 6 milliseconds after the timer is set. The timer is created in
            // the child because a fork does not inherit timers.
            const itimerspec delay{.it_value = {.tv_nsec = random.Range(1'000'000, 6'000'000)}};
            // If the timer fails, _exit ends the child without running the parent's test teardown,
            // and the parent notices that no signal ended it.
            if (timer_create(CLOCK_MONOTONIC, &death, &timer) || timer_settime(timer, 0, &delay, nullptr)) _exit(1);
            for (double count = 2;; ++count) saves.StoreNumber("count", count);
        }
        // The child drew its delay from its own copy of the generator. The parent must draw as
        // well, or every round would use the same delay.
        random.Next();
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        // A missing file or a failed decryption becomes empty text, which does not parse, so every
        // kind of damage ends in the assertion below.
        const auto left = SaveFromJson(saves.decrypt(ReadWholeFile(path).value_or("")).value_or(""));
        ASSERT_TRUE(left) << "round " << round;
        EXPECT_EQ(left->parameters.size(), 201u);
    }
    EXPECT_GT(Restart().GetOrAddNumber("count", 0), 0) << "no writer ever finished a write";
}

TEST_F(SaveFile, ANumberThatIsNotFiniteIsNeverStored) {
    SaveSystem& saves = Restart();
    saves.StoreNumber("money", 5);
    saves.StoreNumber("money", NAN);
    saves.StoreNumber("new", INFINITY);
    EXPECT_EQ(world.TakeErrors().size(), 2u);
    EXPECT_THAT(Restart().save.parameters, testing::ElementsAre(SaveParameterData{"money", 5}));
}

TEST_F(SaveFile, ASecondSaveSystemLeavesWithoutTouchingTheFile) {
    const SaveSystem& first = Restart();
    // The log is compared before and after, so even an access that left the file unchanged would
    // be noticed.
    const int accesses = world.Logged(" Logic.");
    const Ref<Node> second = &world.Spawn("extends: templates/core/save_system");
    world.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(SaveSystem::ins, &first);
    EXPECT_EQ(world.Logged(" Logic."), accesses);
}

TEST_F(SaveFile, ParametersOfOneIdShareTheStoredNumber) {
    Restart();
    auto& first = world.Spawn<Parameter>("Parameter: {id: gems, startValues: [10]}");
    auto& second = world.Spawn<Parameter>("Parameter: {id: gems, startValues: [99]}");
    const int writes = world.Logged("Logic.SaveJson");
    // Nothing is stored yet, so the first parameter stores its start value of 10. The second finds
    // that number and ignores its own 99, which leaves one write in all.
    EXPECT_EQ(first.GetSave(), 10);
    EXPECT_EQ(second.GetSave(), 10);
    EXPECT_EQ(world.Logged("Logic.SaveJson"), writes + 1);

    second.SetSave(4);
    // Changing the field alone does not store anything, and GetSave goes back to the stored 4.
    first.value = 77;
    EXPECT_EQ(first.GetSave(), 4);
}

}  // namespace
}  // namespace vf
