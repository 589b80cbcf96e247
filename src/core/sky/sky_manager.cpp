/*
 * Shows sky presets and dims the scene by reading five gradients that run from full colour to
 * black. SetSetting shows a preset and rebuilds the gradients from it, SetLight sets a target, and
 * the ChangeLight routine eases currentLight towards it, writing each step to the Lighting through
 * ApplyLight. The gradients must be built from undimmed colours, or full light would bring back a
 * darkened scene. The fog's distances are separate and follow two points.
 */
#include "core/sky/sky_manager.h"

#include "core/time/time_manager.h"
#include "engine/data/describe.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"

namespace vf {
namespace {

constexpr int kRedraws = 25;
constexpr float kCloseEnough = 0.001f;

Gradient FadingToBlack(const Color& color) { return {{{0, color}, {1, Color::Hex(0x000000)}}}; }

}  // namespace

VF_DESCRIBE(SkySettingPatern) { VF_FIELDS(skyboxM, fogC, lightC); }

VF_DESCRIBE(SkyManager) {
    VF_FIELDS(skySettings, light, currentSky, speedChageLight);
    VF_FIELDS(isDynamicFog, fogPoint0T, fogPoint1T, fogDistanceOffset, fogEndDistance);
    VF_OPERATIONS(SetLight, GetRandomSky, GetRandomSetting);
    type.Operation<TypeSky>("SetSetting", &SkyManager::SetSetting);
    type.Operation<const SkySettingPatern&>("SetSetting", &SkyManager::SetSetting);
    type.Operation<bool>("IsFog", [](SkyManager& sky, bool isOn) { sky.IsFog(isOn); });
}

void SkyManager::Created() {
    ins = this;
    // Takes the scene's own colours, so SetLight has something to fade before a preset is shown.
    InitLightsGradient(SceneLighting().fogColor, light ? light->color : Color{});
}

void SkyManager::SwitchedOff() {
    // While the flag is set, SetLight starts no routine, so it is cleared here to let a later call
    // start one.
    if (!node().IsActive()) isLightAnim = false;
}

// Adds a Lighting to the node when it has none, so callers need no null check.
Lighting& SkyManager::SceneLighting() const {
    auto* lighting = node().Get<Lighting>();
    return lighting ? *lighting : node().Add<Lighting>();
}

void SkyManager::SetSetting(TypeSky typeSky) {
    currentSky = typeSky == TypeSky::Random ? GetRandomSky() : typeSky;
    const SkySetting& setting = GetSetting(currentSky);
    // This also ends a running ChangeLight at its next check, as the gap is now zero.
    currentLight = nextLight = 1;
    // The new fades start from the ambient colours, so those must be back at full strength.
    if (isDimmed_) ApplyLight();
    Show(setting.skyboxM, setting.fogC, setting.lightC);
    InitLightsGradient(setting.fogC, setting.lightC);
    ApplyLight();
}

void SkyManager::SetSetting(const SkySettingPatern& pattern) { Show(pattern.skyboxM, pattern.fogC, pattern.lightC); }

void SkyManager::Show(Material* skybox, const Color& fog, const Color& daylight) {
    SceneLighting().skybox = skybox;
    SceneLighting().fogColor = fog;
    if (light) light->color = daylight;
}

const SkyManager::SkySetting& SkyManager::GetSetting(TypeSky type) const {
    const auto found = std::ranges::find(skySettings, type, &SkySetting::type);
    return found == skySettings.end() ? skySettings.at(0) : *found;
}

TypeSky SkyManager::GetRandomSky() const {
    TypeSky sky = GetRandomSetting().type;
    // The bound ends the search even when every preset has the current type, which is then
    // returned.
    for (int redraw = 0; redraw < kRedraws && sky == currentSky; ++redraw) sky = GetRandomSetting().type;
    return sky;
}

const SkyManager::SkySetting& SkyManager::GetRandomSetting() const {
    return skySettings.at(Rng().Range(0, static_cast<int>(skySettings.size())));
}

bool SkyManager::IsFog() const { return SceneLighting().fog; }

void SkyManager::IsFog(bool isOn) { SceneLighting().fog = isOn; }

void SkyManager::FrameStep() {
    if (!isDynamicFog || !IsFog() || !fogPoint0T || !fogPoint1T) return;
    // With the points 30 apart, an offset of 5 and a fogEndDistance of 100, fog starts at 35 and
    // ends at 135.
    camDistance = Distance(fogPoint0T->Position(), fogPoint1T->Position());
    SceneLighting().fogStart = camDistance + fogDistanceOffset;
    SceneLighting().fogEnd = camDistance + fogEndDistance + fogDistanceOffset;
}

void SkyManager::InitLightsGradient(const Color& fog, const Color& daylight) {
    lightCol_ = FadingToBlack(daylight);
    fogCol_ = FadingToBlack(fog);
    globalLightCol0_ = FadingToBlack(SceneLighting().ambientSky);
    globalLightCol1_ = FadingToBlack(SceneLighting().ambientEquator);
    globalLightCol2_ = FadingToBlack(SceneLighting().ambientGround);
}

void SkyManager::SetLight(float value) {
    nextLight = Clamp01(value);
    // A running routine reads nextLight afresh on each pass, so a new target needs no second one.
    if (!isLightAnim) StartRoutine(ChangeLight());
}

Routine SkyManager::ChangeLight() {
    isLightAnim = true;
    while (std::abs(currentLight - nextLight) > kCloseEnough) {
        // Closes a share of the gap: at speed 8 and a frame of 0.02 seconds it is 16%, so on the
        // way from 1 to 0 the level reads 0.84, then 0.7056.
        currentLight += speedChageLight * (nextLight - currentLight) * TimeManager::GetDeltaTime();
        ApplyLight();
        co_await NextFrame{};
    }
    currentLight = nextLight;
    isLightAnim = false;
}

void SkyManager::ApplyLight() {
    const float darkness = 1 - currentLight;
    // Follows the level last written to the scene, which can differ from currentLight: SetSetting
    // sets that to 1 first, then relies on this flag to see that the ambient colours still need
    // restoring.
    isDimmed_ = darkness != 0;
    Lighting& lighting = SceneLighting();
    if (lighting.skybox) lighting.skybox->SetFloat("_SkyIntensity", currentLight);
    if (light) light->color = lightCol_.Evaluate(darkness);
    lighting.fogColor = fogCol_.Evaluate(darkness);
    lighting.ambientSky = globalLightCol0_.Evaluate(darkness);
    lighting.ambientEquator = globalLightCol1_.Evaluate(darkness);
    lighting.ambientGround = globalLightCol2_.Evaluate(darkness);
}

}  // namespace vf
