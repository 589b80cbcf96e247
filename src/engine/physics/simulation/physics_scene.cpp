/*
 * Runs one world's physics step and decides which solver body each collider belongs to. A collider
 * that is switched on, or loses its body, waits in homeless_ until the next step, where House
 * gives it to its RigidBody or to a scenery mirror of its own. Simulate then passes the game's
 * changes to the solver, joins what needs joining, steps, moves the nodes and looks for touches.
 * Mirrors are owned by their RigidBody or collider; mirrors_ only lists them, so each must go
 * through MakeMirror and DropMirror.
 */
#include "engine/physics/simulation/physics_scene.h"

#include <chrono>

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/body_mirror.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

/// Metres per second that one limb may gain on the others in a step. With more, its joint visibly comes apart.
constexpr float kHardestJerk = 16;

}  // namespace

PhysicsScene::PhysicsScene(World& world) {
    const auto& settings = world.Assets().Require<PhysicsSettings>("settings/physics");
    gravity = settings.gravity;
    matrix_ = settings.collides;
}

PhysicsScene& PhysicsScene::Current() { return World::Current().Get<PhysicsScene>(); }

void PhysicsScene::Add(Collider& collider) {
    collider.serial_ = ++lastSerial_;
    colliders_.Add(collider);
    homeless_.push_back(&collider);
}

void PhysicsScene::Remove(Collider& collider) {
    Evict(collider);
    std::erase(homeless_, &collider);
    colliders_.Remove(collider);
}

void PhysicsScene::Refile(Collider& collider) {
    // The node already has its new layer here. Removal still works because the index searches all
    // its layers.
    colliders_.Remove(collider);
    colliders_.Add(collider);
    if (collider.mirror_ && !collider.IsTrigger()) collider.mirror_->Invalidate();
}

void PhysicsScene::Rehome(Collider& collider) {
    // A collider without a mirror is already waiting in homeless_, and must not be listed twice.
    if (!collider.mirror_ || collider.mirror_->Body() == collider.Body()) return;
    Evict(collider);
    homeless_.push_back(&collider);
}

void PhysicsScene::Add(RigidBody& body) {
    body.mirror_ = MakeMirror(body.node(), &body);
    for (Collider* collider : body.node().GetAllInChildren<Collider>()) Rehome(*collider);
}

void PhysicsScene::Remove(RigidBody& body) {
    // Has to come before DropMirror, which destroys the list being copied.
    std::ranges::copy(body.mirror_->Colliders(), std::back_inserter(homeless_));
    DropMirror(body.mirror_);
}

void PhysicsScene::Evict(Collider& collider) {
    if (collider.mirror_) collider.mirror_->Remove(collider);
    if (collider.sceneryMirror_) DropMirror(collider.sceneryMirror_);
}

void PhysicsScene::House(Collider& collider) {
    const RigidBody* body = collider.Body();
    // A RigidBody without a mirror is not in the scene, so its colliders count as scenery for now.
    if (body && body->mirror_) {
        body->mirror_->Add(collider);
    } else {
        collider.sceneryMirror_ = MakeMirror(collider.node(), nullptr);
        collider.sceneryMirror_->Add(collider);
    }
}

std::unique_ptr<BodyMirror> PhysicsScene::MakeMirror(Node& node, RigidBody* body) {
    auto mirror = std::make_unique<BodyMirror>(node, body, dynamics_, matrix_);
    mirrors_.push_back(mirror.get());
    return mirror;
}

void PhysicsScene::DropMirror(std::unique_ptr<BodyMirror>& mirror) {
    std::erase(mirrors_, mirror.get());
    mirror.reset();
}

