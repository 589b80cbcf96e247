#pragma once

#include "engine/scene/component.h"

namespace vf {

class Material;

/// Light from far away, travelling along its node's forward axis.
class Light : public Component {
    VF_TYPE(Light, Component)
public:
    Color color;
    float intensity = 1;
    /// Reads the node's direction as seen from the camera, so that every view is lit alike.
    bool followsCamera = false;
};

/// A scene's sky, fog and light. Without one, things are drawn as its defaults say.
class Lighting : public Component {
    VF_TYPE(Lighting, Component)
public:
    Ref<Material> skybox;
    Ref<Light> mainLight;  ///< None is white light from above the camera's left shoulder.

    // These tint the sides that face away from the main light, by whether they face up or down.
    Color ambientSky;
    Color ambientEquator;
    Color ambientGround;

    bool fog = false;
    Color fogColor;
    float fogStart = 30;    ///< Metres from the camera.
    float fogEnd = 150;     ///< Metres from the camera, where it hides nine tenths.
    float fogTop = -14;     ///< The height below which things sink into the fog.
    float fogBottom = -36;  ///< The height where they are gone.

private:
    void SwitchedOn() override;
    void SwitchedOff() override;
};

}  // namespace vf
