#pragma once

#include "core/context/core_ui_manager.h"

namespace vf {

class CharacterParameterUI;
class EndLevelHeader;
class HeaderPanel;
class Texture;
class TransitionUI;

/// The interface that the main scene and training share: a header, the player's bars, the wipe between levels, and
/// three screens of which one shows at a time.
class SceneUIManager : public CoreUIManager {
    VF_TYPE(SceneUIManager, CoreUIManager)
public:
    Ref<Texture> adsIcon;    ///< Marks a price that is paid by watching a video.
    Ref<Texture> enemyIcon;  ///< On the mission's counter.
    Ref<HeaderPanel> levelPanel;
    Ref<EndLevelHeader> endLevelPanel;
    Ref<TransitionUI> transition;
    Ref<CharacterParameterUI> playerParameterUI;
    Ref<Node> mainMenuGo, gameGo, endGameGo;
    Event<> onEndAction;  ///< The completed screen opens.
    Ref<Node> lockActionGo;

    /// Plays the pulse of that name, or a light one.
    void Haptic(const std::string& name);

protected:
    enum class Screen { Menu, Fight, End };

    void SwitchTo(Screen screen) const;
};

}  // namespace vf
