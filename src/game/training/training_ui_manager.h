#pragma once

#include "game/scene/scene_ui_manager.h"

namespace vf {

class AddCurrencyUnitUI;
class Currency;
class TaskInfo;
class TrainingLevelMissionOld;

/// The training scene's interface, with the wallets of training's own three currencies.
class TrainingUIManager : public SceneUIManager {
    VF_TYPE(TrainingUIManager, SceneUIManager)
public:
    static inline Ref<TrainingUIManager> ins;

    Ref<Currency> dolarMS;                   ///< Cash, a reward of the shrine.
    Ref<Currency> crystalMS;                 ///< Gems, made by the exchanger.
    Ref<Currency> crystalShardsMS;           ///< Shards, dropped by enemies.
    Ref<AddCurrencyUnitUI> currencyMoneyUI;  ///< For data that wants a reward panel on the completed screen.
    Ref<TrainingLevelMissionOld> levelMission;
    Ref<TaskInfo> taskInfo;

    void MainMenu() { Show(Screen::Menu); }
    void Game() { Show(Screen::Fight); }
    void EndLevelCompleted();
    void EndLevelFailed() { Show(Screen::End); }

    using SceneUIManager::IsActiveLockAction;
    /// Only covers the screen against touches: the lock never reads as set.
    void IsActiveLockAction(bool isLocked) override { lockActionGo->SetActive(isLocked); }

private:
    void Created() override;
    void Show(Screen screen) const;
};

}  // namespace vf
