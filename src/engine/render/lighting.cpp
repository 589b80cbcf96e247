/*
 * Publishes the switched-on Lighting in the RenderScene, where the latest one wins.
 */
#include "engine/render/lighting.h"

#include "engine/data/describe.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(Light) { VF_FIELDS(color, intensity, followsCamera); }

VF_DESCRIBE(Lighting) {
    VF_FIELDS(skybox, mainLight, ambientSky, ambientEquator, ambientGround);
    VF_FIELDS(fog, fogColor, fogStart, fogEnd, fogTop, fogBottom);
}

void Lighting::SwitchedOn() { world().Get<RenderScene>().lighting = this; }

void Lighting::SwitchedOff() {
    Ref<Lighting>& current = world().Get<RenderScene>().lighting;
    // Another Lighting may have taken over since, and switching this one off must not clear that
    // one.
    if (current == this) current = nullptr;
}

}  // namespace vf
