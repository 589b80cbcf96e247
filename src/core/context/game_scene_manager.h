#pragma once

namespace vf {

/// Opens scenes by their index in the project settings. The switch comes at the end of the frame.
struct GameSceneManager {
    static constexpr int kNoScene = -1;

    static void OpenScene(int idScene);
    /// Opens the scene `idSceneLoader`, whose loading screen then leads on to `idScene`.
    static void OpenScene(int idSceneLoader, int idScene);
    static int CurrentId();

    /// The scene that the loading screen is to open, or kNoScene to leave the choice to it.
    static int idLoadScene();
    static void ResetIdLoadScene();
};

}  // namespace vf
