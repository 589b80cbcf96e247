#pragma once

#include "engine/scene/routine.h"

namespace vf {

/// For what moves in physics steps or in frames, as its data says: resumes like NextPhysicsStep or like NextFrame.
struct NextStep : std::suspend_always {
    explicit NextStep(bool inPhysicsSteps) : isPhysics(inPhysicsSteps) {}

    void await_suspend(Routine::Handle routine) const {
        if (isPhysics) {
            NextPhysicsStep{}.await_suspend(routine);
        } else {
            NextFrame{}.await_suspend(routine);
        }
    }

    bool isPhysics;
};

}  // namespace vf
