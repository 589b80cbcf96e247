/*
 * Keeps the look and the animator parameters of the simple characters, and steers them round
 * obstacles. Initialize, reached through Create or Started, draws a skin and readies the body;
 * Dead changes to the death skin of the same index and turns the body limp. Afflict writes the
 * inflating and dissolving amounts into the animator, and UpdateDisolveInflate reads them back to
 * decide whether the character may move.
 */
#include "enemies/simple/character_old.h"

#include "combat/body/ragdol_manager.h"
#include "combat/health/mob_parameter.h"
#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"

namespace vf {
namespace {

constexpr int kWalkStyles = 3;
constexpr float kFramesToSettle = 5;

}  // namespace

VF_DESCRIBE(CharacterOld) {
    VF_FIELDS(rb, anim, spawnEffectPs, meshsGo, typeWalk, skinnedMr, liveTex, deadTex, portrait);
    VF_FIELDS(isAvoiding, avoidingLayer, avoidngDistance, avoidingRayOffset, angleKof, avoidingKof, rayAvoidingCount,
              speedBlendAvoiding);
    VF_OPERATIONS(Initialize, StartAction, UpdateDisolveInflate, SetImpact, EndImpact, Dead, Destroy);
    VF_OPERATIONS(SetTexture, SetFaceEmotion, SetTypeMoveAnim, SetAnimAction, SpeedMoveAnim);
    type.Operation<int>("SetLevel", [](Self& self, int level) { self.SetLevel(level); });
    type.Operation<float>("Inflate", [](Self& self, float amount) { self.Inflate(amount); });
    type.Operation<float>("Disolve", [](Self& self, float amount) { self.Disolve(amount); });
}

void CharacterOld::Started() {
    // A second run would draw another skin for a character that Create has already dressed.
    if (!isInitialized_) Initialize();
}

void CharacterOld::Create(Vec3 position, Vec3 direction, const std::string& name) {
    node().Name(name);
    node().Position(position);
    node().Forward(direction);
    Initialize();
}

void CharacterOld::Initialize() {
    isInitialized_ = true;
    mobParameter->isUnconscious = false;
    ragdolManager->ActiveRagdol(false);
    ragdolManager->currentBlend = 1;
    currentUnconsciousTime = 0;
    idTex = Rng().Range(0, static_cast<int>(liveTex.size()));
    WearSkin(liveTex);
    node().SetActive(true);
    isStartAction = false;
    // Only the first mesh is asked, so the meshes are expected to be hidden or shown together.
    if (!meshsGo.empty() && !meshsGo.front()->IsActiveSelf()) StartRoutine(ShowMeshesSoon());
}

Routine CharacterOld::ShowMeshesSoon() {
    // The wait is reckoned from the current frame's length: at 0.02 seconds a frame it is 5 * 0.02
    // = 0.1 seconds.
    co_await Seconds{kFramesToSettle * Time::Delta()};
    for (Node* mesh : meshsGo) mesh->SetActive(true);
    if (spawnEffectPs) spawnEffectPs->Play();
}

MobParameter* CharacterOld::GetMobParameter() const { return mobParameter; }

Event<>& CharacterOld::GetOnDeadHandler() { return mobParameter->onDead; }

bool CharacterOld::IsStanding() const {
    return mobParameter->isLive() && !mobParameter->isRagdol() && !mobParameter->isUnconscious;
}

void CharacterOld::SetImpact(float type) {
    anim->SetFloat("TypeImpact", type);
    anim->SetTrigger("Impact");
}

void CharacterOld::Dead() {
    // Goes past SetFaceEmotion, so bufTypeFace_ keeps the last emotion of the living.
    face->SetFace(TypeFace::Dead);
    WearSkin(deadTex);
    mobParameter->isRagdol(true);
}

void CharacterOld::WearSkin(const std::vector<Ref<Texture>>& skins) {
    // The lists may differ in length: a body whose index has no death skin keeps the skin it
    // wears.
    if (idTex < std::ssize(skins)) SetTexture(skins[idTex]);
}

void CharacterOld::SetTexture(Texture* texture) {
    for (SkinnedMeshRenderer* renderer : skinnedMr) renderer->OwnMaterial().SetTexture("_MainTex", texture);
}

void CharacterOld::SetFaceEmotion(TypeFace emotion) {
    bufTypeFace_ = emotion;
    face->SetFace(emotion);
}

void CharacterOld::SetTypeMoveAnim() {
    anim->SetInteger("TypeWalk", typeWalk == -1 ? Rng().Range(0, kWalkStyles) : typeWalk);
}

void CharacterOld::SetAnimAction(int type) { anim->SetInteger("TypePlaying", type); }

void CharacterOld::SpeedMoveAnim(float speed) { anim->SetFloat("SpeedMove", speed); }

float CharacterOld::Inflate() const { return anim->GetFloat("Inflate"); }

float CharacterOld::Disolve() const { return anim->GetFloat("Disolve"); }

void CharacterOld::Afflict(std::string_view parameter, float amount) {
    anim->SetFloat(parameter, amount);
    // Crying is not stored in bufTypeFace_, so the emotion set before comes back once the amount
    // returns to zero.
    face->SetFace(amount > 0 ? TypeFace::Crying : bufTypeFace_);
    // Comes after SetFloat, because the amounts are read from the animator. The call is virtual,
    // so subclasses can react to the change here.
    UpdateDisolveInflate();
}

// Both amounts must be gone: a character that has stopped inflating but still dissolves stays put.
void CharacterOld::UpdateDisolveInflate() { anim->SetBool("isMove", Inflate() <= 0 && Disolve() <= 0); }

Vec3 CharacterOld::GetAvoidingObstaclesCorrection(Vec3 wanted) {
    Vec3 swerve;
    for (int ray = 0; static_cast<float>(ray) < rayAvoidingCount; ++ray) {
        // Of 3 rays, 0 and 1 count as left and push to the right, while 2 pushes to the left. If
        // several touch something, the last one decides.
        const bool isLeftRay = static_cast<float>(ray) < rayAvoidingCount / 2;
        if (FeelsObstacle(ray)) swerve = node().Right() * (isLeftRay ? avoidingKof : -avoidingKof);
    }
    const float easing = Time::Delta() * Time::Scale() * speedBlendAvoiding;
    // A swerve takes effect at once, and only the return to the wanted way is eased. At 0.02
    // seconds a frame and a speed of 5, each frame covers a tenth of what remains.
    avoidingDirection = IsZero(swerve) ? LerpUnclamped(avoidingDirection, wanted, easing) : swerve;
    return avoidingDirection;
}

bool CharacterOld::FeelsObstacle(int ray) const {
    // A lone ray looks straight ahead.
    const float across = rayAvoidingCount > 1 ? Lerp(-1, 1, static_cast<float>(ray) / (rayAvoidingCount - 1)) : 0;
    // The outermost rays have 1 across and angleKof ahead: a value of 2 puts them about 27 degrees
    // to either side, a fan of some 53 degrees.
    const Vec3 direction = node().TransformDirection(Normalized(Vec3{across, 0, angleKof}));
    const Vec3 origin = node().Position() + direction * avoidingRayOffset.x + node().Up() * avoidingRayOffset.y;
    return Physics::CastRay(origin, direction, avoidngDistance, avoidingLayer).has_value();
}

}  // namespace vf
