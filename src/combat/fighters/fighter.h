#pragma once

#include <map>

#include "combat/actions/mob_action.h"
#include "combat/body/face.h"
#include "combat/health/knock_down.h"
#include "core/studio/ranges.h"

namespace vf {

class Animator;
class AudioClip;
class Hair;
class IdleParameterData;
class JoyInput;
class LiveVignette;
class Material;
class ShopParameterData;
class SkinnedMeshRenderer;

/// What the fighters of the main mode (Character) and of training have in common: a body with health and energy,
/// the actions it can take, and the look that its power and super mode give it.
class Fighter : public KnockDown {
    VF_TYPE(Fighter, KnockDown)
public:
    using TypeAction = MobAction::TypeAction;

    /// The look of one level of super mode.
    struct SuperModeState {
        int lvl = 0;
        Ref<Hair> hair;
        Ref<Material> hairMaterial;
        Ref<Node> auraGo;

        VF_RECORD(lvl, hair, hairMaterial, auraGo)
    };

    Ref<ShopParameterData> parameter;  ///< The skin's shop item. A locked skin shows in `lockColor`.
    Ref<Animator> anim;
    Ref<JoyInput> joyInput;          ///< Enemies have none.
    Ref<LiveVignette> liveVignette;  ///< Enemies have none.
    bool isFeedback = false;         ///< Gives haptic pulses.
    bool isCamera = false;           ///< Its actions steer the camera and slow motion.
    bool isLockAnim = false;         ///< Hits do not interrupt the running animation.

    Ref<Node> actionParentT;
    std::vector<Ref<MobAction>> defaultMobActions;  ///< Templates, equipped by Initialize.
    std::vector<Ref<MobAction>> mobActions;         ///< What is equipped, in that order.

    Event<float> OnLiveHandler;      ///< Health as a fraction of its maximum.
    Event<float> OnEnergyHandler;    ///< Energy as a fraction of its maximum.
    Ref<IdleParameterData> powerPD;  ///< Percent. Optional.
    int powerProgressCount = 0;      ///< Power levels from one growth of muscle to the next.

    Ref<Node> headT;
    Ref<Node> handLT;
    Ref<Node> handRT;
    Ref<Node> footLT;
    Ref<Node> footRT;
    std::vector<Ref<Node>> energyPositions;  ///< Balls and beams are held at the mean of these.

    Color lockColor;
    std::vector<Ref<Node>> meshsGo;  ///< If they start hidden, they appear once the first pose has settled.
    bool isMuscle = false;           ///< `bodySMR` has a muscle blend shape.
    Ref<SkinnedMeshRenderer> bodySMR;
    int muscleId = 0;
    Vantor::FloatRange MuscleRange{0, 1};  ///< The blend of the weakest and of the strongest body.
    Ref<Node> hairParent;
    Ref<Hair> hair;
    Ref<Node> hatGo;  ///< Shown while no hair is worn.
    Ref<Node> auraParent;
    Ref<Node> auraGo;
    Ref<Node> teleportInEffectGo;
    Ref<Node> teleportOutEffectGo;
    Ref<AudioClip> superModeAc;
    std::vector<SuperModeState> superModeStates;

    virtual void Initialize() = 0;
    virtual void InitializeParameters() = 0;
    virtual void Dead();
    virtual void Destroy() { node().Destroy(); }
    /// Flinches, unless the animation is locked.
    virtual void SetImpact(float type);
    virtual void EndImpact() {}
    /// Lets the player feel a hit: a pulse, a camera kick and a red flash.
    void ImpactDamage();
    void SetPosition(Vec3 position) { node().Position(position); }
    Vec3 EnergyPosition() const;

    /// Does nothing when an action with the template's id is equipped already.
    void EquipAction(const MobAction& original);
    void DeEquipAction(const std::string& id);
    void InitializeActions();
    void ActiveActions(TypeAction type);
    void DeactiveActions(TypeAction type);
    void ActiveAction(const std::string& id);
    void DeactiveAction(const std::string& id);
    MobAction* GetAction(std::string_view id) const;

    /// Sets what the animation event ActiveActionHandler(id) runs; an empty callback clears it.
    void SetActionHandler(const std::string& id, std::function<void()> callback);
    bool isFindActionHandler(const std::string& id) const { return actionHandlers.contains(id); }
    void ActiveActionHandler(const std::string& id);

    float Live() const { return _live; }
    /// Clamps, and passes the value on to the body.
    virtual void Live(float value);
    virtual float MaxLive() const { return _maxLive; }
    /// Takes over the body's health; bound to its damage event.
    void UpdateLive();
    float Energy() const { return _energy; }
    /// Clamps.
    virtual void Energy(float value);
    virtual float MaxEnergy() const { return _maxEnergy; }
    float EnergyFraction() const;
    /// 1 is normal strength.
    virtual double Power() const;

    bool IsLook() const { return _isLook; }
    void IsLook(bool isLook);
    bool IsMove() const { return _isMove; }
    void IsMove(bool isMove);
    void SetAnimPlayerForce(float force);

    /// From 0, slim, to 1.
    float Muscle() const;
    void Muscle(float muscle);
    /// The muscle that the power level has earned.
    virtual float MuscleOfPower() const;
    /// None takes the hair off and brings the hat back.
    void SetHair(const Hair* original);
    void SetHairMaterial(Material* material);
    bool IsHat() const { return hatGo != nullptr; }
    void SetActiveHat(bool isOn);
    void SetAura(const Node* original);
    void SetFaceEmotion(TypeFace emotion);
    /// Back to the last emotion, after a passing one.
    void SetPrevFace();
    /// Floods the body with a colour that fades over `time` real seconds. Ignored while another flash runs.
    void ActiveColorAnim(float time, Color color);
    bool isColorAnim() const { return colorAnim_.IsRunning(); }

    // Events of the level-up animations.
    void UpdatePowerActiveAction();
    void UpdatePowerAction();
    void EndUpdatePowerAction();

    void ActiveSuperModeState(int level);
    /// Plays the transformation. The callback runs at its peak.
    void ActiveSuperMode(std::function<void()> callback);
    void DeactiveSuperMode();
    // Events of the transformation.
    void ActiveSuperModeAction();
    void EndActiveSuperModeAction();

protected:
    /// The flash of a level-up.
    struct Flash {
        Color color;
        float seconds = 0;
        Ref<Node> effect;  ///< Spawned above the main bone.
    };

    virtual Flash LevelUpFlash() const = 0;
    /// The health below which the vignette shows.
    virtual float CriticalLive() const = 0;
    void Destroyed() override;

    /// Stands the body up, fresh and in its colours.
    void InitializeBody();
    void EquipDefaultActions();
    /// The power level, lowered to the last one at which the muscle grew.
    int RoundedPowerLevel() const;
    /// A small celebration with `effect` at the feet, or the big one when a group of levels is `completed`.
    void PlayPowerLevelUp(bool completed, const Node* effect);
    /// ActiveColorAnim with another effect, or none.
    void StartFlash(const Flash& flash);
    static void LockInterface(bool isLocked);

    float _live = 0;
    float _maxLive = 100;
    float _energy = 0;
    float _maxEnergy = 100;

private:
    Routine ShowMeshesSoon();
    Routine ColorAnim(Flash flash);
    void AnnounceSuperMode();

    std::map<std::string, std::function<void()>> actionHandlers;
    std::function<void()> OnEndActiveSuperModeHandler;
    TypeFace bufTypeFace = TypeFace::Default;
    bool _isLook = false;
    bool _isMove = false;
    RoutineHandle colorAnim_;
};

}  // namespace vf
