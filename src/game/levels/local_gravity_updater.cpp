/*
 * Renews a ConstantForce at each physics step so that it points at the scene's gravity centre, or
 * along the scene's gravity vector if there is no centre.
 */
#include "game/levels/local_gravity_updater.h"

#include "core/context/core_game_logic.h"
#include "engine/data/describe.h"
#include "engine/physics/rigid_body.h"

namespace vf {

VF_DESCRIBE(LocalGravityUpdater) { VF_OPERATIONS(Destroy); }

void LocalGravityUpdater::Initialize(RigidBody* body, Node* pulled) {
    rb_ = body;
    tr_ = pulled;
    constantForce_ = tr_->Get<ConstantForce>();
    if (!constantForce_) constantForce_ = &tr_->Add<ConstantForce>();
    SetEnabled(true);
}

Vec3 LocalGravityUpdater::GravityVector() const {
    if (!tr_) return {};
    const CoreGameLogic& scene = *CoreGameLogic::coreIns;
    const Node* centre = scene.GetGravityCenter();
    // Normalized, so the pull is as strong far from the centre as near it.
    const Vec3 direction = centre ? Normalized(centre->Position() - tr_->Position()) : scene.GetGravityVector();
    return direction * scene.GetGravityForce();
}

void LocalGravityUpdater::Destroy() {
    // The force sits on a separate component, so disabling this one alone would leave the last
    // pull in place.
    if (constantForce_) constantForce_->force = {};
    SetEnabled(false);
}

void LocalGravityUpdater::PhysicsStep() {
    if (rb_ && !rb_->IsKinematic()) constantForce_->force = GravityVector();
}

}  // namespace vf
