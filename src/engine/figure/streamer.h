#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Lets the chain of bones that starts at its node fly like a scarf: it trails behind any movement,
/// and otherwise flutters out to the side, where the camera can see it. The chain runs down -z.
class Streamer : public Component {
    VF_TYPE(Streamer, Component)
public:
    float lift = 0.25f;      ///< The breeze's upward part; negative lets the cloth hang.
    float drag = 0.3f;       ///< Seconds per metre: how much movement counts against the breeze.
    float flutter = 24;      ///< Degrees either way, at the tip.
    float frequency = 1.3f;  ///< Waves per game second.
    float stiffness = 14;    ///< Per game second: how quickly a link follows the one before it.

private:
    struct Link {
        Ref<Node> bone;
        Vec3 direction;  ///< In the world.
    };

    void Created() override;
    void SwitchedOn() override { isSettled_ = false; }
    void LateStep() override;
    Vec3 Wind(Vec3 velocity) const;

    std::vector<Link> links_;
    Vec3 lastPosition_;
    float phase_ = 0;
    bool isSettled_ = false;
};

}  // namespace vf
