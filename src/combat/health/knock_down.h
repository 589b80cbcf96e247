#pragma once

#include "engine/scene/component.h"

namespace vf {

class Face;
class MobParameter;
class RagdolManager;

/// Lets a body go limp when its ragdoll flag is set and stands it up again a while after the flag was cleared.
/// The base of everything that can be knocked down, fighters included.
class KnockDown : public Component {
    VF_TYPE(KnockDown, Component)
public:
    Ref<MobParameter> mobParameter;
    Ref<RagdolManager> ragdolManager;
    Ref<Face> face;
    float unconsciousTime = 1;  ///< Seconds after the last heavy hit. Slow motion stretches them twice over.
    float currentUnconsciousTime = 0;
    Event<> onUnconsciousExit;

    /// Bound to the body's `onRagdol`.
    void ActiveUnconscious(bool isOn);

private:
    Routine UnconsciousTimer();

    RoutineHandle timer_;
};

/// The knock-down of a body that is not a fighter.
class Unconscious : public KnockDown {
    VF_TYPE(Unconscious, KnockDown)
};

}  // namespace vf
