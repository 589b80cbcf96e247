#pragma once

#include "engine/scene/component.h"

namespace vf {

class Bone;
class FixedJoint;
class MobParameter;
class RigidBody;

/// Something that a grunt holds or wears. It rests at the origin of its parent, hangs on a joint while the grunt
/// tumbles, and becomes a loose prop when it is dropped.
class CarriedProp : public Component {
    VF_TYPE(CarriedProp, Component)
public:
    Ref<MobParameter> mobParameter;  ///< The body whose hit markers change layer with the prop. Optional.
    Ref<RigidBody> rb;
    Ref<Node> coliderGo;
    Ref<Bone> followBone;     ///< What the joint ties it to.
    bool isDeactive = false;  ///< It has been dropped.
    bool isFixedJoinActive = false;

    virtual void ActiveFixedJoint(bool isOn);
    /// Drops it for good.
    virtual void Deactive();

protected:
    void SetLayer(std::string_view name);
    /// Puts it back at the origin of its parent, to be moved by that alone.
    void Rest();

private:
    Ref<FixedJoint> fixedJoint_;
};

}  // namespace vf
