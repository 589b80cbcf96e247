#pragma once

#include "core/studio/ranges.h"
#include "engine/scene/component.h"

namespace vf {

class Currency3DUnit;

/// A spot in a training arena that drops a pickup of shards every so often.
class SpawnCoin : public Component {
    VF_TYPE(SpawnCoin, Component)
public:
    float timeSpawn = 1;  ///< Game seconds between two pickups.
    Ref<Currency3DUnit> currency3DUnit;
    Vantor::FloatRange offsetRange;  ///< Metres from the spot, drawn for x and for z.
    Vantor::IntRange amountRange;    ///< Shards in one pickup.

private:
    void FrameStep() override;

    float currentTime = 0;
};

}  // namespace vf
