#pragma once

#include "core/studio/ranges.h"
#include "game/scene/scene_controller.h"

namespace vf {

class BoosterManager;
class Currency3DUnit;
class GameSceneChanger;
class IdleParameterDataUpgradeManager;
class Parameter;
class ShopParameterData;
class TrainingLevel;
class TrainingLevelManager;
class TrainingPlayer;
class TrainingTutorialManager;

/// Runs the training scene: builds the arena and the fighter, connects the arena's walk-in areas to the interface,
/// and scatters the shards of beaten enemies. A level is won at its finish area and lost when the fighter dies.
class TrainingGameLogic : public SceneController {
    VF_TYPE(TrainingGameLogic, SceneController)
public:
    static inline Ref<TrainingGameLogic> ins;

    Ref<GameSceneChanger> coreGameScene;  ///< The way back to the main scene.
    Ref<TrainingLevelManager> levelManager;
    Ref<TrainingTutorialManager> trainingTutorialManager;
    Ref<IdleParameterDataUpgradeManager> characterUpgradeParameterManager;
    Ref<BoosterManager> boosterManager;
    Ref<Parameter> levelP;        ///< Training counts its levels apart from the campaign.
    std::string levelText;        ///< The header; {0} is the level.
    Ref<Node> buttonNextLevelGo;  ///< Shown while the fighter stands in the finish area.

    std::string characterPathText;      ///< Path of a skin's training fighter; {0} is the skin's `itemPath`.
    Ref<TrainingPlayer> playerDefault;  ///< For a skin that has none.
    std::vector<Ref<ShopParameterData>> charactersData;

    // The pack of shards that an enemy drops.
    Ref<Currency3DUnit> currency3DUnit;
    Vec3 coinOffset;                           ///< Metres from where the enemy fell.
    Vantor::IntRange directionCoinAngleRange;  ///< Degrees about each axis by which a throw leans from upright.
    Vantor::IntRange countCoinRange;
    Vantor::FloatRange forceCoinRange;      ///< Newtons, for one physics step.
    Vantor::FloatRange coinOffestPosition;  ///< x and z of the direction in which a coin starts 1 m from the middle.
    float timeDelayCreateCoin = 0;          ///< Game seconds between two coins.

    Ref<TrainingLevel> gameLevel;
    Ref<TrainingPlayer> gamePlayer;
    Ref<TrainingPlayer> prevPlayer;  ///< The template of `gamePlayer`.

    /// The saved number of the training level.
    int Level() const;
    /// Also writes the header and the save file.
    void Level(int level);

    void Initialize() override;
    void GenerationLevel() override;
    void CreateLevel();
    void CreatePlayer() { SetPlayer(prevPlayer ? prevPlayer.get() : GetPlayer()); }
    /// The template of the selected skin's training fighter.
    TrainingPlayer* GetPlayer() const;
    /// Replaces the fighter with a copy of this template. Before the first level it only notes the template.
    void SetPlayer(TrainingPlayer* original);
    void SetPlayer(const Node* original);
    /// Has the fighter read its stats again.
    void InitializePlayerParameters();
    /// Adds shards.
    void AddMoney(float value);

    void StartLevel() override;
    /// Goes on with a lost level, with a new fighter at the spawn point.
    void Continue();
    void ActiveButtonNextLevel(bool isActive) { buttonNextLevelGo->SetActive(isActive); }
    void ClickButtonNextLevel();
    void EndLevel() override;
    void EndGameAction();
    void NextGameEvent() override;

    void CreateCoinPack(Vec3 position);
    /// Takes a pickup worth `amount` shards from the pool. Touched, it flies to the fighter.
    Currency3DUnit& DropShards(const Ref<Currency3DUnit>& original, Vec3 position, int amount) const;

    // For tuning.
    void ClickNextLevel();
    void ClickPrevLevel();
    void ClickRandomSky();

    Node* GetPlayerTransform() const override;
    int GetLevel() const override { return Level(); }

private:
    void Created() override;
    Arena* CurrentArena() const override;
    void ArrivedThroughLoadingScreen() override;

    void BuildLevel();
    void ConnectAreas();
    void ConnectPlayerToHud() const;
    void ConnectPlayerToRecovery() const;
    void ConnectJoystick();
    void JumpToLevel(int level);
    void Track(std::string_view event) const;
    Routine ScatterCoins(Vec3 middle);
};

}  // namespace vf
