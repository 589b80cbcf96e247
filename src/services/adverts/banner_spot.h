#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Shows the banner for as long as its screen is up. Only screens where nothing is going on carry one.
class BannerSpot : public Component {
    VF_TYPE(BannerSpot, Component)
private:
    void SwitchedOn() override;
    void SwitchedOff() override;
};

}  // namespace vf
