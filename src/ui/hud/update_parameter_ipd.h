#pragma once

#include "ui/upgrades/stat_display.h"

namespace vf {

class Animator;

/// A card that shows one leveled stat and raises it while the player watches. The reward shrine opens it.
class UpdateParameterIPD : public StatDisplay {
    VF_TYPE(UpdateParameterIPD, StatDisplay)
public:
    Ref<Animator> anim;  ///< Bool "IsActive"; its closing ends in DeactiveAction.

    /// An empty callback keeps the one given before.
    virtual void Active(IdleParameterData* parameter, const std::string& gainText, std::function<void()> onDeactive);
    void Deactive() { IsActivePanel(false); }
    void DeactiveAction();
    void LevelUp(int addLevel);
    void Destroy() { node().Destroy(); }
    void RefreshInfoUI() const { ShowStat(); }

    bool IsActivePanel() const;
    void IsActivePanel(bool isActive);

private:
    std::function<void()> onDeactive_;
};

}  // namespace vf
