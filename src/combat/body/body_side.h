#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Says whose side a body is on, so that a template need not repeat it for each limb: gives the tag to the root and
/// both tag and layer to the markers of the MobParameter beside it.
class BodySide : public Component {
    VF_TYPE(BodySide, Component)
public:
    std::string layer;
    std::string tag;

private:
    void Validate(const Value& source) const override;
    void Created() override;
};

}  // namespace vf
