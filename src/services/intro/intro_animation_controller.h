#pragma once

#include "engine/scene/component.h"

namespace vf {
class Image;
class UiRect;
}  // namespace vf

namespace vf::Quillo {

/// The title card: plates fly up into a stack, then the logos fade in over them.
class IntroAnimationController : public Component {
    VF_TYPE(IntroAnimationController, Component)
public:
    std::vector<Ref<UiRect>> cards;
    Ref<Image> logo;
    Ref<Image> studioLogo;
    float cardMoveDuration = 0.5f;        ///< Seconds.
    float cardMoveDelay = 0.2f;           ///< Seconds between cards; each follows a little sooner than the last.
    float logoAppearenceDuration = 0.4f;  ///< Seconds.
    Ref<Node> eyeBlink;                   ///< The flourish that appears once the logo is fully there.

private:
    void Started() override;
    Routine Play();
    Routine FadeIn(Ref<Image> image);
};

}  // namespace vf::Quillo
