/*
 * Reads a state machine from data and works out blends and conditions from parameter values that
 * the caller passes in. Parameters, states and clips refer to one another by index, and names are
 * resolved while loading, so a wrong name fails there. Load therefore reads the parameters first,
 * then the names of all states, and only then what the states contain.
 */
#include "engine/animation/state_machine.h"

#include "engine/animation/animation_clip.h"
#include "engine/base/text.h"
#include "engine/data/describe.h"

namespace vf {
namespace {

// Makes a misspelt key an error where it would otherwise go unnoticed.
void AllowOnly(const Value& map, std::initializer_list<std::string_view> keys) {
    for (const Value& entry : map.Entries()) {
        if (std::ranges::find(keys, entry.Key()) == keys.end()) entry.Fail("no such key");
    }
}

// Of several entries with the same name, the first is found.
template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found != list.end() ? static_cast<int>(found - list.begin()) : StateMachine::kNone;
}

// Each kind of parameter is kept as a float: a trigger starts at 0 and is flagged as one, a
// boolean is 1 or 0. These words are tested before the text is read as a number.
StateMachine::Parameter ReadParameter(const Value& entry) {
    if (entry.Text() == "trigger") return {entry.Key(), 0, true};
    if (entry.Text() == "true" || entry.Text() == "false") return {entry.Key(), entry.Bool() ? 1.0f : 0.0f};
    return {entry.Key(), entry.Float()};
}

/// 1 at the point itself, falling to 0 on the way to whichever other point `position` is nearest to reaching.
float Influence(const StateMachine::Motion& point, const std::vector<StateMachine::Motion>& all, Vec2 position) {
    // With points at 0, 1 and 3 and a position of 1.5, the point at 1 gets 1 - 0.5 * 2 / 4 = 0.75,
    // the one at 3 gets 0.25, and the one at 0 falls below zero and is clamped to 0.
    float influence = 1;
    for (const StateMachine::Motion& other : all) {
        const Vec2 way = other.at - point.at;
        // Skips the point itself and others at the same place, which would mean dividing by zero.
        if (!IsZero(way)) influence = std::min(influence, 1 - Dot(position - point.at, way) / Dot(way, way));
    }
    return Clamp01(influence);
}

}  // namespace

VF_DESCRIBE(StateMachine) {}

// Adds the clips of this motion to `mix`, going down into nested blends and multiplying the
// weights on the way. A clip used at several points can appear more than once.
void StateMachine::Motion::Mix(std::span<const float> values, float weight, std::vector<WeightedClip>& mix) const {
    if (clip != kNone) mix.push_back({clip, weight});
    if (points.empty()) return;

    // A blend over one parameter has y at 0, as do its points.
    const Vec2 position{values[x], y != kNone ? values[y] : 0};
    float total = 0;
    // Influences can add up to more than 1: in the middle of a square of four points each has 0.5,
    // so each ends up with 0.5 / 2 = 0.25. The total cannot be 0, because the nearest point has at
    // least 0.5.
    for (const Motion& point : points) total += Influence(point, points, position);
    for (const Motion& point : points) {
        const float influence = Influence(point, points, position);
        if (influence > 0) point.Mix(values, weight * influence / total, mix);
    }
}

bool StateMachine::Condition::Holds(std::span<const float> values) const {
    const float actual = values[parameter];
    if (test == Test::Less) return actual < value;
    if (test == Test::Greater) return actual > value;
    // Covers Equal and Unequal together: for Unequal the right side is false, so the condition
    // holds when the values differ.
    return (actual == value) == (test == Test::Equal);
}

// Makes a machine of one state, named after the clip, whose motion refers to the sole entry of
// `clips_`.
void StateMachine::PlayOnly(AnimationClip& clip) {
    clips_ = {&clip};
    states_ = {State{.name = clip.name, .motion = {.clip = 0}}};
}

int StateMachine::FindParameter(std::string_view name) const { return IndexOf(parameters_, name); }

int StateMachine::FindState(std::string_view name) const { return IndexOf(states_, name); }

void StateMachine::Load(const Value& source, Loader& loader) {
    AllowOnly(source, {"parameters", "states", "start", "anyState"});
    if (const Value* parameters = source.Find("parameters")) {
        for (const Value& entry : parameters->Entries()) parameters_.push_back(ReadParameter(entry));
    }
    const auto& states = source.Require("states").Entries();
    if (states.empty()) source.Fail("expected at least one state");
    // All names are entered before any state is read, so that a transition can lead to a state
    // further down.
    for (const Value& entry : states) states_.push_back({.name = entry.Key()});
    for (size_t i = 0; i < states.size(); ++i) ReadState(states[i], loader, states_[i]);
    fromAnyState_ = ReadTransitions(source.Find("anyState"));
    if (const Value* start = source.Find("start")) start_ = RequireState(*start);
}

