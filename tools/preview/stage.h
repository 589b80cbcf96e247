#pragma once

#include "engine/scene/component.h"
#include "preview/options.h"

namespace vf::preview {

/// Holds the calls from the command line, so that they are read like any other bindings.
class Stage : public Component {
    VF_TYPE(Stage, Component)
public:
    Event<> calls;

    /// Replaces the scene with the subjects, under a sky unless they are a scene of their own.
    static Stage& Build(World& world, const Options& options);
    /// Adds a camera unless the subjects have one, and moves it where the options say.
    void AimCamera(const Options& options) const;
};

}  // namespace vf::preview
