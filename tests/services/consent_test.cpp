/*
 * Walks through the consent pages as a player would, with taps on buttons and on links inside the
 * text. The fixture opens the consent view, replaces the browser with a list of addresses and
 * offers helpers that act on the current page. The tests follow the navigation, the switches for
 * partners and purposes, the unfolding descriptions and the handover to the privacy settings.
 */
#include <gmock/gmock.h>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/system/links.h"
#include "services/consent/cmp.h"
#include "services/consent/gdpr_view.h"
#include "services/consent/link_handler.h"
#include "services/consent/privacy_settings_view.h"
#include "services/consent/text_expander.h"
#include "support/touch.h"

namespace vf::Quillo {
namespace {

using namespace testing;

class Consent : public Test {
protected:
    Consent() {
        // Set before the view opens, so that no link can reach a real browser.
        world->Get<Links>().browser = [this](const std::string& address) { opened.push_back(address); };
        opener.OpenConsent();
        view = world->FindFirst<GDPRView>();
        world.Step(2);
    }

    // Asks the view anew each time, because a press may have turned the page.
    Node& Page() const { return view->pages[view->currentPageIndex]->node(); }

    /// Looks first, as a person does: a button takes no press until it has been in sight for a moment.
    void Press(const char* path) {
        world.Run(2 * Button::kSightSeconds);
        Tap(world, *Page().Find(path));
        world.Run(0.3f);
    }

    /// Looks for the words on the current page as an eye would, and taps them.
    void TapLink(const std::string& words) {
        for (Label* label : Page().GetAllInChildren<Label>()) {
            const Area area = UiRect::ScreenAreaOf(label->node());
            // Samples the label in a grid, 4 apart in height and 8 across, starting 2 inside its
            // edge, until a point lies on a link with exactly these words. Only that first point
            // is tapped.
            for (float y = area.min.y + 2; y < area.max.y; y += 4) {
                for (float x = area.min.x + 2; x < area.max.x; x += 8) {
                    if (const auto link = label->LinkAt({x, y}); !link || link->text != words) continue;
                    Tap(world, Vec2(x, y));
                    return world.Run(0.3f);
                }
            }
        }
        ADD_FAILURE() << "no link says " << words;
    }

    TestWorld world;
    // Spawned from the world above, so it has to be declared after it.
    CMP& opener = world.Spawn<CMP>("extends: templates/services/consent/opener");
    // Turns false once the view is destroyed, which is how the tests see that it was closed.
    Ref<GDPRView> view;
    std::vector<std::string> opened;
};

TEST_F(Consent, EveryButtonAndLinkLeadsToItsPage) {
    // A step that starts with $ is a button; any other is a link.
    const std::pair<const char*, const char*> walk[] = {
        {"see the options", "Options"}, {"$Back", "Welcome"},     {"$Accept", "Personalize"},
        {"our partners", "Partners"},   {"$Back", "Personalize"}, {"See More", "Preferences"},
        {"$ShowPartners", "Partners"},  {"$Back", "Preferences"}, {"$Measuring/$Expand", "Preferences"},
        {"See More", "Measurement"},    {"$Back", "Preferences"}, {"$Back", "Personalize"},
    };
    // The path goes through the partners twice, from different pages, so that Back must return to
    // where it came from. "See More" also appears twice: unfolding the measuring entry brings up
    // the link that leads to its own page.
    for (const auto& [step, page] : walk) {
        *step == '$' ? Press(step) : TapLink(step);
        ASSERT_EQ(Page().Name(), page) << step;
        EXPECT_EQ(Page().Get<UiRect>()->AnchoredPosition().x, 0);
        // The page just left must be parked 1500 to one side, whichever side that is, so that it
        // does not cover the current one.
        EXPECT_EQ(std::abs(view->pages[view->previousPageIndex]->AnchoredPosition().x), 1500);
    }
    Press("Accept");
    EXPECT_FALSE(view);
}

TEST_F(Consent, ALinkActsOnceHoweverOftenTheScreenWasShown) {
    // Hiding and showing the view must not subscribe to links a second time, or each tap would
    // open its address twice.
    view->node().SetActive(false);
    view->node().SetActive(true);
    world.Step();
    TapLink("Terms");
    // Raises the event for a link that is not on this page; the view has to stay where it is.
    LinkHandlerForTMPText::OnClickedOnLinkEvent().Invoke("See More");
    EXPECT_EQ(Page().Name(), "Welcome");
    Press("Accept");
    TapLink("our partners");
    TapLink("Privacy Policy | Birch");
    EXPECT_THAT(opened, ElementsAre("https://example.com/terms", "https://birch.example.com/privacy"));
}

TEST_F(Consent, AMasterSwitchCarriesItsOwnList) {
    Press("Accept");
    TapLink("our partners");
    Press("$AllPartners/Switch");
    // Also keeps the loop below from passing on an empty list.
    ASSERT_THAT(view->partnersToogles, SizeIs(19));
    for (const ToogleController* partner : view->partnersToogles) {
        EXPECT_FALSE(partner->isEnabled);
        // The knob and the background have to follow the state, not just the flag.
        EXPECT_EQ(partner->toogleToMove->AnchoredPosition().x, -94);
        EXPECT_EQ(partner->toogleBG->color, partner->disabledColor);
    }
    // The purposes have a list of their own, which the partners' master switch must leave alone.
    EXPECT_TRUE(view->purposesToogles[0]->isEnabled);
    // Switches a single partner back on; its neighbour in the list stays off.
    Press("$Birch/Switch");
    EXPECT_FALSE(view->partnersToogles[0]->isEnabled);
    EXPECT_TRUE(view->partnersToogles[1]->isEnabled);
}

TEST_F(Consent, ADescriptionUnfoldsWithItsOwnSwitch) {
    Press("Accept");
    TapLink("See More");
    const auto& purpose = *Page().Find("$Delivery")->Get<TextExpander>();
    // A copy, because unfolding changes the label's text and folding has to bring back exactly
    // this.
    const std::string heading = purpose.descriptionText->text;
    Press("$Delivery/$Expand");
    EXPECT_EQ(purpose.descriptionText->text, heading + " \r\n \r\n" + purpose.expandedText);
    // Unfolding adds a second switch, for the legitimate kind, below the one already there;
    // folding takes it away again.
    EXPECT_THAT(purpose.node().GetAllInChildren<ToogleController>(),
                ElementsAre(_, testing::Field(&ToogleController::toogleType, purpose.legitimateToogleType)));
    Press("$Delivery/$Expand");
    EXPECT_EQ(purpose.descriptionText->text, heading);
    EXPECT_THAT(purpose.node().GetAllInChildren<ToogleController>(), SizeIs(1));
}

TEST_F(Consent, ThePrivacySettingsReplaceItAndCanBeClosed) {
    opener.OpenPrivacySettings();
    // The tap below does not go through Press, so the time a button must be in sight has to be
    // waited out here.
    world.Run(2 * Button::kSightSeconds);
    EXPECT_FALSE(view);
    Tap(world, world->FindFirst<PrivacySettingsView>()->closeButton->node());
    EXPECT_FALSE(world->FindFirst<PrivacySettingsView>());
}

}  // namespace
}  // namespace vf::Quillo
