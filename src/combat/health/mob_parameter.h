#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace vf {

class AimMarker;
class AudioClip;
class AudioSource;
class LiveParameterUI;
class Material;
class MeshRenderer;
class ParticleSystem;
class RigidBody;
class SkinnedMeshRenderer;
class Spherify;

/// The health of anything that can be hurt (a fighter, a civilian, a crate) and how it shows it: cries, flash, outline,
/// inflating and dissolving. Attacks reach it through its AimMarkers; its template binds its events to the rest.
class MobParameter : public Component {
    VF_TYPE(MobParameter, Component)
public:
    // Health.
    float maxLive = 0;                       ///< Becomes the live value at start-up.
    Ref<LiveParameterUI> liveParameterUi;    ///< The bar above the body, if it has one.
    Ref<Node> camTargetT;                    ///< The point that cameras, markers and distances use.
    std::vector<Ref<AimMarker>> aimMarkers;  ///< One per bone; the first is on the main bone.
    bool isArmor = false;                    ///< Projectiles and dashes do not hurt it.
    bool isUnconscious = false;              ///< Kept by the knock-down timer.
    bool isSlowMoOnDead = false;
    bool isElement = false;  ///< Marks loose parts for the level designer; no rule reads it.
    Event<> onDamage;
    Event<float> onTypeDamage;  ///< 1 for a light hit from the left, 0 from the right, else the bone's `typeDamage`.
    Event<> onDead;
    Event<bool> onRagdol;  ///< Bound to the knock-down.

    // Pushes and collisions.
    float damageForce = 1;     ///< Multiplies every push that a hit gives.
    float velocityDamage = 0;  ///< Metres per second of a bone above which a collision hurts.
    float damage = 0;          ///< What a collision with this body costs.
    bool isDamage = false;     ///< The next collision hurts at any speed.

    // Effects.
    Ref<Node> impactGo;  ///< Spawned wherever a bone is hit.
    Ref<ParticleSystem> deadPs;
    bool isCreateDeadEffect = false;  ///< `deadPs` is a template to spawn, not a child to play.
    bool isSpawnDeadEffect = false;   ///< It is spawned from the pool.

    // Looks.
    std::vector<Ref<MeshRenderer>> meshRenderers;
    std::vector<Ref<SkinnedMeshRenderer>> skinnedMeshRenderers;
    bool isInstanceMaterial = false;  ///< Paint the shared materials, and so every body that uses them.
    bool isImpactDamage = false;      ///< Hits flash the body.
    Color impactColor;
    float impactTime = 0.2f;  ///< Game seconds of the flash.
    bool isOutline = false;
    float outlineWigth = 0;  ///< When highlighted.
    float defaultOutlineWigth = 0;
    Color selectOutlineColor;
    Color defaultOutlineColor;
    bool isSilhouette = false;
    Color silhouetteColor;

    // Inflating and dissolving.
    Ref<Spherify> spherifyDeformer;
    bool isActiveDeformer = false;
    float minusSpherifyFactor = 0.25f;  ///< Per second. At 0 an inflated body flies for ever.
    bool isLock = false;                ///< It stays put when fully inflated.
    bool isRandomFly = false;           ///< It is flying like a loose balloon.
    float velocityFlyMin = 4;           ///< Metres per second.
    float velocityFlyMax = 8;
    float timeFlyMin = 0.2f;  ///< Seconds between turns.
    float timeFlyMax = 0.5f;
    Ref<ParticleSystem> smokePoofPs;
    Ref<ParticleSystem> smokePoofFlyPs;
    Ref<Node> smokePoofFlyT;
    Event<float> onSpherifyFactor;
    float minusDisolveFactor = 0.5f;  ///< Per second.
    Event<float> onDisolveFactor;

    // Sounds.
    Ref<AudioSource> soundAs;
    std::vector<Ref<AudioClip>> damageAc;
    Ref<AudioClip> deadAc;
    Ref<AudioSource> impactAs;
    std::vector<Ref<AudioClip>> impactAc;
    Ref<AudioClip> impactDeadAc;

    /// Takes the live value as the maximum and collects the materials. Runs at the start; a fighter runs it again.
    void StartUp();

    float live() const { return live_; }
    /// Reaching 0 from above kills the body.
    void live(float value);
    bool isLive() const { return live_ > 0; }
    void Damage(float amount, float type);
    void Damage(float amount);

    bool isRagdol() const { return isRagdol_; }
    /// Raises `onRagdol` even if nothing changes. A heavy hit sets and clears it, which starts the knock-down.
    void isRagdol(bool isRagdol);

    /// The body of the first marker's bone, if there is one.
    RigidBody* MainBone() const;
    /// Where the first marker's bone is.
    Vec3 MainBonePosition() const;
    float GetMass() const;
    Vec3 GetAveragePosition() const;
    /// Moves every marker to that layer.
    void SetLayer(std::string_view name);

    /// Whether any bone is held by one of its marker's `fixedJoints`.
    bool GetFollowAimMaker() const;
    std::vector<AimMarker*> GetFollowAimMakers() const;
    void UnfollowAimMakers();

    /// To be called after a change to the lists of renderers.
    void GetMaterial();
    void SetFillColor(Color color);
    void SetIntensityFillColor(float intensity);
    void SetIntensityGrayColor(float intensity);
    void SetSilhouetteColor(Color color);
    /// Keeps the outline's alpha.
    void SetOutline(Color color, float width);
    bool isSelect() const { return isSelect_; }
    void isSelect(bool isSelect);
    void ImpactColor();
    static Color GetBlendColorRGB(Color alphaFrom, Color rgbFrom) { return rgbFrom.WithAlpha(alphaFrom.a); }
    static Color GetBlendColorA(Color color, float alpha) { return color.WithAlpha(alpha); }

    void ActiveDeformer(bool isOn);
    void SetSpherifyFactor(float factor);
    /// At 1 the body takes off.
    void AddSpherifyFactor(float amount);
    void ActiveRandomFly();
    float disolveFactor() const { return disolveFactor_; }
    void disolveFactor(float factor);
    /// At 1 the body dies and is hidden.
    void AddDisolveFactor(float amount);

    void SoundDamage();
    void SoundImpact();
    void SoundDead();
    void SoundImpactDead();
    void PlaySound(AudioClip* clip);

private:
    void Created() override { isInScene_ = true; }
    void Started() override { StartUp(); }

    void TakeHit(float amount, std::optional<float> type);
    void Die();
    void ShowDeadEffect();
    void SetOnMaterials(std::string_view property, float value);
    void SetOnMaterials(std::string_view property, Color color);
    Routine ImpactAnim();
    Routine TimerUnselect();
    void StartDeflating();
    Routine Deflate();
    bool MayFly() const { return !isLock && !GetFollowAimMaker(); }
    Routine RandomFly();
    Routine Undissolve();

    float live_ = 0;
    float bufLive_ = 0;  ///< The live value before the change that is being made.
    bool isInScene_ = false;
    bool isRagdol_ = false;
    bool isSelect_ = false;
    float disolveFactor_ = 0;
    std::vector<Ref<Material>> materials_;
    float timeImpactAnim_ = 0;
    float timeTimerUnselect_ = 0;
    RoutineHandle flash_;
    RoutineHandle unselecting_;
    RoutineHandle deflating_;
    RoutineHandle undissolving_;
};

}  // namespace vf
