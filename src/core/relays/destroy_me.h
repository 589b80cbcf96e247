#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Removes a spawned effect or prop once its time is up.
class destroyMe : public Component {
    VF_TYPE(destroyMe, Component)
public:
    bool isSpawn = false;   ///< It came from the pool and goes back there.
    float timer = 0;        ///< Game seconds that it has been active.
    float deathtimer = 10;  ///< Game seconds to live. Too short a life cuts the effect off.

private:
    void FrameStep() override;
    void Spawned() override;
};

}  // namespace vf
