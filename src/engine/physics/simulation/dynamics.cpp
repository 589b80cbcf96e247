/*
 * Wraps a Bullet world in bodies and links that enter it when constructed and leave it when
 * destroyed. A Body turns its plan into one Bullet shape and keeps the plan at hand, because the
 * pair filter and the contact list find it through the Bullet object's user pointer. Bullet places
 * a body by its centre of mass, so poses and joint frames are converted with centre_ on the way in
 * and out. Sleep is managed by hand throughout: whatever moves, frees or removes a body also wakes
 * those that depended on it.
 */
#include "engine/physics/simulation/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>

#include "engine/physics/simulation/bullet_math.h"

namespace vf {
namespace {

/// The share of a joint's or contact's error that is mended in a step of ordinary length. Slow motion shortens the
/// step; mending as much per step would then be a violent speed, and resting ragdolls would jump.
constexpr float kOrdinaryStep = 0.02f;
constexpr float kErrorReduction = 0.2f;
constexpr float kLimitBias = 0.2f;

constexpr float kSleepSpeed = 0.12f;  // m/s
constexpr float kSleepSpin = 0.3f;    // rad/s
constexpr float kBareRadius = 0.25f;  // m, gives a body without colliders some inertia

const BodyPlan& PlanOf(const void* object) {
    return *static_cast<const BodyPlan*>(static_cast<const btCollisionObject*>(object)->getUserPointer());
}

// Takes the place of Bullet's own group and mask test. Two bodies without mass cannot push each
// other and are skipped. Only the first body's mask is asked, so partners in the layer matrix have
// to be mutual. Layer 3 is bit 8: a mask of 12 meets it, as 12 & 8 is not 0.
class PairFilter : public btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const BodyPlan& a = PlanOf(first->m_clientObject);
        const BodyPlan& b = PlanOf(second->m_clientObject);
        if (a.mass <= 0 && b.mass <= 0) return false;
        return (a.collidesWith & b.layers) != 0 && (a.assembly == nullptr || a.assembly != b.assembly);
    }
};

class Waker : public btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

/// A lone part is the body; several are balanced about the middle of their origins.
RigidPose CentreOf(const std::vector<BodyPlan::Part>& parts) {
    if (parts.size() == 1) return parts.front().shape.pose;
    RigidPose centre;
    // The mean ignores size and the rotation stays neutral: parts at x = 0 and x = 1 give a centre
    // at 0.5, whichever is larger.
    for (const auto& part : parts) centre.position += part.shape.pose.position / static_cast<float>(parts.size());
    return centre;
}

// The compound only points at the shapes inside the parts, so the plan must outlive it. Children
// go in in the order of the parts, which ColliderOf relies on. A lone part needs no compound and
// gives null.
std::unique_ptr<btCompoundShape> Combine(const std::vector<BodyPlan::Part>& parts, const RigidPose& centre) {
    if (parts.size() == 1) return nullptr;
    auto compound = std::make_unique<btCompoundShape>(false);
    for (const auto& part : parts) {
        compound->addChildShape(ToBullet(centre.Inverse() * part.shape.pose), &part.shape.solid.Shape());
    }
    return compound;
}

Collider* ColliderOf(const btCollisionObject* object, int child) {
    const auto& parts = PlanOf(object).parts;
    // A shape without children has no child index to give, often -1, and then the first part is
    // the one meant.
    return parts[child >= 0 && child < std::ssize(parts) ? child : 0].collider;
}

/// A sleeping body would be left hanging when the carrier that it is fixed to moves on.
void WakeCarried(btTypedConstraint& joint) {
    btRigidBody& a = joint.getRigidBodyA();
    btRigidBody& b = joint.getRigidBodyB();
    // Glide wakes a kinematic body and Hold puts it to sleep, so one that is active has just been
    // moved or made.
    if (a.isKinematicObject() && a.isActive()) b.activate();
    if (b.isKinematicObject() && b.isActive()) a.activate();
}

