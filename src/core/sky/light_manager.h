#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace vf {

class Light;

/// Keeps a set of lighting fades in a scene. It applies none of them: dimming is SkyManager's.
class LightManager : public Component {
    VF_TYPE(LightManager, Component)
public:
    Gradient globalLight0;
    Gradient globalLight1;
    Gradient globalLight2;
    Gradient light;
    Gradient fog;
    float skyBoxLight = 0;
    Ref<Light> directionLight;
};

}  // namespace vf
