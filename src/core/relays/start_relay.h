#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Lets a template run operations on itself before its first frame, after whoever made it has set it up.
class StartRelay : public Component {
    VF_TYPE(StartRelay, Component)
public:
    Event<> onStart;

private:
    void Started() override { onStart.Invoke(); }
};

}  // namespace vf
