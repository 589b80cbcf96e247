#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace vf {

class BlastBullet;
class Bot;
class Character;
class Dropdown;
class EnergyBeamAction;
class Label;
class Slider;
class TechnicalSlider;

/// The developer's sliders, which change the values of a fight while it runs, and buttons that jump between levels.
/// They act on the player, on the level's bots, and on templates, which keep the change until the game quits.
class TuningPanel : public Component {
    VF_TYPE(TuningPanel, Component)
public:
    Ref<Label> mindAiTextUI, chargeTextUI, speedTextUI, forceTextUI, sizeTextUI, maxEnergyTextUI, dischargeBeamTextUI;
    Ref<Slider> sliderMindAI, sliderCharge, sliderSpeed, sliderForce, sliderSize, sliderMaxEnergy, sliderDischargeBeam;
    Ref<Dropdown> chargeCurveD;
    Ref<TechnicalSlider> explosionKofSl;  ///< Optional.
    Curve chargeCurve = Curve::Constant(1);
    Curve chargeLinear = Curve::Constant(1);
    /// Templates. The balls that it tunes are GameLogic's `blastBullets`.
    std::vector<Ref<EnergyBeamAction>> energyBeamActions;

    // The last value of each control.
    float prevMindAi = 0;
    float prevCharge = 0;
    int prevChargeCurve = 0;
    float prevSpeed = 0;
    float prevForce = 0;
    float prevSize = 1;
    float prevMaxEnergy = 0;
    float prevDischargeBeam = 0;

    void SetMindAI(float skill);
    void SetCharge(float energyPerSecond);
    /// 0 is the curve, anything else linear.
    void SetTypeCharge(int type);
    void SetSpeed(float metresPerSecond);
    void SetForce(float factor);
    void SetSize(float scale);
    void SetMaxEnergy(float energy);
    void SetDischargeBeam(float energyPerSecond);
    void SetExplosionKof(float factor);
    /// Applies the last values again, for fighters that have been made since.
    void SetCharactersParameters();

    void ClickNextLevel();
    /// From the first level it goes round to the last.
    void ClickPrevLevel();
    void ClickRandomSky();

private:
    static std::vector<Bot*> Bots();
    static std::vector<Character*> Fighters();
    /// The templates, and the beams that the fighters carry.
    std::vector<EnergyBeamAction*> Beams() const;
    static void JumpTo(int level);
};

}  // namespace vf
