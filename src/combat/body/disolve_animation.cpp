/*
 * Eases the "_Cutoff" of a group of meshes towards `nextDisolve`. The materials themselves hold
 * the current amount: it is read from the first mesh and written to the whole group, so the others
 * fall in with the first. Active jumps to gone before it heads for whole, while Deactive merely
 * changes the goal.
 */
#include "combat/body/disolve_animation.h"

#include "engine/data/describe.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace vf {

VF_DESCRIBE(DisolveAnimation) {
    VF_FIELDS(meshRenderers, speedAnim, nextDisolve);
    VF_OPERATIONS(Active, Deactive, SetNextDisolve, SetDisolve);
    type.Operation<float>("currentDisolve", [](Self& self, float value) { self.currentDisolve(value); });
}

float DisolveAnimation::currentDisolve() const {
    // Without meshes the goal stands in for the amount, so FrameStep sees nothing left to do.
    return meshRenderers.empty() ? nextDisolve : meshRenderers.front()->DrawnMaterial().GetFloat("_Cutoff");
}

void DisolveAnimation::currentDisolve(float amount) {
    for (MeshRenderer* renderer : meshRenderers) {
        if (renderer) renderer->OwnMaterial().SetFloat("_Cutoff", amount);
    }
}

void DisolveAnimation::Active() {
    currentDisolve(1);
    nextDisolve = 0;
}

void DisolveAnimation::SetDisolve(float amount) {
    // The goal moves along with the amount, or the next frame would begin to ease back to the old
    // one.
    nextDisolve = amount;
    currentDisolve(amount);
}

void DisolveAnimation::FrameStep() {
    const float current = currentDisolve();
    if (current != nextDisolve) currentDisolve(Lerp(current, nextDisolve, Time::Delta() * speedAnim));
}

}  // namespace vf
