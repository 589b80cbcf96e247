#pragma once

#include "engine/scene/component.h"

namespace vf {

class CameraManager;

/// What any game scene offers to the things in it: somewhere to put effects, the player, the camera, the state of the
/// fight and the level's gravity. Code that works both in fights and in training reaches the scene through `coreIns`.
/// On its own it answers from its fields; the scene controllers answer from the level that they have built.
class CoreGameLogic : public Component {
    VF_TYPE(CoreGameLogic, Component)
public:
    static inline Ref<CoreGameLogic> coreIns;

    Ref<CameraManager> cameraManager;
    Ref<Node> joysticParent;  ///< Fighters put their joystick under it.
    bool isGame = false;      ///< A fight is running.
    bool isDoneTask = false;  ///< The level is won.

    // The colours of floating damage numbers.
    Color defaultFloatColor;
    Color achivementFloatColor;
    Color criticalFloatColor;

    int infinityValue = 1'000'000;  ///< A stat from this value up is shown as `infinityText`.
    std::string infinityText = "Infinity";

    /// The parent of spawned effects and projectiles; none between levels.
    virtual Node* OtherParent() const { return otherParent_; }
    virtual Node* JoysticParent() const { return joysticParent; }
    virtual void JoysticParent(Node* parent) { joysticParent = parent; }

    /// Puts a copy of `effect` into the level, facing `direction`; from the pool when `isSpawn`.
    /// Does nothing, and returns none, without an effect.
    virtual Node* CreateEffectGo(const Node* effect, Vec3 position, Vec3 direction, bool isSpawn);
    virtual Node* CreateEffectGo(const Node* effect, Vec3 position, Vec3 direction, float scale, bool isSpawn);
    /// The template at a path; none when there is no such file or it holds something else.
    virtual Node* GetResource(const std::string& path) const;

    virtual Node* GetPlayerTransform() const { return playerTransform_; }
    virtual Node* GetCameraTransform() const;
    virtual CameraManager* GetCamera() const { return cameraManager; }
    virtual int GetLevel() const { return level_; }
    virtual bool GetIsGame() const { return isGame; }
    virtual bool GetIsDoneTask() const { return isDoneTask; }
    /// What everything falls towards; none when the level has ordinary gravity.
    virtual Node* GetGravityCenter() const { return gravityCenter_; }
    virtual Vec3 GetGravityVector() const { return gravityVector_; }
    virtual float GetGravityForce() const { return gravityForce_; }

protected:
    void Created() override { coreIns = this; }

private:
    Node& CopyEffect(const Node& effect, Vec3 position, Vec3 direction, bool isSpawn) const;

    Ref<Node> otherParent_;
    Ref<Node> playerTransform_;
    int level_ = 0;
    Ref<Node> gravityCenter_;
    Vec3 gravityVector_;
    float gravityForce_ = 0;
};

}  // namespace vf
