#pragma once

#include "combat/body/face.h"
#include "combat/health/knock_down.h"
#include "enemies/enemy.h"

namespace vf {

class Animator;
class ParticleSystem;
class RigidBody;
class SkinnedMeshRenderer;

/// The body of everybody who is not a fighter: skin, face, animation flags, and feelers for steering round obstacles.
class CharacterOld : public KnockDown, public IEnemy {
    VF_TYPE(CharacterOld, KnockDown)
public:
    Ref<RigidBody> rb;
    Ref<Animator> anim;
    Ref<ParticleSystem> spawnEffectPs;
    std::vector<Ref<Node>> meshsGo;  ///< If they start hidden, they appear once the first pose has settled.
    bool isStartAction = false;
    int typeWalk = -1;  ///< The style of walking, from 0 to 2; -1 draws one.

    // A fan of rays ahead. It steers in depth, so it is no use in the side view.
    bool isAvoiding = false;
    LayerMask avoidingLayer;
    float avoidngDistance = 2;  ///< Metres: the length of each ray.
    Vec2 avoidingRayOffset;     ///< Metres along the ray and upward to where it starts.
    float angleKof = 1;         ///< Higher narrows the fan; at 1 it spans 90 degrees.
    float avoidingKof = 1;      ///< The strength of a swerve.
    float rayAvoidingCount = 3;
    float speedBlendAvoiding = 5;  ///< Per second: how soon it is back on course.
    Vec3 avoidingDirection;

    std::vector<Ref<SkinnedMeshRenderer>> skinnedMr;
    std::vector<Ref<Texture>> liveTex;  ///< Skins, of which one is drawn.
    std::vector<Ref<Texture>> deadTex;  ///< The same skins in death.
    int idTex = 0;
    Ref<Texture> portrait;  ///< Stands for it on the mission panel and its marker, as it has no shop item.

    void Create(Vec3 position, Vec3 direction, const std::string& name) override;
    /// Runs at the start by itself, unless Create has run it.
    void Initialize() override;
    void StartAction() override { isStartAction = true; }
    /// Every frame.
    virtual void UpdateLive() {}
    virtual void UpdateDisolveInflate();
    virtual void SetImpact(float type);
    virtual void EndImpact() {}
    virtual void Dead();
    void Destroy() override { node().Destroy(); }

    MobParameter* GetMobParameter() const override;
    EnemyParameter GetEnemyParameter() override { return {}; }
    Event<float>& GetOnHealthHandler() override { return silent_; }
    Event<float>& GetOnEnergyHandler() override { return silent_; }
    Event<>& GetOnDeadHandler() override;
    Texture* Portrait() override { return portrait.get(); }

    /// Alive, and neither limp nor knocked out.
    bool IsStanding() const;
    void SetTexture(Texture* texture);
    void SetFaceEmotion(TypeFace emotion);
    void SetTypeMoveAnim();
    void SetAnimAction(int type);
    void SpeedMoveAnim(float speed);
    float Inflate() const;
    void Inflate(float amount) { Afflict("Inflate", amount); }
    float Disolve() const;
    void Disolve(float amount) { Afflict("Disolve", amount); }

    /// The way to go in place of `wanted`: aside while a ray touches something, and easing back afterwards.
    Vec3 GetAvoidingObstaclesCorrection(Vec3 wanted);

private:
    void Started() override;
    void FrameStep() override { UpdateLive(); }

    void Afflict(std::string_view parameter, float amount);
    void WearSkin(const std::vector<Ref<Texture>>& skins);
    Routine ShowMeshesSoon();
    bool FeelsObstacle(int ray) const;

    TypeFace bufTypeFace_ = TypeFace::Default;
    bool isInitialized_ = false;
    Event<float> silent_;  ///< These bodies report neither health nor energy to the HUD.
};

}  // namespace vf
