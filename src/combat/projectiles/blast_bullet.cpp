/*
 * Runs a pooled ball of energy from charging to its end, with one energy value setting its scale,
 * damage, sound and remaining flight. A shot goes through Initialize, Energy and ActiveMove, and
 * then the Move routine calls FlyOneStep until the energy is gone or a hit ends the flight. Sweeps
 * and physics contacts meet in Impact(Collider&), which reflects, explodes, deals damage and lets
 * ImpactAction decide whether the ball flies on. isMove keeps the routine going and isActive
 * permits hits; both are read again after a hit, because its effects may have stopped the ball.
 */
#include "combat/projectiles/blast_bullet.h"

#include "combat/health/aim_marker.h"
#include "combat/health/explosion.h"
#include "combat/health/hit_rule.h"
#include "combat/health/mob_parameter.h"
#include "combat/spawning.h"
#include "core/camera/camera_manager.h"
#include "core/context/core_game_logic.h"
#include "core/relays/destroy_me.h"
#include "core/relays/trigger_action.h"
#include "core/sound/sound.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/next_step.h"
#include "engine/scene/pool.h"
#include "engine/system/haptics.h"

namespace vf {
namespace {

constexpr std::string_view kHarmlessLayer = "NoDO";
/// A ball that fizzles out is empty; its puff is sized as if it were this full.
constexpr float kFizzleFill = 0.25f;
constexpr float kBurstSoundSeconds = 2;

// Gives null while there is no CoreGameLogic instance, so both callers test the result.
CameraManager* SceneCamera() { return CoreGameLogic::coreIns ? CoreGameLogic::coreIns->GetCamera() : nullptr; }

}  // namespace

VF_DESCRIBE(BlastBullet) {
    VF_FIELDS(maxEnergy, power, IsFeedback, isCamera);
    VF_FIELDS(rb, moveSpeedMin, moveSpeedMax, dischargeSpeed, distanceActive, cameraOffsetSpeedKof, isPhisic);
    type.Field("_energy", &BlastBullet::energy_);
    VF_FIELDS(sizeMin, sizeMax);
    VF_FIELDS(checkCollisionImpactLayer, impactTa, colliderRadius, minColliderRadius, resetImpactDistance);
    VF_FIELDS(reflectTags, reflectLm, reflectDamage, isTaran, deadTags);
    VF_FIELDS(damage, isRagdolMob, forceImpact, forceImpactAimMaker, forveImpactKof);
    VF_FIELDS(explosion, explosionRadiusMin, explosionRadiusMax, explosionKof, explosionTags);
    VF_FIELDS(impactEffectGo, explosionEffectGo, sizeEffectKof);
    VF_FIELDS(soundAs, impactAc, explosionAc, soundAsOrigin, energyAs, energyAc, energyADf);
    VF_FIELDS(soundDistortEnergyMin, soundDistortEnergyMax, soundVolumeEnergyMin, soundVolumeEnergyMax);

    VF_OPERATIONS(ActiveMove, DeactiveMove, Destroy, SetSize, SetSoundEnergy, CheckImpactDamage, ImpactAction);
    VF_OPERATIONS(PlaySoundEnergy, StopSoundEnergy, SoundImpact, SoundExplosion, SoundExplosionDead);
    // Energy, Impact, CheckReflect and Reflect are overloaded, so each overload has to be picked
    // by its argument type. Energy needs a lambda, since its getter shares the name.
    type.Operation<float>("Energy", [](Self& self, float value) { self.Energy(value); });
    type.Operation<Collider&>("Impact", &Self::Impact);
    type.Operation<const Collision&>("Impact", &Self::Impact);
    type.Operation<Collider&>("CheckReflect", &Self::CheckReflect);
    type.Operation<const Collision&>("CheckReflect", &Self::CheckReflect);
    type.Operation<Collider&>("Reflect", &Self::Reflect);
    type.Operation<const Collision&>("Reflect", &Self::Reflect);
}

void BlastBullet::Initialize(Vec3 position, Vec3 facing) {
    node().Position(position);
    node().Forward(facing);
    // Ends a flight that is still running and sets the harmless layer before the node is
    // activated.
    DeactiveMove();
    Energy(0);
    node().SetActive(true);
    PlaySoundEnergy();
}

void BlastBullet::ActiveMove(Vec3 newDirection) {
    // distanceActive is measured from here. Redirecting a flying ball moves this start, but leaves
    // isActive and the running routine as they are.
    startPostion_ = node().Position();
    rb->IsKinematic(!isPhisic);
    direction = newDirection;
    if (!isMove) flight_ = StartRoutine(Move());
}

void BlastBullet::DeactiveMove() {
    flight_.Stop();
    isMove = isActive = false;
    rb->IsKinematic(true);
    // This can run several times in a row. Without the test, the second run would store the
    // harmless layer as the ball's own, and FlyOneStep would then have no real layer to restore.
    if (node().Layer() != LayerIndex(kHarmlessLayer)) ownLayer_ = node().Layer();
    node().SetLayer(kHarmlessLayer);
}

void BlastBullet::Destroy() {
    StopSoundEnergy();
    // The handler is emptied before it is called, so it cannot run twice even if it leads back
    // here.
    if (const auto handler = std::exchange(OnDestroyHandler, {})) handler();
    Pool::Despawn(node());
    // A ball that did not come from the pool lingers until the end of the frame.
    isMove = isActive = false;
}

// Clears what one shot leaves behind. The own layer goes back on after DeactiveMove has replaced
// it, and the hit memory is emptied so that the next shot starts with no body to ignore.
void BlastBullet::Despawned() {
    DeactiveMove();
    Energy(0);
    if (ownLayer_) node().Layer(*ownLayer_);
    if (impactTa) impactTa->RessetTrigger();
    lastHit_ = {};
    isReflect_ = false;
}

// Every change of energy goes through here, which keeps it within 0 and maxEnergy and the size and
// sound in step. Set maxEnergy first: with 80, Energy(100) stores 80.
void BlastBullet::Energy(float energy) {
    energy_ = Clamp(energy, 0, maxEnergy);
    SetSize(Fill());
    SetSoundEnergy(Fill());
}

float BlastBullet::GetDamage() const { return damage * Fill() * PowerFactor(power); }

// With power 2, sizes 1 to 3 and a half-full ball, the scale is 2 * 2 = 4. Radius reads this
// scale, so a draining ball also sweeps a narrower path.
void BlastBullet::SetSize(float fill) { node().LocalScale(Vec3(power * Lerp(sizeMin, sizeMax, fill))); }

Routine BlastBullet::Move() {
    isMove = true;
    Launched();
    while (isMove && energy_ > 0) {
        FlyOneStep(isPhisic ? Time::FixedDelta() : Time::Delta());
        co_await NextStep{isPhisic};
    }
    // isMove is still set only if the energy ran out; a burst or DeactiveMove has cleared it.
    if (isMove) Fizzle();
}

void BlastBullet::FlyOneStep(float seconds) {
    // Paid first, so a hit in this step uses the reduced energy. At 10 per second, a step of 0.02
    // s costs 0.2.
    Energy(energy_ - seconds * dischargeSpeed);
    prevPosition_ = node().Position();
    Steer(seconds);
    if (isActive) {
        // Looks over the whole stretch before moving, so a fast ball cannot jump a thin collider.
        // At 50 m/s and 0.02 s that is 1 metre.
        CheckImpactDamage(Speed() * seconds);
        if (!isMove) return;
        // The scale is measured as a vector: a uniform scale of 2 has length 3.46, so a
        // resetImpactDistance of 3 means about 10.4 metres.
        lastHit_.ForgetBeyond(resetImpactDistance * Length(node().LocalScale()), node().Position());
    }
    Advance(seconds);
    // Tested after the move, so the first sweep comes in the following step.
    if (!isActive && Distance(startPostion_, node().Position()) >= distanceActive) {
        if (ownLayer_) node().Layer(*ownLayer_);
        isActive = true;
    }
    if (CameraManager* camera = LeadsCamera() ? SceneCamera() : nullptr) {
        camera->followPositionOffset = ClampLength(direction, 1) * cameraOffsetSpeedKof;
    }
}

void BlastBullet::Advance(float seconds) {
    // The length of `direction` is the throttle and only its heading is used here. A length of 0.5
    // between speeds of 10 and 30 gives 20 m/s.
    const Vec3 velocity = Normalized(direction) * Speed();
    // Also when its body moves it: a hit pushes along the way that the ball faces.
    node().Forward(direction);
    if (isPhisic) {
        rb->Velocity(velocity);
    } else {
        node().Position(node().Position() + velocity * seconds);
    }
}

void BlastBullet::Fizzle() {
    Pulse();
    ShowEffect(impactEffectGo, kFizzleFill);
    Destroy();
}

// `beyond` counts from `position`, not from the start of the cast. With a run-up of 2 and `beyond`
// of 1, the cast starts 2 metres behind and is 3 long.
std::optional<CastHit> BlastBullet::SweepFrom(Vec3 position, float beyond, LayerMask layers) const {
    // From behind, because a cast misses what the ball already overlaps.
    const Vec3 start = position - Normalized(direction) * RunUp();
    return Physics::CastSphere(start, Radius(), direction, RunUp() + beyond, layers);
}

void BlastBullet::CheckImpactDamage(float distanceStep) {
    if (!isActive) return;
    const auto hit = SweepFrom(node().Position(), distanceStep, checkCollisionImpactLayer);
    if (!hit || (impactTa && !isFindTag(hit->collider->Tag(), impactTa->tags))) return;
    Log("Checked Impact");
    const Vec3 toHit = hit->point - node().Position();
    // Brings the centre to one radius short of the contact, so the explosion and effects start at
    // the surface. With a contact 3 metres off and a radius of 1, the ball moves 2.
    if (Length(toHit) > colliderRadius) node().Position(hit->point - Normalized(toHit) * Radius());
    Impact(*hit->collider);
}

void BlastBullet::Impact(const Collision& collision) {
    if (!isActive) return;
    Log("Impact");
    Impact(*collision.collider);
}

void BlastBullet::Impact(Collider& collider) {
    if (!isActive) return;
    Log("Impact object ", collider.node().Name(), " damage ", GetDamage());
    // Comes first because a bounce costs energy, which lowers the explosion and damage below, and
    // because ImpactAction reads isReflect_.
    CheckReflect(collider);
    Explode();
    AimMarker* marker = FindMarker(collider);
    // A collider without a marker has nobody to hurt and goes straight on to ImpactAction.
    if (marker && !Strike(*marker)) return;
    // The victim's death may have ended the fight and called the ball back.
    if (isActive) ImpactAction(collider);
}

void BlastBullet::Explode() {
    // The radius grows with both power and fill: radii 1 to 5, half full, at power 2 give 2 * 3 =
    // 6 metres.
    if (!explosion) return;
    explosion->ActiveExplosion(power * Lerp(explosionRadiusMin, explosionRadiusMax, Fill()), explosionKof * GetDamage(),
                               power * explosionKof * Fill() * forceImpact, explosionTags);
}

bool BlastBullet::Strike(AimMarker& marker) {
    MobParameter* body = marker.mobParameter;
    if (!lastHit_.Admits(body, node().Position())) return false;
    Log("Bullet Damage object ", body->node().Name(), " live ", body->live(), " damage ", GetDamage());
    // Both pushes shrink with the fill, but unlike the damage they take no account of power.
    ApplyHit(marker, {.damage = GetDamage(),
                      .direction = node().Forward(),
                      .bodyPush = forceImpact * Fill() * forveImpactKof,
                      .bonePush = forceImpactAimMaker * Fill() * forveImpactKof,
                      .isRagdolMob = isRagdolMob,
                      .isFromLeft = IsLeftOf(node().Position(), *body)});
    BodyHit(marker);
    return true;
}

void BlastBullet::ImpactAction(Collider& collider) {
    Pulse();
    if (isReflect_ || (isTaran && !ListsTag(deadTags, collider.Tag()))) {
        ShowEffect(impactEffectGo, Fill());
        SoundImpact();
        return;
    }
    // Cleared before the effects, so a further Impact call during the burst returns at once.
    isActive = false;
    ShowEffect(isTaran ? impactEffectGo : explosionEffectGo, Fill());
    if (CameraManager* camera = KicksCamera() ? SceneCamera() : nullptr) camera->Impact();
    SoundExplosionDead();
    Destroy();
}

void BlastBullet::CheckReflect(const Collision& collision) {
    isReflect_ = isFindTag(collision.collider->Tag(), reflectTags);
    Log("isReflect Collision ", isReflect_);
    if (isReflect_) Reflect(collision);
}

void BlastBullet::CheckReflect(Collider& collider) {
    isReflect_ = isFindTag(collider.Tag(), reflectTags);
    Log("isReflect Collider ", isReflect_);
    if (isReflect_) Reflect(collider);
}

// A bare collider carries no contact normal, so the latest stretch of path is swept again on the
// reflectLm layers to find one. If nothing is found, course and energy stay unchanged.
void BlastBullet::Reflect(Collider& /*collider*/) {
    const float beyond = RunUp() + Distance(prevPosition_, node().Position());
    if (const auto surface = SweepFrom(prevPosition_, beyond, reflectLm)) Reflect(*surface);
}

void BlastBullet::Bounce(Vec3 normal) {
    if (!isActive) return;
    // The `vf::` is needed because the member overloads of Reflect hide the free function.
    // Subclasses may reshape the mirrored direction.
    direction = DirectionAfterBounce(vf::Reflect(direction, normal));
    // If this empties the ball, Move leaves its loop and fizzles it out.
    Energy(energy_ - reflectDamage);
}

void BlastBullet::ShowEffect(const Node* effect, float fill) const {
    SpawnScaledEffect(effect, node().Position(), direction, power * sizeEffectKof * fill);
}

void BlastBullet::Pulse() const {
    if (IsFeedback) Haptics::Play(HapticPreset::Light);
}

void BlastBullet::SetSoundEnergy(float fill) {
    if (energyAs) energyAs->volume = Lerp(soundVolumeEnergyMin, soundVolumeEnergyMax, power * fill);
    if (energyADf) energyADf->distortionLevel = Lerp(soundDistortEnergyMin, soundDistortEnergyMax, power * fill);
}

void BlastBullet::PlaySoundEnergy() {
    if (energyAc) Sound::StartPlay(energyAs, energyAc);
}

void BlastBullet::StopSoundEnergy() {
    if (energyAc) Sound::StopPlay(energyAs, energyAc);
}

void BlastBullet::SoundImpact() {
    if (impactAc) Sound::Play(soundAs, impactAc);
}

void BlastBullet::SoundExplosion() {
    if (explosionAc) Sound::Play(soundAs, explosionAc);
}

void BlastBullet::SoundExplosionDead() {
    if (!soundAs || !explosionAc || !soundAsOrigin) return;
    const Node& source = soundAs->node();
    Node& echo = *Pool::Spawn(soundAsOrigin.get(), source.Position(), source.Rotation(), SpawnParent());
    echo.LocalScale(source.LocalScale());
    // A node from the pool may still carry the timer of an earlier burst, so that one is reused
    // and set to 2 seconds again.
    destroyMe& timer = echo.Get<destroyMe>() ? *echo.Get<destroyMe>() : echo.Add<destroyMe>();
    timer.isSpawn = true;
    timer.deathtimer = kBurstSoundSeconds;
    echo.SetActive(true);
    Sound::Play(echo.Get<AudioSource>(), explosionAc);
}

}  // namespace vf
