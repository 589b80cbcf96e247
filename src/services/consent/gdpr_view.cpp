/*
 * Moves between the consent pages by sliding one out while the next slides in. Buttons and clicked
 * links both end in `Turn`, which acts only if the page they belong to is the current one, then
 * records the current and previous pages. Links that name no page are looked up in `addresses` and
 * opened.
 */
#include "services/consent/gdpr_view.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "engine/system/links.h"
#include "services/consent/link_handler.h"
#include "services/consent/toogle_controller.h"
#include "services/slide.h"

namespace vf::Quillo {
namespace {

constexpr float kOffScreen = 1500;  ///< Canvas units.
constexpr float kSlideSeconds = 0.25f;

}  // namespace

VF_DESCRIBE(GDPRView) {
    VF_FIELDS(pages, purposesToogles, partnersToogles, backButton, advertisingAndContentMeasurementSeeMoreBackButton,
              closeAdvertisingPreferencesButton, closePartnersButton, openPartnersButton, acceptWelcomePageButton,
              acceptPersonalizeYourExperiencePageButton, addresses);
}

// The link event is shared, not owned by this view, so the subscription lasts only while the view
// is switched on.
void GDPRView::SwitchedOn() { LinkHandlerForTMPText::OnClickedOnLinkEvent().Add(this, &GDPRView::FollowLink); }

void GDPRView::SwitchedOff() { LinkHandlerForTMPText::OnClickedOnLinkEvent().Remove(this, &GDPRView::FollowLink); }

void GDPRView::Started() {
    for (UiRect* page : pages) page->node().SetActive(page == pages[Welcome]);

    const auto wire = [this](const Ref<Button>& button, Page from, Page to, Towards side) {
        button->onClick.Add(this, [=, this] { Turn(from, to, side); });
    };
    wire(acceptWelcomePageButton, Welcome, Personalize, Towards::Left);
    wire(backButton, Options, Welcome, Towards::Right);
    wire(advertisingAndContentMeasurementSeeMoreBackButton, Measurement, Preferences, Towards::Right);
    wire(openPartnersButton, Preferences, Partners, Towards::Left);
    wire(closeAdvertisingPreferencesButton, Preferences, Personalize, Towards::Right);
    // Not wired through `wire`, which would fix the target now. Partners can be opened from two
    // pages, so the way back is read at the moment of the click.
    closePartnersButton->onClick.Add(this, [this] { Turn(Partners, previousPageIndex, Towards::Right); });
}

void GDPRView::FollowLink(const std::string& keyword) {
    if (keyword == "see the options") {
        Turn(Welcome, Options, Towards::Left);
    } else if (keyword == "our partners") {
        Turn(Personalize, Partners, Towards::Left);
    } else if (keyword == "See More" && currentPageIndex == Personalize) {
        // Two pages carry a link with this keyword, so the current page decides which one was
        // meant.
        Turn(Personalize, Preferences, Towards::Left);
    } else if (keyword == "See More") {
        Turn(Preferences, Measurement, Towards::Left);
    } else if (const auto address = addresses.find(keyword); address != addresses.end()) {
        Links::Open(address->second);
    }
}

void GDPRView::Turn(Page from, Page to, Towards side) {
    // The buttons of a page that is already sliding away can still be hit.
    if (from != currentPageIndex) return;
    // Turning left moves the old page from 0 to -1500 and the new one from 1500 to 0; turning
    // right mirrors both.
    const float exit = side == Towards::Left ? -kOffScreen : kOffScreen;
    SlidePage(from, 0, exit);
    SlidePage(to, -exit, 0);
    currentPageIndex = to;
    previousPageIndex = from;
}

void GDPRView::SlidePage(Page page, float fromX, float toX) {
    UiRect& rect = *pages[page];
    const float y = rect.AnchoredPosition().y;
    rect.AnchoredPosition({fromX, y});
    rect.node().SetActive(true);
    // A page can be turned again before its slide ends, and two routines would then pull it to
    // different places.
    slides_[page].Stop();
    slides_[page] = StartRoutine(Slide(&rect, {toX, y}, kSlideSeconds));
}

}  // namespace vf::Quillo
