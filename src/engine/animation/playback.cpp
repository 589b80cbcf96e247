/*
 * Runs one state machine on the nodes below a root. The playing states form a stack with the
 * current one last; Enter pushes, and Advance takes at most one transition, moves each state on
 * and removes those that are covered. WriteFields then shares out the weight from the top down and
 * hands the samples to the mixer. Progress counts turns, so 1.5 is halfway through the second turn
 * of a loop.
 */
#include "engine/animation/playback.h"

namespace vf {
namespace {

// At progress 2.25, a clip of 2 seconds is at 0.5 if it loops and stays at 2 if not.
float SecondsInto(const AnimationClip& clip, float progress) {
    return (clip.loop ? Repeat(progress, 1) : Clamp01(progress)) * clip.length;
}

/// The events later than `from` and no later than `to`, over as many turns of a loop as lie between.
void CollectEvents(const AnimationClip& clip, float from, float to, Playback::DueEvents& due) {
    if (clip.Events().empty()) return;
    // Going from 0.9 to 1.3 in a loop visits turns 0 and 1. An event a quarter of the way in lies
    // at 0.25 and 1.25, and only the second is due.
    const int firstTurn = clip.loop ? static_cast<int>(std::max(from, 0.0f)) : 0;
    const int lastTurn = clip.loop ? static_cast<int>(to) : 0;
    for (int turn = firstTurn; turn <= lastTurn; ++turn) {
        for (const AnimationClip::TimedCall& event : clip.Events()) {
            const float at = static_cast<float>(turn) + event.seconds / clip.length;
            if (at > from && at <= to) due.push_back(&event);
        }
    }
}

}  // namespace

Playback::Playback(const StateMachine& machine, Node& root) : machine_(machine), root_(root) {
    for (const auto& parameter : machine.Parameters()) values_.push_back(parameter.initial);
    // Bound in the machine's order, so that an index into its clips also fits `clips_`. All are
    // bound before anything is written, so the resting values are those from before the animation.
    for (const AnimationClip* clip : machine.Clips()) clips_.push_back({clip, mixer_.Bind(*clip, root)});
    Enter(machine.StartState(), 0);
}

// Without a fade the stack is cleared and the state starts at full weight. With one, the earlier
// states stay below it and fall silent, and the new one starts at 0. `playing_` is never empty
// once the constructor is done, which State and Progress rely on.
void Playback::Enter(int state, float fadeSeconds) {
    if (fadeSeconds <= 0) playing_.clear();
    for (PlayingState& earlier : playing_) earlier.raisesEvents = false;
    playing_.push_back({.state = state, .weight = fadeSeconds > 0 ? 0.0f : 1.0f, .fadeSeconds = fadeSeconds});
    restingPoseWritten_ = false;
}

void Playback::Rewind() {
    for (size_t i = 0; i < values_.size(); ++i) {
        if (machine_.Parameters()[i].isTrigger) values_[i] = 0;
    }
    Enter(machine_.StartState(), 0);
}

void Playback::OverrideClip(std::string_view name, const AnimationClip* replacement) {
    for (size_t i = 0; i < clips_.size(); ++i) {
        const AnimationClip* own = machine_.Clips()[i];
        // Compares the name of the machine's own clip, not that of a replacement, so a clip can be
        // overridden again or put back. The loop goes on after a match because clips may share a
        // name.
        if (own->name != name) continue;
        const AnimationClip& clip = replacement ? *replacement : *own;
        clips_[i] = {&clip, mixer_.Bind(clip, root_)};
    }
    restingPoseWritten_ = false;
}

Playback::DueEvents Playback::Advance(float seconds) {
    // Comes first, so that a newly entered state already moves by this frame's time.
    TakeTransition();
    DueEvents due;
    for (PlayingState& playing : playing_) Advance(playing, seconds, due);

    // Whatever lies under a state that has faded in fully can no longer be seen.
    const auto opaque = std::find_if(playing_.rbegin(), playing_.rend(), [](const auto& p) { return p.weight >= 1; });
    // Weights of 1, 0.4, 1, 0.3 lose the first two. The search does find one: the first state
    // starts at weight 1, and only states below a full weight are removed.
    playing_.erase(playing_.begin(), std::prev(opaque.base()));
    return due;
}

void Playback::TakeTransition() {
    for (const StateMachine::Transition& transition : machine_.FromAnyState()) {
        // A flag that stays set must not restart its state on every frame; a trigger may.
        const bool isTriggered = std::ranges::any_of(transition.when, [this](const auto& condition) {
            return machine_.Parameters()[condition.parameter].isTrigger;
        });
        if ((transition.to == State() && !isTriggered) || !IsOpen(transition)) continue;
        Take(transition);
        return;
    }
    for (const StateMachine::Transition& transition : machine_.States()[State()].transitions) {
        if (!IsOpen(transition)) continue;
        Take(transition);
        return;
    }
}

bool Playback::IsOpen(const StateMachine::Transition& transition) const {
    return Progress() >= transition.after &&
           std::ranges::all_of(transition.when, [this](const auto& condition) { return condition.Holds(values_); });
}

void Playback::Take(const StateMachine::Transition& transition) {
    for (const StateMachine::Condition& condition : transition.when) {
        if (machine_.Parameters()[condition.parameter].isTrigger) values_[condition.parameter] = 0;
    }
    Enter(transition.to, transition.fade);
    // A state that is left near its end, rather than cut short, still raises its last events while it fades.
    if (transition.after > 0 && playing_.size() > 1) playing_[playing_.size() - 2].raisesEvents = true;
}

void Playback::Advance(PlayingState& playing, float seconds, DueEvents& due) {
    const StateMachine::State& state = machine_.States()[playing.state];
    // A weight below 1 occurs only with a fade above 0, so this does not divide by zero. The fade
    // ignores the state's speed.
    if (playing.weight < 1) playing.weight = Clamp01(playing.weight + seconds / playing.fadeSeconds);
    playing.mix.clear();
    state.motion.Mix(values_, 1, playing.mix);
    if (playing.mix.empty()) {
        // A state without clips counts as finished at once, so transitions that wait for its end
        // can open.
        playing.progress = 1;
        return;
    }

    // Blended clips keep in step: all are at the same fraction of their length.
    float length = 0;
    // A clip of 2 seconds at weight 0.25 and one of 1 second at 0.75 give 1.25 seconds.
    for (const auto& [clip, weight] : playing.mix) length += clips_[clip].clip->length * weight;
    const float pace = state.speed * (state.speedParameter != StateMachine::kNone ? values_[state.speedParameter] : 1);
    // The -1 makes an event at moment 0 count as later than `from` on the first run.
    const float from = std::exchange(playing.hasBegun, true) ? playing.progress : -1;
    // A negative speed stands still instead of running back. The upper limit bounds the turns that
    // CollectEvents walks through.
    playing.progress += Clamp(seconds * pace / length, 0, 100);

    const auto loudest = std::ranges::max_element(playing.mix, {}, &StateMachine::WeightedClip::weight);
    // Only the clip with the most weight raises events, so blended clips that have the same event
    // do not raise it twice.
    if (playing.raisesEvents) CollectEvents(*clips_[loudest->clip].clip, from, playing.progress, due);
}

// Blends are left out since their parameters may change at any time, and loops since they keep
// moving.
bool Playback::IsAtRest() const {
    const StateMachine::Motion& motion = machine_.States()[State()].motion;
    const bool loops = motion.clip != StateMachine::kNone && clips_[motion.clip].clip->loop;
    return playing_.size() == 1 && motion.points.empty() && !loops && Progress() >= 1;
}

void Playback::WriteFields() {
    if (restingPoseWritten_) return;
    // Set before the write, so that the final pose is still written once. Enter and OverrideClip
    // clear it.
    restingPoseWritten_ = IsAtRest();
    float unclaimed = 1;
    for (auto playing = playing_.rbegin(); playing != playing_.rend(); ++playing) {
        // With smoothed weights of 0.3 on top and 1 below, the states get 0.3 and 0.7. A state
        // without clips uses up its share but adds nothing, and the mixer fills that part with
        // resting values.
        const float share = unclaimed * SmoothStep(playing->weight);
        unclaimed -= share;
        for (const auto& [index, weight] : playing->mix) {
            const BoundClip& bound = clips_[index];
            mixer_.Add(*bound.clip, bound.slots, SecondsInto(*bound.clip, playing->progress), share * weight);
        }
    }
    mixer_.Apply();
}

}  // namespace vf
