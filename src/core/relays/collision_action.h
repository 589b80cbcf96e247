#pragma once

#include "core/relays/tag_filter.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace vf {

/// Turns the start and the end of a body's contacts into events. It reports one contact and then stays deaf until an
/// accepted contact ends, or until it is reset.
class CollisionAction : public Component, public ContactListener {
    VF_TYPE(CollisionAction, Component)
public:
    Event<const Collision&> onCollisionEnter;
    Event<const Collision&> onCollisionExit;
    TagList tags;              ///< Empty accepts every tag.
    bool isColission = false;  ///< A contact was reported, and no end yet.

    void RessetCollision() { isColission = false; }
    /// Replaces the listeners of `onCollisionEnter` with this one, or with none.
    void SetCollisionEnterAction(std::function<void(const Collision&)> action);

private:
    void CollisionEntered(const Collision& collision) override;
    void CollisionExited(const Collision& collision) override;
};

}  // namespace vf
