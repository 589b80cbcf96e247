/*
 * Moves a prop between resting on its parent, hanging from a bone by a joint, and being loose.
 * ActiveFixedJoint switches the first two back and forth; Deactive ends both for good, after which
 * further calls return at once.
 */
#include "enemies/props/carried_prop.h"

#include "combat/body/bone.h"
#include "combat/health/mob_parameter.h"
#include "combat/spawning.h"
#include "engine/data/describe.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"

namespace vf {

VF_DESCRIBE(CarriedProp) {
    VF_FIELDS(mobParameter, rb, coliderGo, followBone);
    VF_OPERATIONS(ActiveFixedJoint, Deactive);
}

void CarriedProp::ActiveFixedJoint(bool isOn) {
    Log("isFixedJoinActive ", isOn);
    if (isDeactive || isOn == isFixedJoinActive) return;
    isFixedJoinActive = isOn;
    if (isOn) {
        if (!fixedJoint_) fixedJoint_ = &node().Add<FixedJoint>();
        fixedJoint_->ConnectedBody(followBone->boneRb);
        rb->IsKinematic(false);
        Log("isFixedJoinActive ACTIVE");
    } else {
        fixedJoint_->ConnectedBody(nullptr);
        Rest();
        Log("isFixedJoinActive DEACTIVE");
    }
}

void CarriedProp::Deactive() {
    if (isDeactive) return;
    // Must precede isDeactive, which would make this call return before the joint is let go.
    ActiveFixedJoint(false);
    isDeactive = true;
    node().SetParent(SpawnParent());
    SetLayer("DynamicObject");
    // Ends the kinematic state of rest, so that physics moves the prop from now on.
    rb->IsKinematic(false);
}

void CarriedProp::SetLayer(std::string_view name) {
    if (mobParameter) mobParameter->SetLayer(name);
    coliderGo->SetLayer(name);
}

void CarriedProp::Rest() {
    rb->IsKinematic(true);
    node().LocalPosition({});
    node().LocalRotation(kNoRotation);
}

}  // namespace vf
