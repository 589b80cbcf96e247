/*
 * Keeps the list of animators that are on and moves each through its frame. SwitchedOn puts an
 * animator on the list, Animate drops those that are off or gone and advances the rest, and
 * EndFrame poses those that came too late. The Playback behind an animator is made on first need
 * by GetPlayback, which the calls for parameters, states and clips share.
 */
#include "engine/animation/animator.h"

#include "engine/animation/limb_ik.h"
#include "engine/animation/playback.h"
#include "engine/data/describe.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/guarded.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

// Climbs until some node has a match and returns all matching components of that node, but none
// from further up. The result is empty if the climb passes the topmost node, and the event is then
// dropped without an error.
std::vector<Object*> ReceiversAtOrAbove(const Node* node, const std::string& operation) {
    std::vector<Object*> receivers;
    for (; node && receivers.empty(); node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (!component->GetType().Overloads(operation).empty()) receivers.push_back(component.get());
        }
    }
    return receivers;
}

/// "Operation" goes to the nearest components at or above `root` that have it; "path:Type.Operation" to that one.
void Raise(const AnimationClip::TimedCall& event, Node& root) {
    // In "Hand:Light.Flash" the colon is at 4 and the dot at 10, giving the path "Hand", the type
    // "Light" and the operation "Flash". Without a dot, npos + 1 is 0 and the whole text names the
    // operation.
    const std::string& callee = event.call.callee;
    const size_t colon = callee.find(':');
    const size_t dot = callee.rfind('.');
    const Value operation = event.source.WithText(callee.substr(dot + 1));

    std::vector<Object*> receivers;
    if (colon == std::string::npos) {
        receivers = ReceiversAtOrAbove(&root, callee);
    } else {
        const Type* type = Type::Find(callee.substr(colon + 1, dot - colon - 1));
        if (!type) event.source.Fail(Concat("unknown type in '", callee, "'"));
        receivers = {&FindAnimated(root, event.source.WithText(callee.substr(0, colon)), *type)};
    }
    for (Object* receiver : receivers) {
        OperationCall::Find(receiver->GetType(), operation, event.call.argument, root.world().Assets()).Run(*receiver);
    }
}

}  // namespace

/// Advances the animators that are switched on, in the order in which they were.
class AnimationSystem : public System {
public:
    // The flag keeps an animator from being listed twice when it is switched off and on again
    // between two runs of Animate; it then keeps its place.
    void Add(Animator& animator) {
        if (!std::exchange(animator.isListed_, true)) animators_.emplace_back(&animator);
    }

    // Animators with the same clip share one machine. Playback holds on to a reference to it,
    // which stays valid because a map does not move its elements when others are added.
    const StateMachine& MachineOf(AnimationClip& clip) {
        const auto [entry, isNew] = singleClipMachines_.try_emplace(&clip);
        if (isNew) entry->second.PlayOnly(clip);
        return entry->second;
    }

private:
    void Animate() override {
        std::erase_if(animators_, [](const Ref<Animator>& animator) {
            // Clearing the flag lets Add list the animator again later.
            if (animator) animator->isListed_ = animator->IsOn();
            return !animator || !animator->isListed_;
        });
        // The count is taken beforehand: animators switched on by an event during this loop wait
        // for EndFrame. Indices are used because the vector may grow meanwhile.
        for (size_t i = 0, count = animators_.size(); i < count; ++i) {
            Animator& animator = *animators_[i];
            const float seconds = (animator.realTime ? Time::RealDelta() : Time::Delta()) * animator.speed;
            // Asked again because an animator earlier in the list may have switched this one off.
            if (animator.IsOn()) Guarded(&animator, [&] { animator.Advance(seconds); });
        }
    }

    /// What was switched on too late for Animate must not be drawn for a frame in its unanimated pose.
    void EndFrame() override {
        // Here the size is read afresh each time, so that animators added during the loop get
        // their pose as well.
        for (size_t i = 0; i < animators_.size(); ++i) {
            Animator* animator = animators_[i];
            if (animator && animator->needsFirstPose_) Guarded(animator, [animator] { animator->Advance(0); });
        }
    }

    std::vector<Ref<Animator>> animators_;
    std::map<const AnimationClip*, StateMachine> singleClipMachines_;
};

