/*
 * Pushes values from the developer's controls into the running fight. A setter gathers its targets
 * anew on each call (the player, the bots, the ball templates, the beams) and writes the value
 * straight into them; most setters also store it in a `prev` field and show it on a label.
 * Fighters made after a call have not received its value, so SetCharactersParameters applies
 * stored values again and moves the controls to match. The level buttons work out a number and
 * leave the change of level to JumpTo. Everything reaches the game through GameLogic::ins, which
 * must exist before a control is used.
 */
#include "game/debug/tuning_panel.h"

#include "combat/fighters/player.h"
#include "combat/health/mob_parameter.h"
#include "combat/projectiles/blast_bullet.h"
#include "combat/weapons/energy_beam_action.h"
#include "core/sky/sky_manager.h"
#include "core/text/convert_format.h"
#include "enemies/fighters/bot.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "engine/system/haptics.h"
#include "game/levels/level.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_scene_manager.h"
#include "game/main/game_logic.h"
#include "game/tutorials/tutorial_manager.h"
#include "ui/settings/technical_slider.h"

namespace vf {
namespace {

const std::vector<Ref<BlastBullet>>& Balls() { return GameLogic::ins->blastBullets; }

int LastLevel() {
    // The scene manager's own count is preferred when there is such a manager; otherwise the
    // campaign's groups are added up.
    return LevelSceneManager::ins ? LevelSceneManager::ins->countLevelGroup
                                  : GameLogic::ins->levelManager->GetCountLevels();
}

}  // namespace

VF_DESCRIBE(TuningPanel) {
    VF_FIELDS(mindAiTextUI, chargeTextUI, speedTextUI, forceTextUI, sizeTextUI, maxEnergyTextUI, dischargeBeamTextUI);
    VF_FIELDS(sliderMindAI, sliderCharge, sliderSpeed, sliderForce, sliderSize, sliderMaxEnergy, sliderDischargeBeam);
    VF_FIELDS(prevMindAi, prevCharge, prevChargeCurve, prevSpeed, prevForce, prevSize, prevMaxEnergy,
              prevDischargeBeam);
    VF_FIELDS(chargeCurveD, explosionKofSl, chargeCurve, chargeLinear, energyBeamActions);
    VF_OPERATIONS(SetMindAI, SetCharge, SetTypeCharge, SetSpeed, SetForce, SetSize, SetMaxEnergy, SetDischargeBeam);
    VF_OPERATIONS(SetExplosionKof, SetCharactersParameters, ClickNextLevel, ClickPrevLevel, ClickRandomSky);
}

std::vector<Bot*> TuningPanel::Bots() {
    std::vector<Bot*> bots;
    for (const Ref<IEnemy>& enemy : GameLogic::ins->gameLevel->enemies) {
        // Empty entries and enemies whose node carries no Bot are passed over, so other kinds of
        // enemy keep their values.
        if (Bot* bot = enemy ? enemy->GetMobParameter()->node().Get<Bot>() : nullptr) bots.push_back(bot);
    }
    return bots;
}

std::vector<Character*> TuningPanel::Fighters() {
    // The player is entered without a check, so `gamePlayer` must be set before any setter that
    // goes through this list is used.
    std::vector<Character*> fighters{GameLogic::ins->gamePlayer};
    std::ranges::copy(Bots(), std::back_inserter(fighters));
    return fighters;
}

std::vector<EnergyBeamAction*> TuningPanel::Beams() const {
    std::vector<EnergyBeamAction*> beams(energyBeamActions.begin(), energyBeamActions.end());
    for (const Character* fighter : Fighters()) {
        // Only the action in `weaponActionGroup1` is looked at. The cast gives null for an empty
        // slot or another kind of weapon, and that fighter then adds nothing to the templates
        // already in the list.
        if (auto* beam = dynamic_cast<EnergyBeamAction*>(fighter->weaponActionGroup1.get())) beams.push_back(beam);
    }
    return beams;
}

void TuningPanel::SetMindAI(float skill) {
    prevMindAi = skill;
    mindAiTextUI->text = Concat("Mind AI ", skill);
    // Reaches the bots alone; the other setters for fighters include the player.
    for (Bot* bot : Bots()) bot->mindAI = skill;
}

void TuningPanel::SetCharge(float energyPerSecond) {
    prevCharge = energyPerSecond;
    chargeTextUI->text = Concat("Charge e/s ", energyPerSecond);
    for (Character* fighter : Fighters()) fighter->ChargeEnergySpeed(energyPerSecond);
}

void TuningPanel::SetTypeCharge(int type) {
    prevChargeCurve = type;
    for (Character* fighter : Fighters()) fighter->chargeEnergyCurve = type != 0 ? chargeLinear : chargeCurve;
}

void TuningPanel::SetSpeed(float metresPerSecond) {
    prevSpeed = metresPerSecond;
    speedTextUI->text = Concat("Speed m/s ", metresPerSecond);
    for (BlastBullet* ball : Balls()) ball->moveSpeedMax = metresPerSecond;
}

void TuningPanel::SetForce(float factor) {
    prevForce = factor;
    forceTextUI->text = Concat("Force kof ", factor);
    for (BlastBullet* ball : Balls()) ball->forveImpactKof = factor;
}

void TuningPanel::SetSize(float scale) {
    prevSize = scale;
    sizeTextUI->text = Concat("Size m ", scale);
    // Puts one factor on all three axes and replaces the old scale instead of multiplying it.
    // Setting 2 and then 1.5 leaves 1.5, which is why the stored value can be applied again to
    // fighters that already have it.
    for (Character* fighter : Fighters()) fighter->node().LocalScale(Vec3(scale));
}

void TuningPanel::SetMaxEnergy(float energy) {
    prevMaxEnergy = energy;
    maxEnergyTextUI->text = Concat("Max Energy e ", energy);
    for (Character* fighter : Fighters()) fighter->MaxEnergy(energy);
    // The ball templates take the same limit as the fighters, so that the two do not drift apart.
    for (BlastBullet* ball : Balls()) ball->maxEnergy = energy;
}

void TuningPanel::SetDischargeBeam(float energyPerSecond) {
    prevDischargeBeam = energyPerSecond;
    dischargeBeamTextUI->text = Concat("Discharge beam e/s ", energyPerSecond);
    for (EnergyBeamAction* beam : Beams()) beam->beamConsumeEnergy = energyPerSecond;
}

// Keeps no `prev` field and writes no label, unlike its neighbours; the last factor is held by the
// technical slider.
void TuningPanel::SetExplosionKof(float factor) {
    for (BlastBullet* ball : Balls()) ball->explosionKof = factor;
    for (EnergyBeamAction* beam : Beams()) beam->explosionKof = factor;
}

void TuningPanel::SetCharactersParameters() {
    // Calls the setter directly, so the result does not depend on the slider reporting its move.
    // If it does report the same number, the setter only assigns it once more.
    const auto restore = [this](void (TuningPanel::*set)(float), Slider* slider, float value) {
        (this->*set)(value);
        slider->Value(value);
    };
    restore(&Self::SetCharge, sliderCharge, prevCharge);
    chargeCurveD->Value(prevChargeCurve);
    SetTypeCharge(prevChargeCurve);
    restore(&Self::SetSpeed, sliderSpeed, prevSpeed);
    restore(&Self::SetForce, sliderForce, prevForce);
    restore(&Self::SetSize, sliderSize, prevSize);
    restore(&Self::SetMaxEnergy, sliderMaxEnergy, prevMaxEnergy);
    restore(&Self::SetDischargeBeam, sliderDischargeBeam, prevDischargeBeam);
    // The last explosion factor is read back from the slider that keeps it, as the panel has no
    // field for it.
    if (explosionKofSl) explosionKofSl->SetValue(explosionKofSl->prevValue);
}

// The sum is made in double, where adding one to the largest int cannot overflow. No wrap is
// needed for the campaign, because ArenaSequence takes a number past the end round to the start.
void TuningPanel::ClickNextLevel() { JumpTo(ConvertFormat::Truncate(GameLogic::ins->Level() + 1.0)); }

void TuningPanel::ClickPrevLevel() {
    const int level = GameLogic::ins->Level();
    // With 30 levels, 2 gives 1, and 1 gives 30. A number below 1 goes to the last level too.
    JumpTo(level > 1 ? level - 1 : LastLevel());
}

void TuningPanel::JumpTo(int level) {
    GameLogic& game = *GameLogic::ins;
    Haptics::Play(HapticPreset::Light);
    // The end screen of the level that is left may still be on its way.
    game.CancelCalls();
    // GenerationLevel takes no argument, so the new number has to be in place before it runs.
    game.Level(level);
    game.GenerationLevel();
    if (game.tutorialManager) game.tutorialManager->ActiveTimerHintControl();
}

// GetTypeSky draws from the level's list on each call, so a click may draw the sky that is already
// showing, and with a single sky in the list it must.
void TuningPanel::ClickRandomSky() { GameLogic::ins->skyManager->SetSetting(GameLogic::ins->gameLevel->GetTypeSky()); }

}  // namespace vf
