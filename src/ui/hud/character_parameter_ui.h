#pragma once

#include "ui/layout/width_scaler.h"

namespace vf {

class FloatText;
class Image;
class Label;
class Texture;
class UiRect;

/// The player's portrait with the health and energy bars. The main scene feeds it fractions; training feeds it
/// amounts, which it also writes out.
class CharacterParameterUI : public WidthScaler {
    VF_TYPE(CharacterParameterUI, WidthScaler)
public:
    Ref<UiRect> canvasRt;  ///< By default the scene's.
    Ref<Image> iconIm, iconBgIm;
    Ref<Image> healthIm, energyIm;
    Ref<Label> healthTextUI, energyTextUI;
    std::string healthText, energyText;  ///< {0} is the amount, {1} its maximum.

    bool isChangeTextInfo = false;  ///< Floats a text on every change of an amount.
    float sizeChangeTextInfo = 1;
    Ref<FloatText> changeInfoFT;
    Ref<Texture> healthIcon, energyIcon;
    Color healthColor, energyColor;
    Ref<UiRect> healthChangeInfoRt, energyChangeInfoRt;

    void SetIcon(Texture* icon);
    void SetColorIconBg(Color color);
    void SetHealt(float fraction);
    void SetEnergy(float fraction);
    void SetHealthInfo(float current, float max);
    void SetEnergyInfo(float current, float max);

private:
    struct Gauge;

    float CanvasWidth() const override;
    void Show(const Gauge& gauge, float current, float max) const;

    float prevHealth_ = 0;
    float prevEnergy_ = 0;
};

}  // namespace vf
