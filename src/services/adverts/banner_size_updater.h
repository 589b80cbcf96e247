#pragma once

#include "engine/scene/component.h"

namespace vf {

class UiRect;

/// Keeps a strip of the interface as high as the banner, shown or not.
class BannerSizeUpdater : public Component {
    VF_TYPE(BannerSizeUpdater, Component)
public:
    Ref<UiRect> rt;

private:
    void FrameStep() override;
};

}  // namespace vf
