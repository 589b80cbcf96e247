/*
 * Turns the planet and its light every frame, then gives the materials the light's direction in
 * the planet's space. Both nodes must be set, while either renderer may be missing.
 */
#include "core/sky/planet.h"

#include "engine/data/describe.h"
#include "engine/render/renderer.h"

namespace vf {

VF_DESCRIBE(Planet) {
    VF_FIELDS(lightT, planetT, planetMr, atmosphereMr);
    VF_FIELDS(directionPlanetRotate, directionLightRotate, directionCloudRotate);
}

void Planet::FrameStep() {
    Turn(*planetT, directionPlanetRotate);
    Turn(*lightT, directionLightRotate);
    lightDir = Normalized(planetT->InverseTransformDirection(lightT->Forward()));
    if (planetMr) {
        planetMr->SharedMaterial().SetVector("_LightDir", {lightDir, 0});
        planetMr->SharedMaterial().SetVector("_CloudMove", {directionCloudRotate, 0});
    }
    if (atmosphereMr) atmosphereMr->SharedMaterial().SetVector("_LightDir", {lightDir, 0});
}

// Nudges the forward axis and looks along the result: unturned, with direction (0.1, 0, 0) and a
// frame of 0.02 seconds, (0, 0, 1) becomes (0.002, 0, 1).
void Planet::Turn(Node& turned, Vec3 direction) const {
    const Vec3 forward = node().InverseTransformDirection(turned.Forward());
    turned.LocalRotation(LookRotation(forward + turned.LocalRotation() * direction * Time::Delta()));
}

}  // namespace vf
