/*
 * Builds small screens from inline markup and checks what the screen referee reports about them. A
 * table holds one screen per kind of defect, each expected to give exactly one finding, while tidy
 * and dimmed screens must give none. The wallet test uses the separate inspection for moving
 * values.
 */
#include "harness/screen_referee.h"

#include "core/save/save_system.h"
#include "core/wallet/currency.h"
#include "support/started_save.h"
#include "support/test_world.h"

namespace vf {
namespace {

/// A screen with these elements, and what the referee says of it.
std::vector<std::string> Faults(const std::string& elements) {
    TestWorld world;
    // The elements become children of an otherwise plain screen, and the step after it lets the
    // screen take shape before it is inspected.
    world.Spawn(Concat("{extends: templates/ui/kit/screen, children: ", elements, "}"));
    world.Step();
    std::vector<std::string> faults;
    for (const auto& finding : ScreenReferee::Inspect(*world)) faults.push_back(finding.Describe());
    return faults;
}

// One row of the table: a label for failure messages, the markup of the children, and a part of
// the description that the referee must give.
struct Defect {
    const char* what;
    const char* elements;
    const char* fault;
};

// Each screen is wrong in one way only. "Gone", for instance, sits 300 above the top edge and is
// 90 high, so no part of it is inside, while "Two" is shifted by just 40 and 20 against a box of
// 400 by 90 and so lies across "One".
constexpr Defect kDefects[] = {
    {"a text past the edge", "{Far: {UiRect: {anchor: Right, size: [500, 90]}, Label: {text: Far away}}}",
     "Far \"Far away\" is cut by the window"},
    {"a text beyond the edge",
     "{Gone: {UiRect: {anchor: Top, position: [0, 300], size: [500, 90]}, Label: {text: Up}}}",
     "Gone \"Up\" lies outside the window"},
    {"a text too long for its box",
     "{Cramped: {UiRect: {size: [120, 60]}, Label: {text: Much too long for this, shrink: false}}}",
     "Cramped \"Much too long for this\" runs out of its box"},
    {"two texts on each other",
     "{One: {UiRect: {size: [400, 90]}, Label: {text: First}}, "
     "Two: {UiRect: {position: [40, 20], size: [400, 90]}, Label: {text: Second}}}",
     "Two \"Second\" overlaps"},
    {"a text under a plate",
     "{Name: {UiRect: {size: [400, 90]}, Label: {text: Hidden}}, Card: {UiRect: {size: 300}, Panel: {}}}",
     "Name \"Hidden\" is covered by"},
    {"a button half off the window", "{Go: {UiRect: {anchor: Bottom, size: [400, 160]}, Panel: {}, Button: {}}}",
     "Go reaches past the window"},
    {"a button under a plate that takes its taps",
     "{Go: {UiRect: {size: [400, 160]}, Panel: {}, Button: {}}, Card: {UiRect: {size: 600}, Panel: {blocks: true}}}",
     "Go is covered by"},
    {"a letter the typeface lacks", "{Sign: {UiRect: {size: [600, 120]}, Label: {text: \"\\u6F22\"}}}",
     "has no glyph for U+6F22"},
};

TEST(ScreenReferee, NamesEachKindOfDefectWithItsElementAndText) {
    for (const Defect& defect : kDefects) {
        const std::vector<std::string> faults = Faults(defect.elements);
        // Exactly one finding, so that a defect is neither missed nor reported a second time under
        // another name. This also guards the access to faults[0].
        ASSERT_EQ(faults.size(), 1u) << defect.what << ": " << testing::PrintToString(faults);
        // Only part of the text is compared, because some rows leave out the end of the
        // description, such as what covers the element.
        EXPECT_NE(faults[0].find(defect.fault), std::string::npos) << defect.what << ": " << faults[0];
    }
}

TEST(ScreenReferee, SeesNothingWrongWithATidyScreenOrWhatADimmerHides) {
    // The title hangs 100 below the top edge and the button's text lies on its own button, which
    // must not count as one element covering another.
    EXPECT_EQ(Faults("{Title: {UiRect: {anchor: Top, position: [0, -100], size: [600, 100]}, Label: {text: Title}}, "
                     "Go: {UiRect: {size: [400, 160]}, Panel: {}, Button: {}, children: {Text: {Label: {text: Go}}}}}"),
              std::vector<std::string>{});
    // Below a popup's dimmer the screen is out of play, however it is laid out.
    EXPECT_EQ(Faults("{One: {UiRect: {size: [400, 90]}, Label: {text: First}}, "
                     "Two: {UiRect: {position: [40, 20], size: [400, 90]}, Label: {text: Second}}, "
                     "Dimmer: {extends: templates/ui/kit/dimmer}}"),
              std::vector<std::string>{});
}

TEST(ScreenReferee, SeesAWalletShowingAFraction) {
    TestWorld world;
    // The save system is started before the wallet is spawned.
    StartSaveSystem(world);
    auto& wallet = world.Spawn<Currency>(
        "{extends: templates/ui/kit/screen, children: {Wallet: {extends: templates/ui/hud/wallet}}}");
    // A whole amount comes first, to show that the later finding is due to the fraction and not to
    // the wallet itself.
    wallet.Value(504);
    world.Step();
    EXPECT_TRUE(ScreenReferee::InspectMoving(*world).empty());
    // A step follows each new value so that the label shows it; 504.3 then appears with its
    // decimal and is the one thing found.
    wallet.Value(504.3);
    world.Step();
    const auto found = ScreenReferee::InspectMoving(*world);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text, "504.3");
    EXPECT_EQ(found[0].fault, "shows a fraction of a coin");
}

}  // namespace
}  // namespace vf
