/*
 * Carries a component through its life: created once, when its node is first active, then switched
 * on and off as its own flag and its node change. RefreshSwitch acts only when the outcome differs
 * from the last one, so it may be called at any time, but nothing switches on before CreateIfDue
 * has run.
 */
#include "engine/scene/component.h"

#include "engine/data/describe.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(Component) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
    VF_OPERATIONS(SetEnabled);
}

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshSwitch();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return node_->IsActive() ? world().GetScheduler().Start(*this, std::move(routine)) : RoutineHandle();
}

void Component::CallAfter(std::string_view operation, float seconds) {
    // Looked up now, so that an unknown name throws here and not when the time is up.
    const Operation* found = GetType().FindOperation(operation, nullptr);
    if (!found) throw std::logic_error(Concat(GetType().Name(), " declares no operation '", operation, "'"));
    world().GetScheduler().CallAfter(*this, found->name, seconds, [this, found] { found->call(*this, {}); });
}

void Component::CancelCalls(std::string_view operation) { world().GetScheduler().CancelCalls(*this, operation); }

void Component::CreateIfDue() {
    if (created_ || !node_->IsActive()) return;
    // Set before the callback, so that nothing it sets off can create the component twice.
    created_ = true;
    Guarded(this, [this] { Created(); });
}

void Component::RefreshSwitch() {
    const bool on = created_ && enabled_ && node_->IsActive();
    // The new state is stored before the callbacks run, so SwitchedOn may itself disable the
    // component and SwitchedOff follows at once.
    if (std::exchange(on_, on) == on) return;
    world().RefreshSteps(*this);
    Guarded(this, [this, on] { on ? SwitchedOn() : SwitchedOff(); });
}

Random& Rng() { return World::Current().GetRandom(); }

Component* CounterpartIn(const Node* copy, const Component& original) {
    const auto& siblings = original.node().Components();
    // The position is the link: the third component here answers to the third on the copy, so
    // copies must keep the order.
    const auto place = std::ranges::find(siblings, &original, &std::unique_ptr<Component>::get);
    return copy->Components().at(place - siblings.begin()).get();
}

}  // namespace vf
