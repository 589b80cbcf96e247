#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Switches on the developer's tools when the game was started with --debug, and removes them otherwise.
class DebugOnly : public Component {
    VF_TYPE(DebugOnly, Component)
public:
    Ref<Node> content;  ///< Switched off in data, so that nothing in it ever runs for a player.

private:
    void Created() override;
};

}  // namespace vf