void PhysicsScene::Simulate() {
    const float seconds = Time::FixedDelta();
    // A component's physics step may just have stopped time.
    if (seconds <= 0) return;
    const auto start = std::chrono::steady_clock::now();
    for (Collider* collider : std::exchange(homeless_, {})) House(*collider);
    // Comes before Push, which spends the accelerations that SpreadBlow evens out.
    for (const BodyMirror* mirror : mirrors_) {
        if (mirror->IsDynamic() && mirror->Body()->assembly) SpreadBlow(*mirror->Body(), seconds);
    }
    for (BodyMirror* mirror : mirrors_) mirror->Push(gravity, seconds);
    // Push may have replaced bodies, and that releases their links, so joints are made good
    // between it and the step.
    for (Joint* joint : joints_) Link(*joint);
    dynamics_.Step(seconds);
    MoveNodes();
    FindTouches();
    physicsSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Comes last, when no list is being walked and the clock has stopped, since the game's answers
    // may switch colliders on or off.
    touches_.Announce();
}

// Keeps total momentum while capping what one limb gains. With 1000 m/s² over 0.02 s a 2 kg limb
// would gain 20 m/s; it keeps 16, and the other 4 m/s make 8 kg m/s. Over an assembly of 20 kg
// that is 0.4 m/s for every limb, the struck one included, so the mass is never zero.
void PhysicsScene::SpreadBlow(RigidBody& struck, float seconds) {
    const Vec3 gained = struck.acceleration_ * seconds;
    const Vec3 excess = (gained - ClampLength(gained, kHardestJerk)) * struck.Mass();
    if (IsZero(excess)) return;
    struck.acceleration_ = ClampLength(gained, kHardestJerk) / seconds;

    std::vector<RigidBody*> limbs;
    float mass = 0;
    for (const BodyMirror* mirror : mirrors_) {
        if (!mirror->IsDynamic() || mirror->Body()->assembly != struck.assembly) continue;
        mass += limbs.emplace_back(mirror->Body())->Mass();
    }
    for (RigidBody* limb : limbs) limb->AddForce(excess / mass, ForceMode::VelocityChange);
}

void PhysicsScene::Link(Joint& joint) {
    // A link that has let go because a body was replaced is made again here. One that still holds
    // is left alone.
    if ((joint.link_ && joint.link_->Holds()) || !joint.own_ || !joint.connected_) return;
    BodyMirror* other = joint.connected_->mirror_.get();
    BodyMirror* own = joint.own_->mirror_.get();
    if (!own || !other || own == other || !(own->IsDynamic() || other->IsDynamic())) return;
    joint.link_ =
        std::make_unique<Dynamics::Link>(other->Simulated(), own->Simulated(), joint.Plan(joint.RelativePose()));
}

void PhysicsScene::MoveNodes() {
    // Parents first: moving a node carries its children along.
    std::vector<std::pair<int, BodyMirror*>> moving;
    for (BodyMirror* mirror : mirrors_) {
        if (mirror->IsDynamic()) moving.emplace_back(mirror->Depth(), mirror);
    }
    std::ranges::sort(moving, {}, &std::pair<int, BodyMirror*>::first);
    for (const auto& [depth, mirror] : moving) mirror->Pull();
}

void PhysicsScene::FindTouches() {
    contacts_.clear();
    dynamics_.CollectContacts(contacts_);
    for (const PartContact& contact : contacts_) touches_.AddContact(contact);
    // Triggers have no part in the solver, so their overlaps are searched for here, with the nodes
    // already in their new places.
    colliders_.ForEach(LayerMask::All(), [this](Collider& collider) {
        if (collider.IsTrigger()) FindOverlapsOf(collider);
    });
}

void PhysicsScene::FindOverlapsOf(Collider& trigger) {
    const RigidBody* body = trigger.mirror_->Body();
    colliders_.ForEachNear(trigger.WorldExtent(), matrix_.partners[trigger.node().Layer()], [&](Collider& other) {
        // Parts of one body do not set each other off, and neither do two pieces of scenery.
        if (other.mirror_->Body() == body) return;
        // The extents only narrow the search; this is the exact test. Two triggers that are
        // partners of each other are found twice, once from each side.
        if (Overlaps(trigger.Placed(), other.Placed())) touches_.AddTriggerOverlap(trigger, other);
    });
}

}  // namespace vf
