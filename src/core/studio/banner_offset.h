#pragma once

#include "engine/scene/component.h"

namespace vf {
class UiRect;
}

namespace vf::Vantor {

/// Lifts the bottom edge of a rectangle clear of the banner while that is shown.
class BannerOffset : public Component {
    VF_TYPE(BannerOffset, Component)
public:
    Ref<UiRect> rt;
    bool isUpdate = false;  ///< Applies the offset every frame, not only when the banner comes or goes.
    bool currentStatus = false;

    /// The banner's height in canvas units.
    float Offset() const;

private:
    void FrameStep() override;
};

}  // namespace vf::Vantor
