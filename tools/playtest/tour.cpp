#include "playtest/tour.h"

#include <cstdio>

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
    for (const PlannedStop& planned : kStops) {
        if (!options.only.empty() && options.only != planned.name) continue;
        std::puts(std::string(planned.name).c_str());
        HeadlessGame::Options gameOptions = options.game;
        gameOptions.debug = planned.needsDebug;
        Stop stop(gameOptions);
        planned.visit(stop);
        hash = hash.value_or(0) ^ StateHash(stop.game.world());
    }
    if (!hash) throw PlayFailure(Concat("the tour has no stop named ", options.only));
    return *hash;
}

}  // namespace vf::playtest
