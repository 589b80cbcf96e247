#pragma once

#include "engine/animation/field_mixer.h"
#include "engine/animation/state_machine.h"

namespace vf {

/// One Animator's run through a state machine: its parameters, the states that are playing, and their clips.
class Playback {
public:
    using DueEvents = std::vector<const AnimationClip::TimedCall*>;

    Playback(const StateMachine& machine, Node& root);

    const StateMachine& Machine() const { return machine_; }
    float& Parameter(int index) { return values_[index]; }
    int State() const { return playing_.back().state; }
    float Progress() const { return playing_.back().progress; }

    void Enter(int state, float fadeSeconds);
    /// Back to the start state, with no trigger set.
    void Rewind();
    void OverrideClip(std::string_view name, const AnimationClip* replacement);

    /// Takes transitions and moves time on. Returns the events passed on the way, in order.
    DueEvents Advance(float seconds);
    /// Writes the animated fields, unless they have come to rest.
    void WriteFields();

private:
    struct PlayingState {
        int state = 0;
        float progress = 0;
        float weight = 1;  ///< Against all the states entered before it.
        float fadeSeconds = 0;
        bool hasBegun = false;
        bool raisesEvents = true;
        std::vector<StateMachine::WeightedClip> mix;
    };

    struct BoundClip {
        const AnimationClip* clip = nullptr;
        FieldMixer::Slots slots;
    };

    void TakeTransition();
    bool IsOpen(const StateMachine::Transition& transition) const;
    void Take(const StateMachine::Transition& transition);
    void Advance(PlayingState& playing, float seconds, DueEvents& due);
    bool IsAtRest() const;

    const StateMachine& machine_;
    Node& root_;
    std::vector<float> values_;
    std::vector<BoundClip> clips_;
    std::vector<PlayingState> playing_;  ///< The last is the current one; the others are fading out.
    FieldMixer mixer_;
    bool restingPoseWritten_ = false;
};

}  // namespace vf
