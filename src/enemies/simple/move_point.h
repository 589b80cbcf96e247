#pragma once

#include "engine/scene/component.h"

namespace vf {

/// A waypoint for a grunt or a civilian. Animate its node to have them patrol.
class MovePoint : public Component {
    VF_TYPE(MovePoint, Component)
public:
    bool isLock = false;  ///< A character holds it.
    bool isFly = false;   ///< Tells the level designer that it is meant for flyers; no rule reads it.
};

}  // namespace vf
