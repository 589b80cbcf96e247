#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Shows the captions of a tutorial level for as long as its fight runs, and so keeps them off the other screens.
class TutorialCaptions : public Component {
    VF_TYPE(TutorialCaptions, Component)
public:
    Ref<Node> captionsGo;

private:
    void FrameStep() override;
};

}  // namespace vf
