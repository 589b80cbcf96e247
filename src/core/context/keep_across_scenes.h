#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Lets a node at the top of a scene outlive that scene.
class KeepAcrossScenes : public Component {
    VF_TYPE(KeepAcrossScenes, Component)
    void Created() override;
};

}  // namespace vf
