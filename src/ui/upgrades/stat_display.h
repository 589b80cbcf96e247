#pragma once

#include "engine/scene/component.h"

namespace vf {

class FloatText;
class IdleParameterData;
class Image;
class Label;
class Texture;

/// Shows a leveled stat by its icon, name, level and value, and floats notices from its name.
class StatDisplay : public Component {
    VF_TYPE(StatDisplay, Component)
public:
    Ref<IdleParameterData> upgradeParameter;
    Ref<Image> iconIm;
    Ref<Label> nameTextUI;
    bool isNmaeUppercase = false;
    Ref<Label> levelTextUI;
    std::string levelText;  ///< {0} is the level.
    Ref<Label> valueTextUI;
    Color valueDefaultCol, valueBoosterCol;
    Ref<FloatText> floatTextOrigin;
    std::string levelUpText;  ///< {0} is the value gained.

protected:
    void ShowStat() const;
    void Float(const std::string& text, Texture* icon = nullptr, float animSpeed = 1) const;
    void FloatGainSince(double valueBefore, float animSpeed = 1) const;
};

}  // namespace vf
