#pragma once

#include "engine/scene/component.h"

namespace vf {

class AnimationClip;
class Playback;
class StateMachine;

/// Plays a state machine on the nodes and components below its node. See docs/data/animation.md.
/// Switching the node off takes it back to the start state; the parameters stay as they were set.
/// Naming a parameter or a state that the machine lacks is logged as an error. Without a machine nothing happens.
class Animator : public Component {
    VF_TYPE(Animator, Component)
public:
    enum class Hand { Left, Right };

    Animator();
    ~Animator() override;

    Ref<StateMachine> machine;  ///< Fixed once the animator is used.
    Ref<AnimationClip> clip;    ///< In place of a machine: one clip that plays whenever the node is switched on.
    float speed = 1;
    bool realTime = false;  ///< Keeps its pace in slow motion and in a pause, as most of the interface should.
    Ref<Node> leftHand;     ///< For hand goals: a hand whose parent is the forearm, and that one's the upper arm.
    Ref<Node> rightHand;
    /// Every frame once the clips are written, before hand goals and animation events.
    Event<> onSampled;

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// Stays set until a transition uses it up.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;

    /// Starts a state from its beginning at once.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds);
    std::string_view StateName() const;

    /// Plays `replacement` wherever the machine has a clip of that name; none puts the machine's own back.
    void OverrideClip(std::string_view name, const AnimationClip* replacement);

    /// Pulls a hand towards a place in the world on every frame from now on; a weight of 0 lets go.
    void SetHandGoal(Hand hand, Vec3 position, Quat rotation, float weight);

    /// Moves on by this much time and poses everything. The world does this once a frame.
    void Advance(float seconds);

private:
    friend class AnimationSystem;

    struct HandGoal {
        Vec3 position;
        Quat rotation = kNoRotation;
        float weight = 0;
    };

    void Validate(const Value& source) const override;
    void SwitchedOn() override;
    void SwitchedOff() override;

    /// None without a machine or a clip.
    Playback* GetPlayback() const;
    int RequireParameter(std::string_view name) const;
    static void ApplyHandGoal(Node* hand, const HandGoal& goal);

    mutable std::unique_ptr<Playback> playback_;
    std::array<HandGoal, 2> handGoals_;
    bool isListed_ = false;
    bool needsFirstPose_ = false;
};

}  // namespace vf
