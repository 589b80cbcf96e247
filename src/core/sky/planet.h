#pragma once

#include "engine/scene/component.h"

namespace vf {

class Renderer;

/// Turns a planet in the backdrop and the light that falls on it, and tells its shaders.
class Planet : public Component {
    VF_TYPE(Planet, Component)
public:
    Ref<Node> lightT;
    Ref<Node> planetT;
    Ref<Renderer> planetMr;
    Ref<Renderer> atmosphereMr;
    Vec3 directionPlanetRotate;  ///< Radians per game second that its forward axis moves, along its own axes.
    Vec3 directionLightRotate;   ///< The same, for the light.
    Vec3 directionCloudRotate;   ///< Planet radii per game second.
    Vec3 lightDir;               ///< In the planet's own space.

private:
    void FrameStep() override;
    void Turn(Node& turned, Vec3 direction) const;
};

}  // namespace vf
