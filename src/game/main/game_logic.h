#pragma once

#include "game/scene/scene_controller.h"

namespace vf {

class BlastBullet;
class IdleParameterDataUpgradeManager;
class GameSceneChanger;
class Level;
class LevelManager;
class Player;
class ProgressBar;
class ShopManager;
class SpecialLevelManager;
class SuperModeManager;
class Texture;
class WelcomeBackManager;

namespace Vantor {
class RateUsManager;
}

/// Runs the main scene from menu to fight to end screen to the next level. It has no work of its own per frame: the
/// player's fighter, the level and the interface call it.
class GameLogic : public SceneController {
    VF_TYPE(GameLogic, SceneController)
public:
    static inline Ref<GameLogic> ins;

    Ref<LevelManager> levelManager;
    Ref<ProgressBar> progressBar;
    Ref<WelcomeBackManager> welcomeBackManager;
    Ref<SuperModeManager> superModeManager;
    Ref<SpecialLevelManager> megaFightManager;
    Ref<ShopManager> characterShopManager;
    Ref<IdleParameterDataUpgradeManager> characterUpgradeParameterManager;
    Ref<GameSceneChanger> trainingGameScene;
    Ref<Texture> bossSp;     ///< Marks a boss on the progress bar.
    Ref<Player> prevPlayer;  ///< The template of the player's fighter; the shop replaces it.
    /// Templates of the energy balls. The AI plans its shots with the first, so there must be one.
    std::vector<Ref<BlastBullet>> blastBullets;

    bool isLevelToVisibleMenuItem = false;  ///< Hides `menuItemssGo` before the level `levelToVisibleMenuItems`.
    int levelToVisibleMenuItems = 0;
    std::vector<Ref<Node>> menuItemssGo;

    int incomeLevel = 0;     ///< Money for a level.
    int incomeBoss = 0;      ///< Money for a level with a boss.
    std::string rateUsPath;  ///< Template of the popup that asks for a rating.

    Ref<vf::Level> gameLevel;
    Ref<Player> gamePlayer;
    Ref<Vantor::RateUsManager> currentRateUs;
    int prevShowRateUs = 0;   ///< The level at which a rating was last asked for, or at which this scene began.
    bool isContinue = false;  ///< The player has been revived in this level.

    /// The saved level number, from 1.
    int Level() const;
    /// Also writes the header and the save file.
    void Level(int level);

    void Initialize() override;
    void GenerationLevel() override;
    void CreateLevel();
    void CreatePlayer() { SetPlayer(prevPlayer); }
    /// Replaces the fighter with a copy of this template. Before the first level it only notes the template.
    void SetPlayer(Player* original);
    void SetPlayer(const Node* original);
    /// Has the fighter read its stats again.
    void InitializePlayerParameters();
    void AddMoney(float value);

    void StartLevel() override;
    void EndLevel() override;
    /// Wins the running fight. A fight that has ended keeps its result.
    void Complete();
    /// Loses at once.
    void Failed();
    /// What the header calls the current level.
    std::string LevelTitle() const;
    /// The money that the current level pays.
    int LevelReward() const;
    /// Shows the completed or the failed screen.
    void EndGameAction();
    /// Makes the retry offer, which leads to the failed screen if it is declined.
    void EndGamePopUpTAS();
    /// Asks for a rating if that is due, and runs `callback` afterwards in any case.
    void ShowRateUs(std::function<void()> callback);
    /// Revives the player at the spawn point. The enemies keep their wounds.
    virtual void Continue();
    void NextGameEvent() override;

    Node* GetPlayerTransform() const override;
    int GetLevel() const override { return Level(); }

private:
    void Created() override;
    Arena* CurrentArena() const override;
    void ArrivedThroughLoadingScreen() override;

    // The menu.
    void ApplySettings() const;
    void OpenDuePopUp() const;
    vf::Level* ChooseLevel() const;
    /// A tutorial or the special level, which stand outside the numbered ones.
    bool IsSideLevel() const;
    void ShowGroupProgress() const;
    void FrameMenu() const;
    void ShowUnlockedMenuItems() const;
    void ConnectPlayerToHud() const;
    void ConnectPlayerToHint() const;
    Node* PlayerCameraTarget() const;

    // The fight.
    void FrameFight() const;
    void ShowResult() const;
    void RecordResult() const;
    void LingerOn(Node* target) const;
    bool IsRatingDue() const;
    int LevelAfterWin() const;
    void LeaveFinishedSpecialLevel() const;
    void TrackLevelStart() const;
    void TrackLevelEnd() const;
    void TrackSpecialLevel(std::string_view eventPrefix) const;
};

}  // namespace vf
