#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/data/asset.h"

namespace vf {

class AnimationClip;

/// Decides which clips an Animator plays, from parameters that the game sets. See docs/data/animation.md.
class StateMachine : public Asset {
    VF_TYPE(StateMachine, Asset)
public:
    static constexpr int kNone = -1;

    /// Flags, whole numbers and triggers are all held as floats.
    struct Parameter {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
    };

    struct WeightedClip {
        int clip = 0;  ///< Index into Clips().
        float weight = 0;
    };

    /// One clip, or a blend of motions placed along one parameter or on the plane of two.
    struct Motion {
        int clip = kNone;
        int x = kNone;
        int y = kNone;
        Vec2 at;  ///< Its place in the blend that holds it.
        std::vector<Motion> points;

        /// Appends the clips that play for these parameter values; their weights add up to `weight`.
        void Mix(std::span<const float> values, float weight, std::vector<WeightedClip>& mix) const;
    };

    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater };

        int parameter = 0;
        Test test = Test::Unequal;
        float value = 0;

        bool Holds(std::span<const float> values) const;
    };

    struct Transition {
        int to = 0;
        std::vector<Condition> when;
        float after = 0;  ///< The fraction of the state that must have played.
        float fade = 0;   ///< Seconds.
    };

    struct State {
        std::string name;
        Motion motion;
        float speed = 1;
        int speedParameter = kNone;
        std::vector<Transition> transitions;
    };

    /// Makes this a machine whose one state plays `clip`.
    void PlayOnly(AnimationClip& clip);

    const std::vector<Parameter>& Parameters() const { return parameters_; }
    const std::vector<State>& States() const { return states_; }
    /// Tried before a state's own.
    const std::vector<Transition>& FromAnyState() const { return fromAnyState_; }
    const std::vector<Ref<AnimationClip>>& Clips() const { return clips_; }
    int StartState() const { return start_; }
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

protected:
    void Load(const Value& source, Loader& loader) override;

private:
    void ReadState(const Value& source, Loader& loader, State& state);
    Motion ReadMotion(const Value& source, Loader& loader);
    std::vector<Transition> ReadTransitions(const Value* source) const;
    Condition ReadCondition(const Value& source) const;
    int RequireParameter(const Value& name) const;
    int RequireState(const Value& name) const;

    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> fromAnyState_;
    std::vector<Ref<AnimationClip>> clips_;
    int start_ = 0;
};

}  // namespace vf
