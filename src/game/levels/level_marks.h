#pragma once

#include "engine/scene/component.h"

// Marks for the nodes of a level. They have no behaviour.

namespace vf {

class LevelTask : public Component {
    VF_TYPE(LevelTask, Component)
};

class I : public Component {
    VF_TYPE(I, Component)
};

}  // namespace vf
