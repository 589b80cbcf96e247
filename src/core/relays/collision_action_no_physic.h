#pragma once

#include "core/relays/tag_filter.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace vf {

/// Feels ahead of an object that moves without a body, and reports once each time it runs into something.
class CollisionActionNoPhysic : public Component {
    VF_TYPE(CollisionActionNoPhysic, Component)
public:
    Event<const CastHit&> onCollisionEnter;
    float radius = 0.5f;  ///< Metres; the feeler also reaches this far ahead. A longer move per frame can miss.
    LayerMask layerMask;
    TagList tags;              ///< Empty accepts every tag.
    bool isColission = false;  ///< A hit was reported, and the way has not been clear since.

    /// Replaces the listeners of `onCollisionEnter` with this one, or with none.
    void SetCollisionEnterAction(std::function<void(const CastHit&)> action);

private:
    void FrameStep() override;
};

}  // namespace vf
