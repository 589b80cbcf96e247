#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Switches another object on when the scene starts.
class ActiveObject : public Component {
    VF_TYPE(ActiveObject, Component)
public:
    Ref<Node> go;

private:
    void Started() override;
};

}  // namespace vf