void StateMachine::ReadState(const Value& source, Loader& loader, State& state) {
    // Includes the keys of a motion, because a state's clip or blend is written right beside its
    // other keys and ReadMotion checks only the keys of points.
    AllowOnly(source, {"clip", "blend", "points", "speed", "speedParameter", "transitions"});
    state.motion = ReadMotion(source, loader);
    state.transitions = ReadTransitions(source.Find("transitions"));
    if (const Value* speed = source.Find("speed")) state.speed = speed->Float();
    if (const Value* parameter = source.Find("speedParameter")) state.speedParameter = RequireParameter(*parameter);
}

// Each point of a blend is read as a motion in turn, so blends can be nested. Without a blend or a
// clip the motion stays empty.
StateMachine::Motion StateMachine::ReadMotion(const Value& source, Loader& loader) {
    Motion motion;
    if (const Value* blend = source.Find("blend")) {
        if (blend->IsList() && blend->Items().size() != 2) blend->Fail("expected one parameter, or a list of two");
        motion.x = RequireParameter(blend->IsList() ? blend->Items()[0] : *blend);
        if (blend->IsList()) motion.y = RequireParameter(blend->Items()[1]);
        for (const Value& point : source.Require("points").Items()) {
            AllowOnly(point, {"at", "clip", "blend", "points"});
            const Value& at = point.Require("at");
            motion.points.push_back(ReadMotion(point, loader));
            // Set here and not in the nested call, because this blend decides whether a place is
            // one number or two.
            motion.points.back().at = blend->IsList() ? Read<Vec2>(at, loader) : Vec2{at.Float(), 0};
        }
    } else if (const Value* written = source.Find("clip"); written && !written->IsNone()) {
        const auto clip = Read<Ref<AnimationClip>>(*written, loader);
        // A clip that is already known keeps its index, so states that share it share one entry.
        // If it is new, the search ends at the size, which is the index it gets when appended.
        motion.clip =
            static_cast<int>(std::ranges::find(clips_, clip.get(), &Ref<AnimationClip>::get) - clips_.begin());
        if (motion.clip == std::ssize(clips_)) clips_.push_back(clip);
    }
    return motion;
}

std::vector<StateMachine::Transition> StateMachine::ReadTransitions(const Value* source) const {
    if (!source) return {};
    std::vector<Transition> transitions;
    for (const Value& item : source->Items()) {
        AllowOnly(item, {"to", "when", "after", "fade"});
        Transition& transition = transitions.emplace_back(Transition{.to = RequireState(item.Require("to"))});
        if (const Value* when = item.Find("when")) {
            for (const Value& condition : when->IsList() ? when->Items() : std::vector{*when}) {
                transition.when.push_back(ReadCondition(condition));
            }
        }
        // Without a condition the transition waits for one full turn. This comes before "after" is
        // read, so that a written value, even 0, wins.
        if (transition.when.empty()) transition.after = 1;
        if (const Value* after = item.Find("after")) transition.after = after->Float();
        if (const Value* fade = item.Find("fade")) transition.fade = fade->Float();
    }
    return transitions;
}

// A bare name tests for anything but 0, which suits booleans and triggers; "not name" tests for 0.
// The words of a comparison must be separated by spaces: "speed>0.5" is a single word and is
// looked up as a parameter's name.
StateMachine::Condition StateMachine::ReadCondition(const Value& source) const {
    using Test = Condition::Test;
    const auto words = Split(source.Text(), ' ');
    if (words.size() == 1) return {RequireParameter(source), Test::Unequal, 0};
    if (words.size() == 2 && words[0] == "not") return {RequireParameter(source.WithText(words[1])), Test::Equal, 0};

    constexpr std::pair<std::string_view, Test> kTests[] = {
        {"==", Test::Equal}, {"!=", Test::Unequal}, {"<", Test::Less}, {">", Test::Greater}};
    for (const auto& [sign, test] : kTests) {
        if (words.size() != 3 || words[1] != sign) continue;
        return {RequireParameter(source.WithText(words[0])), test, source.WithText(words[2]).Float()};
    }
    source.Fail("expected 'name', 'not name' or a comparison such as 'name > 0.5'");
}

// Unlike FindParameter, this fails at the place in the data where the name stands. The indices
// stored while loading are therefore valid, and Mix and Holds use them without a check.
int StateMachine::RequireParameter(const Value& name) const {
    const int index = FindParameter(name.Text());
    if (index == kNone) name.Fail(Concat("there is no parameter '", name.Text(), "'"));
    return index;
}

int StateMachine::RequireState(const Value& name) const {
    const int index = FindState(name.Text());
    if (index == kNone) name.Fail(Concat("there is no state '", name.Text(), "'"));
    return index;
}

}  // namespace vf
