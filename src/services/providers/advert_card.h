#pragma once

#include "engine/scene/component.h"

namespace vf {
class Image;
class Label;
class Texture;
}  // namespace vf

namespace vf::Quillo {

/// The full-screen card that stands in for an advert: a play tip and a countdown. It closes by itself.
/// Game time stands still behind it, so that nobody is hit while they cannot see.
class AdvertCard : public Component {
    VF_TYPE(AdvertCard, Component)
public:
    struct Tip {
        Ref<Texture> icon;
        std::string title;
        std::string text;

        VF_RECORD(icon, title, text)
    };

    float seconds = 3;  ///< Real seconds.
    std::vector<Tip> tips;
    Ref<Image> icon;
    Ref<Label> title, text;
    Ref<Label> countdown;
    Ref<Image> progress;
    Ref<Node> rewardedOnly;  ///< Holds the button that leaves early.
    Ref<Node> interstitialOnly;
    Event<> onClicked;
    Event<bool> onClosed;  ///< With whether it was watched to the end.

    /// The tips take turns by `number`.
    void Present(bool isRewarded, int number);
    void Click() { onClicked.Invoke(); }
    void Leave() { Close(false); }

private:
    void Validate(const Value& source) const override;
    void LateStep() override;
    Routine CountDown();
    void Close(bool wasWatched);

    float wantedTimeScale_ = 0;  ///< The last one that the game set.
};

}  // namespace vf::Quillo
