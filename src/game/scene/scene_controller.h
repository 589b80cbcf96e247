#pragma once

#include "core/context/core_game_logic.h"

namespace vf {

class AdsAFK;
class Arena;
class SkyManager;
class TutorialManager;

/// The round of play that the main scene and training share: a level is built and waits as a menu, the first touch
/// starts it, it ends won or lost, and an interstitial may come before the next is built.
class SceneController : public CoreGameLogic {
    VF_TYPE(SceneController, CoreGameLogic)
public:
    Ref<SkyManager> skyManager;
    Ref<TutorialManager> tutorialManager;
    Ref<Node> playerParentT;
    int loadSceneId = 1;                    ///< The boot scene, opened when there is no save system yet.
    std::string intTriggerPoint1EventName;  ///< Placement of the interstitial after a win.
    std::string intTriggerPoint2EventName;  ///< The same after a loss.

    bool isAction = false;  ///< The first touch of this level has been taken.

    /// Once per scene: wallets, settings and the managers of the modes.
    virtual void Initialize() = 0;
    /// Builds the current level and its player, and shows the menu.
    virtual void GenerationLevel() = 0;
    /// Starts the level on the player's first touch; later ones do nothing.
    virtual void StartAction();
    virtual void StartLevel() = 0;
    /// Ends the fight as `isDoneTask` says. Only the first end of a fight counts.
    virtual void EndLevel() = 0;
    /// For when the transition has covered the screen: an interstitial if one is due, then NextGameEvent.
    void NextGame();
    virtual void NextGameEvent() = 0;

    Node* OtherParent() const override;
    Node* GetGravityCenter() const override;
    Vec3 GetGravityVector() const override;
    float GetGravityForce() const override;

protected:
    /// None before the first level is built.
    virtual Arena* CurrentArena() const = 0;
    /// The scene was reached through the loading screen and has now started.
    virtual void ArrivedThroughLoadingScreen() = 0;

    void Created() override;
    /// Gives the scene the sky, fog and gravity of the current level.
    void ApplyArena() const;
    /// The menu pose, following the target. The camera turns to face along +z, at once or at its own pace.
    void ShowMenuCamera(Node* target, bool isRotationAtOnce = true) const;
    void ShowGameCamera(Node* target) const;
    /// The countdown to the interstitial for an idle player; none in a scene without adverts.
    static AdsAFK* IdleAdverts();
    void ClearPlayFlags() { isAction = isGame = isDoneTask = false; }

private:
    void Started() override;
};

}  // namespace vf
