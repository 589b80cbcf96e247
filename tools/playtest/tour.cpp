#include "playtest/tour.h"

#include <cstdio>
#include <iostream>

#include "harness/screen_referee.h"
#include "harness/staged_level.h"
#include "harness/state_hash.h"
#include "playtest/commands.h"

namespace vf::playtest {
namespace {

struct PlannedStop {
    std::string_view name;
    void (*visit)(Stop&);
    bool needsDebug = false;
};

constexpr PlannedStop kStops[] = {
    {"fight", TourFirstFight},       {"menu", TourMenu},
    {"debug", TourDebugTools, true}, {"places", TourPlaces},
    {"arenas", TourTrainingScene},   {"weapons", TourWeapons},
    {"rivals", TourRivals},          {"bosses", TourBosses},
    {"grunts", TourGrunts},          {"tutorials", TourTutorials},
    {"rewards", TourRewards},        {"modes", TourModes},
    {"areas", TourTrainingAreas},    {"saves", TourSaveNotices},
};

/// Every fault that the screen referee saw on the screens of the tour, with the screen's name and size.
class ScreenFaults {
public:
    void Watch(HeadlessGame& game, std::string_view stop) {
        game.onShot = [this, &game](const std::string& screen) {
            // These show a training level's finish from afar, to see that its sign clears the joystick and the bars.
            const bool judgeWorld = screen.starts_with("training_finish");
            Note(game, screen, ScreenReferee::Inspect(game.world(), judgeWorld));
            lastScreen_ = screen;
        };
        lastScreen_ = Concat("the start of ", stop);
        game.watchFrame = [this, &game] {
            if (Time::Frame() % kFramesBetweenLooks == 0) {
                Note(game, Concat("after ", lastScreen_), ScreenReferee::InspectMoving(game.world()));
            }
        };
    }

    void Judge() const {
        if (faults_.empty()) return;
        for (const std::string& fault : faults_) std::cerr << fault << '\n';
        throw PlayFailure(Concat(faults_.size(), " faults on the screens"));
    }

private:
    static constexpr uint64_t kFramesBetweenLooks = 3;

    void Note(const HeadlessGame& game, const std::string& screen, const std::vector<ScreenReferee::Finding>& found) {
        const Vec2 size = game.world().ScreenSize();
        for (const ScreenReferee::Finding& finding : found) {
            std::string fault = Concat(screen, " at ", size.x, 'x', size.y, ": ", finding.Describe());
            // A moving fault lasts many frames; once is enough to hear of it.
            if (std::ranges::find(faults_, fault) == faults_.end()) faults_.push_back(std::move(fault));
        }
    }

    std::vector<std::string> faults_;
    std::string lastScreen_;
};

}  // namespace

HeadlessGame::Options Stop::WithStage(HeadlessGame::Options options) {
    options.prepare = [this, earlier = options.prepare](World& world) {
        if (earlier) earlier(world);
        if (!stagedLevel_.empty()) WithOnlyLevel(stagedLevel_).prepare(world);
    };
    return options;
}

void Stop::Stage(const std::string& levelYaml) {
    stagedLevel_ = levelYaml;
    campaign.SkipToLevel(1);
}

uint64_t RunTour(const Options& options) {
    std::optional<uint64_t> hash;
    ScreenFaults faults;
    for (const PlannedStop& planned : kStops) {
        if (!options.only.empty() && options.only != planned.name) continue;
        std::puts(std::string(planned.name).c_str());
        HeadlessGame::Options gameOptions = options.game;
        gameOptions.debug = planned.needsDebug;
        // Each stop starts a new game, and would find the progress of the stops before it in a shared folder.
        if (!gameOptions.dataFolder.empty()) gameOptions.dataFolder = Concat(gameOptions.dataFolder, '/', planned.name);
        Stop stop(gameOptions);
        faults.Watch(stop.game, planned.name);
        planned.visit(stop);
        hash = hash.value_or(0) ^ StateHash(stop.game.world());
    }
    if (!hash) throw PlayFailure(Concat("the tour has no stop named ", options.only));
    faults.Judge();
    return *hash;
}

}  // namespace vf::playtest