void ScaleLimitBias(btTypedConstraint& joint, float pace) {
    if (joint.getConstraintType() != CONETWIST_CONSTRAINT_TYPE) return;
    auto& cone = static_cast<btConeTwistConstraint&>(joint);
    // Cone limits have a bias of their own, which the world's error reduction does not reach.
    // setLimit takes every value at once, so the spans are passed back unchanged.
    cone.setLimit(cone.getSwingSpan1(), cone.getSwingSpan2(), cone.getTwistSpan(), 1, kLimitBias * pace);
}

}  // namespace

// The order matters: the world uses all the members above it, so it is built last and destroyed
// first.
struct Dynamics::Solver {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver impulses;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &impulses, &configuration};
};

Dynamics::Dynamics() : solver_(std::make_unique<Solver>()) {
    solver_->world.setGravity(btVector3(0, 0, 0));
    // Bullet now refreshes the bounding boxes of active bodies only, so a body that is moved has
    // to be woken as well.
    solver_->world.setForceUpdateAllAabbs(false);
    solver_->world.getPairCache()->setOverlapFilterCallback(&solver_->filter);
}

Dynamics::~Dynamics() = default;

void Dynamics::Step(float seconds) {
    btDiscreteDynamicsWorld& world = solver_->world;
    // Keeps the speed of mending constant in slow motion: 0.2 of the error in 0.02 s and 0.1 in
    // 0.01 s are both ten times the error per second. A longer step mends no more than 0.2.
    const float pace = std::min(seconds / kOrdinaryStep, 1.0f);
    world.getSolverInfo().m_erp = kErrorReduction * pace;
    world.getSolverInfo().m_erp2 = kErrorReduction * pace;
    for (int i = 0; i < world.getNumConstraints(); ++i) {
        ScaleLimitBias(*world.getConstraint(i), pace);
        WakeCarried(*world.getConstraint(i));
    }
    const auto start = std::chrono::steady_clock::now();
    // With 0 substeps Bullet takes a single step of exactly this length.
    world.stepSimulation(seconds, 0);
    solverSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Dynamics::CollectContacts(std::vector<PartContact>& contacts) const {
    for (int i = 0; i < solver_->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *solver_->dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        const btManifoldPoint& point = manifold.getContactPoint(0);
        contacts.push_back({ColliderOf(manifold.getBody0(), point.m_index0),
                            ColliderOf(manifold.getBody1(), point.m_index1), FromBullet(point.getPositionWorldOnB()),
                            FromBullet(point.m_normalWorldOnB)});
    }
}

Dynamics::Body::Body(Dynamics& dynamics, BodyPlan plan, const RigidPose& pose)
    : solver_(*dynamics.solver_), plan_(std::move(plan)) {
    if (plan_.parts.empty()) {
        plan_.parts.push_back({{Solid::Sphere(kBareRadius), {}}});
        plan_.layers = plan_.collidesWith = 0;
    }
    centre_ = CentreOf(plan_.parts);
    compound_ = Combine(plan_.parts, centre_);
    btCollisionShape* shape = compound_.get();
    if (shape == nullptr) shape = &plan_.parts.front().shape.solid.Shape();

    btRigidBody::btRigidBodyConstructionInfo info(plan_.mass, nullptr, shape);
    if (IsDynamic()) shape->calculateLocalInertia(plan_.mass, info.m_localInertia);
    info.m_startWorldTransform = ToBullet(pose * centre_);
    info.m_friction = plan_.friction;
    info.m_restitution = plan_.bounciness;
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpin;

    body_ = std::make_unique<btRigidBody>(info);
    // The pair filter reads the plan through this pointer, so it has to be set before the body
    // joins the world.
    body_->setUserPointer(&plan_);
    body_->setLinearFactor(ToBullet(plan_.freeToMove));
    body_->setAngularFactor(ToBullet(plan_.freeToTurn));
    // Bullet marks a body without mass as static, and a static one gets no velocity from being
    // moved. The flag must change before addRigidBody, which sorts bodies by it.
    if (!IsDynamic()) body_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    solver_.world.addRigidBody(body_.get());
}

Dynamics::Body::~Body() {
    while (!links_.empty()) links_.back()->Release();
    WakeNeighbours();
    solver_.world.removeRigidBody(body_.get());
}

// The box dates from the last step or from the body's creation, so this reaches the neighbours of
// the place it is leaving.
void Dynamics::Body::WakeNeighbours() {
    Waker waker;
    const btBroadphaseProxy& proxy = *body_->getBroadphaseHandle();
    solver_.broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

bool Dynamics::Body::IsAwake() const { return body_->isActive(); }

// Without the true, Bullet ignores the call for a kinematic body.
void Dynamics::Body::Wake() { body_->activate(true); }

RigidPose Dynamics::Body::Pose() const { return FromBullet(body_->getWorldTransform()) * centre_.Inverse(); }

void Dynamics::Body::Teleport(const RigidPose& pose) {
    WakeNeighbours();
    Shift(pose);
}

void Dynamics::Body::Shift(const RigidPose& pose) {
    Glide(pose);
    // Bullet derives a kinematic body's velocity from the way between this transform and the
    // current one. Making them equal gives zero; Glide leaves them apart, so 0.1 m in a 0.02 s
    // step pushes at 5 m/s.
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
    body_->updateInertiaTensor();
}

void Dynamics::Body::Glide(const RigidPose& pose) {
    body_->setWorldTransform(ToBullet(pose * centre_));
    Wake();
}

void Dynamics::Body::Hold() {
    if (!IsAwake()) return;
    // Bullet does not work out a sleeping kinematic body's velocity again, so the last one would
    // stay and go on dragging whatever rests on it.
    Velocity(Vec3(0));
    AngularVelocity(Vec3(0));
    body_->forceActivationState(ISLAND_SLEEPING);
}

Vec3 Dynamics::Body::Velocity() const { return FromBullet(body_->getLinearVelocity()); }

void Dynamics::Body::Velocity(const Vec3& velocity) { body_->setLinearVelocity(ToBullet(velocity * plan_.freeToMove)); }

Vec3 Dynamics::Body::AngularVelocity() const { return FromBullet(body_->getAngularVelocity()); }

void Dynamics::Body::AngularVelocity(const Vec3& velocity) {
    body_->setAngularVelocity(ToBullet(velocity * plan_.freeToTurn));
}

void Dynamics::Body::SetGravity(const Vec3& acceleration) {
    // Called before every step; waking the body each time would never let it sleep.
    if (FromBullet(body_->getGravity()) == acceleration) return;
    body_->setGravity(ToBullet(acceleration));
    Wake();
}

Dynamics::Link::Link(Body& a, Body& b, const LinkPlan& plan) : a_(a), b_(b) {
    const btTransform inA = ToBullet(a.centre_.Inverse() * plan.frameA);
    const btTransform inB = ToBullet(b.centre_.Inverse() * plan.frameB);
    if (plan.isFixed) {
        constraint_ = std::make_unique<btFixedConstraint>(*a.body_, *b.body_, inA, inB);
    } else {
        auto cone = std::make_unique<btConeTwistConstraint>(*a.body_, *b.body_, inA, inB);
        cone->setLimit(btRadians(plan.bendLimit), btRadians(plan.sideLimit), btRadians(plan.twistLimit));
        constraint_ = std::move(cone);
    }
    a.solver_.world.addConstraint(constraint_.get(), true);
    a.links_.push_back(this);
    b.links_.push_back(this);
}

Dynamics::Link::~Link() { Release(); }

// Runs once, whether the link or one of its bodies goes first. Afterwards the link touches neither
// body, so it may outlive them. Leaving both lists is also what ends the loop in the destructor of
// Body.
void Dynamics::Link::Release() {
    if (!Holds()) return;
    for (Body* body : {&a_, &b_}) {
        std::erase(body->links_, this);
        if (body->IsDynamic()) body->Wake();
    }
    a_.solver_.world.removeConstraint(constraint_.get());
    constraint_.reset();
}

}  // namespace vf
