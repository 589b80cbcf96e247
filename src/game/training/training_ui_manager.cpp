/*
 * Switches the training interface between menu, fight and end screens. Each switch goes through
 * Show, which sets the wallet panels alike for all three and tells the header and the scene-change
 * button whether this is the end screen. Show needs TrainingGameLogic::ins to be set.
 */
#include "game/training/training_ui_manager.h"

#include "core/wallet/currency.h"
#include "engine/data/describe.h"
#include "game/missions/training_level_mission_old.h"
#include "game/scene/game_scene_changer.h"
#include "game/training/guide/task_info.h"
#include "game/training/training_game_logic.h"
#include "ui/rewards/add_currency_unit_ui.h"
#include "ui/screens/header_panel.h"

namespace vf {

VF_DESCRIBE(TrainingUIManager) {
    VF_FIELDS(dolarMS, crystalMS, crystalShardsMS, currencyMoneyUI, levelMission, taskInfo);
    VF_OPERATIONS(MainMenu, Game, EndLevelCompleted, EndLevelFailed);
}

void TrainingUIManager::Created() {
    SceneUIManager::Created();
    ins = this;
}

void TrainingUIManager::EndLevelCompleted() {
    // Listeners run before the end screen appears, and only here: EndLevelFailed does not call
    // them.
    onEndAction.Invoke();
    Show(Screen::End);
}

void TrainingUIManager::Show(Screen screen) const {
    SwitchTo(screen);
    dolarMS->ActivePanel(true);
    crystalMS->ActivePanel(false);
    crystalShardsMS->ActivePanel(true);
    levelPanel->GamePanel(screen != Screen::End);
    TrainingGameLogic::ins->coreGameScene->isActiveButton(screen != Screen::End);
}

}  // namespace vf
