#pragma once

#include "engine/scene/component.h"

namespace vf {
class Image;
struct SceneLoad;
}  // namespace vf

namespace vf::Vantor {

/// The loading screen. Its bar creeps to three quarters while the next scene loads, and fills once that scene's
/// controller says that it has started.
class AsyncLoadScene : public Component {
    VF_TYPE(AsyncLoadScene, Component)
public:
    static inline Ref<AsyncLoadScene> ins;

    Ref<Node> panelGo;
    Ref<Image> progressIm;
    int IdLoadScene = 0;           ///< The scene to load unless GameSceneManager names another.
    float timeOverLoad = 0.5f;     ///< Seconds that the bar takes to fill at the end.
    bool isLoadSceneDone = false;  ///< Set by the new scene's controller.
    Event<> OnStart;
    Event<> OnEnd;  ///< Raised in every frame with a full bar, so it should remove the screen.

    /// Starts the load; later calls do nothing.
    void ActiveLoadScene();
    /// Reaches 1 when the scene is loaded and only waits to be let in.
    float LoadSceneProgress() const;
    bool IsSceneLoaded() const { return LoadSceneProgress() >= 1; }
    void Destroy() { panelGo->Destroy(); }

private:
    void Created() override { ins = this; }
    void Started() override;
    void FrameStep() override;
    Routine BeginLoad();
    void CreepBar();
    void CompleteBar();

    std::shared_ptr<SceneLoad> operation_;
    bool isStartLoad_ = false;
    float creptFill_ = 0;
    float completingSeconds_ = 0;
};

}  // namespace vf::Vantor
