#pragma once

#include "engine/scene/component.h"

namespace vf {

class Animator;
class FloatText;
class IdleParameterData;
class Image;
class Label;

/// A card that shows one leveled stat and raises it while the player watches. The reward shrine opens it.
class UpdateParameterIPD : public Component {
    VF_TYPE(UpdateParameterIPD, Component)
public:
    Ref<Animator> anim;  ///< Bool "IsActive"; its closing ends in DeactiveAction.
    Ref<IdleParameterData> upgradeParameter;
    Ref<Label> nameTextUI;
    bool isNmaeUppercase = false;
    Ref<Label> levelTextUI;
    std::string levelText;  ///< {0} is the level.
    Ref<Label> valueTextUI;
    Ref<Image> iconIm;
    Color valueDefaultCol, valueBoosterCol;
    Ref<FloatText> floatTextOrigin;
    std::string levelUpText;  ///< {0} is the value gained.

    /// An empty callback keeps the one given before.
    virtual void Active(IdleParameterData* parameter, const std::string& gainText, std::function<void()> onDeactive);
    void Deactive() { IsActivePanel(false); }
    void DeactiveAction();
    void LevelUp(int addLevel);
    void Destroy() { node().Destroy(); }
    void RefreshInfoUI();

    bool IsActivePanel() const;
    void IsActivePanel(bool isActive);

private:
    std::function<void()> onDeactive_;
};

}  // namespace vf
