#pragma once

#include "engine/scene/component.h"

namespace vf {

/// The look of a held beam. Its weapon makes it from a template, initialises it, and tells it every frame
/// where it starts and ends. This base shows nothing.
class Beam : public Component {
    VF_TYPE(Beam, Component)
public:
    /// The beam's thickness.
    virtual float Size() const { return size_; }
    virtual void Size(float size) { size_ = size; }
    virtual bool IsActiveFlash() const { return isActiveFlash_; }
    virtual void IsActiveFlash(bool isActive) { isActiveFlash_ = isActive; }
    virtual bool IsActiveHit() const { return isActiveHit_; }
    virtual void IsActiveHit(bool isActive) { isActiveHit_ = isActive; }

    /// Leaves the beam hidden.
    virtual void Initialize() {}
    virtual void Active(Vec3 /*position1*/, Vec3 /*position2*/) {}
    virtual void Deactive() {}
    virtual void Destroy() { node().Destroy(); }
    virtual void SetPositions(Vec3 /*position1*/, Vec3 /*position2*/) {}

private:
    float size_ = 0;
    bool isActiveFlash_ = false;
    bool isActiveHit_ = false;
};

}  // namespace vf
