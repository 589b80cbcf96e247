#pragma once

#include "engine/scene/component.h"

namespace vf {

class MeshRenderer;

/// Makes meshes crumble away or knit together.
class DisolveAnimation : public Component {
    VF_TYPE(DisolveAnimation, Component)
public:
    std::vector<Ref<MeshRenderer>> meshRenderers;
    float speedAnim = 4;    ///< Per second.
    float nextDisolve = 0;  ///< 0 is whole, 1 is gone.

    float currentDisolve() const;
    void currentDisolve(float amount);
    /// Appears out of nothing.
    void Active();
    void Deactive() { nextDisolve = 1; }
    void SetNextDisolve(float amount) { nextDisolve = amount; }
    void SetDisolve(float amount);

private:
    void FrameStep() override;
};

}  // namespace vf
