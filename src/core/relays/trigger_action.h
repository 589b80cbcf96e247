#pragma once

#include "core/relays/tag_filter.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace vf {

/// Turns a body entering and leaving a trigger into events. It reports one entry and then stays deaf until an
/// accepted body leaves, or until it is reset. Switched off it hears no exits, so it forgets the entry then.
class TriggerAction : public Component, public ContactListener {
    VF_TYPE(TriggerAction, Component)
public:
    Event<Collider&> onTriggerEnter;
    Event<Collider&> onTriggerExit;
    TagList tags;            ///< Empty accepts every tag.
    bool isTrigger = false;  ///< An entry was reported, and no exit yet.

    void RessetTrigger() { isTrigger = false; }
    /// Replaces the listeners of `onTriggerEnter` with this one, or with none.
    void SetTriggerEnterAction(std::function<void(Collider&)> action);

private:
    void SwitchedOff() override { isTrigger = false; }
    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;
};

}  // namespace vf
