#pragma once

#include "engine/scene/component.h"

namespace vf {

class Arena;
class Parameter;

/// A level that is played once, ahead of the numbered ones.
class Tutorial : public Component {
    VF_TYPE(Tutorial, Component)
public:
    Ref<Parameter> parameter;          ///< Set once the tutorial is won.
    Ref<Arena> level;                  ///< A template with `isTutorial`.
    Ref<Parameter> unlockedParameter;  ///< Optional: the tutorial waits until this flag is set.

    /// Whether it is still to be played, and may be.
    bool isActivation() const;
    /// Sets the flag without storing it.
    void Done();
};

}  // namespace vf