VF_DESCRIBE(Animator) {
    VF_FIELDS(machine, clip, speed, realTime, leftHand, rightHand, onSampled);
    VF_OPERATIONS(SetTrigger, ResetTrigger, Play);
    type.Operation<std::string>("SetTrue", [](Animator& self, const std::string& name) { self.SetBool(name, true); });
    type.Operation<std::string>("SetFalse", [](Animator& self, const std::string& name) { self.SetBool(name, false); });
}

Animator::Animator() = default;
Animator::~Animator() = default;

// Binds to mixers that are thrown away at once. Nothing is written; the point is that a track
// whose object is missing fails here and not during play.
void Animator::Validate(const Value& source) const {
    if (machine && clip) source.Fail("expected a machine or a clip, not both");
    if (machine) {
        for (const AnimationClip* used : machine->Clips()) FieldMixer().Bind(*used, node());
    } else if (clip) {
        FieldMixer().Bind(*clip, node());
    }
}

void Animator::SwitchedOn() {
    world().Get<AnimationSystem>().Add(*this);
    needsFirstPose_ = true;
}

// Rewinds only when the node itself is inactive. If just the component is switched off, playback
// later goes on from where it was.
void Animator::SwitchedOff() {
    needsFirstPose_ = false;
    if (playback_ && !node().IsActive()) playback_->Rewind();
}

// Made once and then kept, so later changes to `machine` or `clip` have no effect. What the
// animated fields hold at this moment becomes their resting value.
Playback* Animator::GetPlayback() const {
    if (!playback_ && (machine || clip)) {
        playback_ =
            std::make_unique<Playback>(machine ? *machine : world().Get<AnimationSystem>().MachineOf(*clip), node());
    }
    return playback_.get();
}

int Animator::RequireParameter(std::string_view name) const {
    // With only a clip, or nothing, to play, parameters are ignored without a log entry.
    if (!machine) return StateMachine::kNone;
    const int index = machine->FindParameter(name);
    if (index == StateMachine::kNone) LogError("The animator of ", node().Path(), " has no parameter '", name, "'");
    return index;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = RequireParameter(name);
    // An index other than kNone implies a machine, so GetPlayback cannot return null here. NaN and
    // infinity become 0 to keep conditions and blends on finite numbers.
    if (index != StateMachine::kNone) GetPlayback()->Parameter(index) = std::isfinite(value) ? value : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = RequireParameter(name);
    return index != StateMachine::kNone ? GetPlayback()->Parameter(index) : 0;
}

void Animator::CrossFade(std::string_view state, float seconds) {
    Playback* playback = GetPlayback();
    if (!playback) return;
    const int index = playback->Machine().FindState(state);
    if (index == StateMachine::kNone) {
        LogError("The animator of ", node().Path(), " has no state '", state, "'");
        return;
    }
    playback->Enter(index, seconds);
}

std::string_view Animator::StateName() const {
    const Playback* playback = GetPlayback();
    // During a fade this is the state being faded in.
    return playback ? playback->Machine().States()[playback->State()].name : std::string_view();
}

void Animator::OverrideClip(std::string_view name, const AnimationClip* replacement) {
    if (Playback* playback = GetPlayback()) playback->OverrideClip(name, replacement);
}

void Animator::SetHandGoal(Hand hand, Vec3 position, Quat rotation, float weight) {
    handGoals_[static_cast<size_t>(hand)] = {position, rotation, weight};
}

// The order matters. Hands are pulled from the pose that the clips have just written, and events
// come last so that they meet the finished pose. By then Playback::Advance has returned, so an
// event may call Play or CrossFade without disturbing its loop over the states.
void Animator::Advance(float seconds) {
    needsFirstPose_ = false;
    Playback::DueEvents due;
    if (Playback* playback = GetPlayback()) {
        due = playback->Advance(seconds);
        playback->WriteFields();
    }
    onSampled.Invoke();
    ApplyHandGoal(leftHand, handGoals_[0]);
    ApplyHandGoal(rightHand, handGoals_[1]);
    for (const AnimationClip::TimedCall* event : due) Guarded(this, [&] { Raise(*event, node()); });
}

void Animator::ApplyHandGoal(Node* hand, const HandGoal& goal) {
    if (!hand || goal.weight <= 0) return;
    // A weight of 0.25 aims a quarter of the way from the animated position to the goal.
    ReachFor(*hand, Lerp(hand->Position(), goal.position, goal.weight));
    // Has to follow ReachFor, because turning the arm carries the hand along.
    hand->Rotation(Slerp(hand->Rotation(), goal.rotation, goal.weight));
}

}  // namespace vf
