#pragma once

#include <gtest/gtest.h>

#include "combat/fighters/training_player.h"
#include "core/context/game_scene_manager.h"
#include "core/wallet/currency.h"
#include "game/training/areas/buy_interactive_area_item.h"
#include "game/training/areas/choise_of_desire.h"
#include "game/training/areas/currency_exchanger.h"
#include "game/training/training_game_logic.h"
#include "game/training/training_ui_manager.h"
#include "harness/training_yard.h"

namespace vf {

/// The ways in which a level can vanish under whatever is going on in it.
enum class Ending { NewLevel, NewScene, Quit };

inline std::string EndingName(const testing::TestParamInfo<Ending>& info) {
    constexpr std::array kNames{"NewLevel", "NewScene", "Quit"};
    return kNames.at(static_cast<size_t>(info.param));
}

inline const auto kEveryEnding = testing::Values(Ending::NewLevel, Ending::NewScene, Ending::Quit);

/// The real game in the training yard, with a fighter that the test puts where it wants it.
class YardTest : public testing::Test {
protected:
    using Yard = TrainingYard;

    void Open(const std::string& overrides = "") { yard.emplace(game, overrides); }

    /// Runs just long enough for the triggers to notice.
    void StandAt(std::string_view place) {
        Yard::Player().SetPosition(Yard::Place(place).Position() * Vec3(1, 0, 1));
        game.Run(0.05f);
    }
    void StepAside() { StandAt("Start"); }

    /// Afterwards the yard is there again, newly built.
    void End(Ending ending) {
        if (ending == Ending::NewLevel) TrainingGameLogic::ins->GenerationLevel();
        if (ending == Ending::NewScene) GameSceneManager::OpenScene(GameSceneManager::CurrentId());
        if (ending == Ending::Quit) yard->Restart();
        game.Run(0.2f);
    }

    static BuyInteractiveAreaItem& ShrinePad() { return *Yard::Shrine().buyInteractive; }
    static bool IsLocked() { return TrainingUIManager::ins->lockActionGo->IsActive(); }

    HeadlessGame game;
    std::optional<TrainingYard> yard;
};

class YardEndingTest : public YardTest, public testing::WithParamInterface<Ending> {};

}  // namespace vf
