#pragma once

#include "engine/scene/component.h"

namespace vf {

class Spline;

/// Pins the nodes of a spline to nodes of the scene.
class SplineNodeFollow : public Component {
    VF_TYPE(SplineNodeFollow, Component)
public:
    Ref<Node> parentT;  ///< The spline's space.
    std::vector<Ref<Node>> nodesT;
    Ref<Spline> spline;

protected:
    void FrameStep() override;
    /// In the world.
    virtual Vec3 PinPosition(std::size_t index) const { return nodesT[index]->Position(); }

private:
    void Validate(const Value& source) const override;
};

}  // namespace vf
