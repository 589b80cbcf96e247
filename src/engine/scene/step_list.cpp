/*
 * Calls one member function on every joined component, in joining order. Each component stores its
 * own index in the list, so leaving needs no search; the gap it leaves is closed at the start of
 * the next run.
 */
#include "engine/scene/step_list.h"

#include "engine/scene/component.h"
#include "engine/scene/guarded.h"

namespace vf {

void StepList::SetMember(Component& component, bool isMember) {
    int& place = component.stepSlots_[slot_];
    if (isMember == (place >= 0)) return;
    if (isMember) {
        place = static_cast<int>(members_.size());
        members_.push_back(&component);
    } else {
        // Nulled rather than erased, so the indices of a Run in progress and of the other members
        // remain right.
        members_[std::exchange(place, -1)] = nullptr;
        hasGaps_ = true;
    }
}

void StepList::Run() {
    if (std::exchange(hasGaps_, false)) CloseGaps();
    for (size_t i = 0, count = members_.size(); i < count; ++i) {
        if (Component* component = members_[i]) Guarded(component, [&] { (component->*step_)(); });
    }
}

void StepList::CloseGaps() {
    std::erase(members_, nullptr);
    for (size_t i = 0; i < members_.size(); ++i) members_[i]->stepSlots_[slot_] = static_cast<int>(i);
}

}  // namespace vf
