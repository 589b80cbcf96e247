/*
 * Stages a small training level from text documents and opens the training scene on it. Open runs
 * from the constructor and again from Restart, so the documents, the saved guide progress and the
 * scene are set up anew each time. The accessors look up the live level and interface on each
 * call, so a reference taken before Restart must not be used after it.
 */
#include "harness/training_yard.h"

#include "combat/fighters/training_player.h"
#include "core/context/game_scene_manager.h"
#include "core/input/joy_input.h"
#include "core/save/save_system.h"
#include "core/wallet/currency.h"
#include "engine/scene/asset_store.h"
#include "game/main/game_logic.h"
#include "game/training/areas/choise_of_desire.h"
#include "game/training/areas/currency_exchanger.h"
#include "game/training/levels/training_level.h"
#include "game/training/pickups/add_item_booster_unit.h"
#include "game/training/training_game_logic.h"
#include "game/training/training_ui_manager.h"

namespace vf {
namespace {

constexpr int kTrainingScene = 3;
constexpr int kGuideFinished = 6;

// The name Booster appears three times, as the child, as the path in addItemUnits and in
// BoosterPickup(), and all three must agree.
constexpr const char* kYard = R"(
extends: levels/training/_level
TrainingLevel: {addItemUnits: [/Booster]}
children:
  Ground: {extends: templates/training/grounds/meadow}
  Finish: {position: [3, 0, 4]}
  Exchanger: {extends: templates/training/areas/exchanger, position: [-4, 0, 3.5]}
  Booster: {extends: templates/training/boosters/damage, position: [3, 0, 0]}
)";

// One group with a single level, the staged one that Open puts together.
constexpr const char* kCourse = R"(
TrainingLevelManager: {levelParent: ., levelGroups: [.]}
TrainingLevelGroup: {levelDatas: [{path: levels/training/staged}]}
)";

}  // namespace

void TrainingYard::Open() {
    Documents& files = game_.world().Assets().Files();
    files.Add("levels/training/yard", kYard);
    // Lays the caller's entries over the yard: "Exchanger: {position: [0, 0, 2]}" becomes
    // "children: {Exchanger: {position: [0, 0, 2]}}". The text goes in as it is, so it must be
    // valid inside braces.
    files.Add("levels/training/staged", Concat("extends: levels/training/yard\nchildren: {", overrides_, "}"));
    files.Add("templates/training/course", kCourse);

    game_.Await("the main scene", [] { return GameLogic::ins && GameLogic::ins->gameLevel; });
    game_.Run(2);
    // Stored before the scene opens, so that the training logic finds the guide finished when it
    // starts.
    SaveSystem::ins->StoreNumber("training_tutorial", 1);
    SaveSystem::ins->StoreNumber("training_guide", kGuideFinished);
    GameSceneManager::OpenScene(kTrainingScene);
    game_.Await("the training scene", [] { return TrainingGameLogic::ins && TrainingGameLogic::ins->gamePlayer; });
    game_.Run(0.5f);
}

void TrainingYard::Restart() {
    game_.Restart();
    Open();
}

// Steers by hand and not through TrainingPilot, whose Stand would answer the offer. The direction
// is worked out once, at the start, so the way to the booster must be straight and clear.
void TrainingYard::WalkIntoOffer() {
    const Vec3 way = Place("Booster").Position() - Player().node().Position();
    const Vec2 stick = game_.world().ScreenSize() / 2.0f;
    game_.Press(stick);
    game_.Step();
    game_.MoveTo(stick + Normalized(Vec2{way.x, way.z}) * Player().joyInput->GetMaxLenghtInput());
    game_.Await(
        "the booster's offer", [this] { return game_.FindActive("timed_offer"); }, 5);
    game_.Lift();
}

Node& TrainingYard::Place(std::string_view path) {
    return *Ref<Node>(TrainingGameLogic::ins->gameLevel->node().Find(path));
}

// The yard's own text places no Shrine, so the node has to come from the level it extends or from
// the overrides.
ChoiseOfDesire& TrainingYard::Shrine() { return *Place("Shrine").Get<ChoiseOfDesire>(); }

CurrencyExchanger& TrainingYard::Exchanger() { return *Place("Exchanger").Get<CurrencyExchanger>(); }

AddItemBoosterUnit& TrainingYard::BoosterPickup() { return *Place("Booster").Get<AddItemBoosterUnit>(); }

TrainingPlayer& TrainingYard::Player() { return *TrainingGameLogic::ins->gamePlayer; }

Currency& TrainingYard::Shards() { return *TrainingUIManager::ins->crystalShardsMS; }

Currency& TrainingYard::Gems() { return *TrainingUIManager::ins->crystalMS; }

Currency& TrainingYard::Cash() { return *TrainingUIManager::ins->dolarMS; }

}  // namespace vf
