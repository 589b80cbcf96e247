#pragma once

#include "engine/scene/component.h"

namespace vf {

class ParameterData;

/// Shows how to play to a player who has not touched the screen for a while.
class TutorialHint : public Component {
    VF_TYPE(TutorialHint, Component)
public:
    Ref<ParameterData> parameterData;  ///< The stored switch behind IsUnlock.
    Ref<Node> hintGo;
    float timerToActive = 3;  ///< Game seconds without a touch.

    /// While false the hint is neither shown nor hidden.
    bool IsUnlock() const;
    void IsUnlock(bool isUnlocked);
    bool IsActive() const { return _isActive; }
    void IsActive(bool isActive);

    /// Hides the hint and starts the wait afresh.
    void ActiveTimer();
    /// Hides the hint and ends the wait.
    void DeactiveTimer();

private:
    Routine Timer();

    bool _isActive = false;
    RoutineHandle timer_;
};

}  // namespace vf
