#pragma once

#include "core/sky/type_sky.h"
#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace vf {

class Light;
class Lighting;
class Material;

/// A sky preset that is placed in a scene.
class SkySettingPatern : public Component {
    VF_TYPE(SkySettingPatern, Component)
public:
    Ref<Material> skyboxM;
    Color fogC;
    Color lightC;
};

/// A scene's sky, fog and daylight. Levels pick a preset, and beams dim it while they fire.
/// It drives the Lighting on its own node.
class SkyManager : public Component {
    VF_TYPE(SkyManager, Component)
public:
    struct SkySetting {
        TypeSky type = TypeSky::Blue;
        Ref<Material> skyboxM;
        Color fogC;
        Color lightC;

        VF_RECORD(type, skyboxM, fogC, lightC)
    };

    static inline Ref<SkyManager> ins;

    std::vector<SkySetting> skySettings;
    Ref<Light> light;
    TypeSky currentSky = TypeSky::Blue;

    /// Starts the fog beyond the action, however far the camera has pulled back from it.
    bool isDynamicFog = false;
    Ref<Node> fogPoint0T;
    Ref<Node> fogPoint1T;
    float fogDistanceOffset = 0;  ///< Metres beyond the distance of the two points at which the fog starts.
    float fogEndDistance = 100;   ///< Metres from where the fog starts to where it is thickest.
    float camDistance = 0;

    float speedChageLight = 8;  ///< Per real second. Above 20 the light overshoots on a slow frame.
    float currentLight = 1;     ///< From 0, dark, to 1.
    float nextLight = 1;
    bool isLightAnim = false;

    /// Changes the sky and restores full light at once.
    void SetSetting(TypeSky typeSky);
    void SetSetting(const SkySettingPatern& pattern);
    /// The first setting when none has that type.
    const SkySetting& GetSetting(TypeSky type) const;
    /// Avoids the current sky.
    TypeSky GetRandomSky() const;
    const SkySetting& GetRandomSetting() const;

    bool IsFog() const;
    void IsFog(bool isOn);
    /// Eases sky, light and fog to a level between 0 and 1.
    void SetLight(float value);

private:
    void Created() override;
    void SwitchedOff() override;
    void FrameStep() override;
    Lighting& SceneLighting() const;
    void Show(Material* skybox, const Color& fog, const Color& daylight);
    void InitLightsGradient(const Color& fog, const Color& daylight);
    Routine ChangeLight();
    void ApplyLight();

    Gradient globalLightCol0_;
    Gradient globalLightCol1_;
    Gradient globalLightCol2_;
    Gradient lightCol_;
    Gradient fogCol_;
    bool isDimmed_ = false;
};

}  // namespace vf
