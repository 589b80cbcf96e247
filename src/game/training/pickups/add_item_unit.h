#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Something that a training level lays out for the fighter to find. The level initialises it.
class AddItemUnit : public Component {
    VF_TYPE(AddItemUnit, Component)
public:
    virtual void Initialize() { Active(); }
    virtual void Active() { node().SetActive(true); }
    virtual void Deactive() { node().SetActive(false); }
    virtual void ActivePopUp() {}
    virtual void DeactivePopUp() {}
};

}  // namespace vf
