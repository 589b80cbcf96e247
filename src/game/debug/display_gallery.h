#pragma once

#include "engine/scene/component.h"

namespace vf {

class PopUpFullScreen;
class PopUpPanel2;
class ProgressPanel;
class Texture;
class WaveProgress;

/// Gives sample content to the displays that no screen of the game uses at present, so that they can be looked at.
class DisplayGallery : public Component {
    VF_TYPE(DisplayGallery, Component)
public:
    Ref<WaveProgress> waves;
    Ref<ProgressPanel> amount;
    Ref<PopUpPanel2> timedOffer;
    Ref<PopUpFullScreen> twoChoices;
    Ref<Texture> offerIcon;

    /// From 0 to 1.
    void ShowProgress(float fraction);
    void OpenTimedOffer();
    void OpenTwoChoices();

private:
    void Started() override;
};

}  // namespace vf
