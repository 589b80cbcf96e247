#pragma once

#include <map>

#include "engine/scene/component.h"

namespace vf {
class Button;
class UiRect;
}  // namespace vf

namespace vf::Quillo {

class ToogleController;

/// The six sliding pages of the privacy-consent screen. It stores nothing and tells no service, so only the debug
/// panel opens it.
class GDPRView : public Component {
    VF_TYPE(GDPRView, Component)
public:
    enum Page { Welcome, Options, Personalize, Preferences, Partners, Measurement, PageCount };

    std::array<Ref<UiRect>, PageCount> pages;
    std::vector<Ref<ToogleController>> purposesToogles, partnersToogles;
    Ref<Button> backButton;
    Ref<Button> advertisingAndContentMeasurementSeeMoreBackButton;
    Ref<Button> closeAdvertisingPreferencesButton;
    Ref<Button> closePartnersButton;
    Ref<Button> openPartnersButton;
    Ref<Button> acceptWelcomePageButton;
    Ref<Button> acceptPersonalizeYourExperiencePageButton;  ///< The view does nothing with it; data may.
    std::map<std::string, std::string> addresses;           ///< Web pages by the words of the links that open them.
    Page currentPageIndex = Welcome;
    Page previousPageIndex = Welcome;

private:
    /// The side to which the pages move.
    enum class Towards { Left, Right };

    void SwitchedOn() override;
    void SwitchedOff() override;
    void Started() override;
    void FollowLink(const std::string& keyword);
    void Turn(Page from, Page to, Towards side);
    void SlidePage(Page page, float fromX, float toX);

    std::array<RoutineHandle, PageCount> slides_;
};

}  // namespace vf::Quillo
