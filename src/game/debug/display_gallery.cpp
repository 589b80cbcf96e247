/*
 * Fills four displays with fixed samples: both progress displays as soon as the component starts,
 * with ShowProgress driving the two from one fraction, and each pop-up only when its Open
 * operation is called.
 */
#include "game/debug/display_gallery.h"

#include "engine/data/describe.h"
#include "engine/render/texture.h"
#include "ui/popups/pop_up_full_screen.h"
#include "ui/popups/pop_up_panel2.h"
#include "ui/progress/progress_panel.h"
#include "ui/progress/wave_progress.h"

namespace vf {
namespace {

constexpr int kSampleWave = 4;
constexpr double kSampleAttack = 24;
constexpr double kSampleHealth = 180;
constexpr float kSampleOfferSeconds = 300;

}  // namespace

VF_DESCRIBE(DisplayGallery) {
    VF_FIELDS(waves, amount, timedOffer, twoChoices, offerIcon);
    VF_OPERATIONS(ShowProgress, OpenTimedOffer, OpenTwoChoices);
}

void DisplayGallery::Started() {
    waves->isActivePanel(true);
    waves->Level(kSampleWave);
    waves->SetAverageInfos(kSampleAttack, kSampleHealth);
    ShowProgress(0);
}

void DisplayGallery::ShowProgress(float fraction) {
    waves->progress(fraction);
    amount->SetProgressRate(fraction, 1);
}

void DisplayGallery::OpenTimedOffer() {
    timedOffer->Active("Timed offer", "A sample. It grants nothing.", offerIcon, kSampleOfferSeconds, "Watch", "sample",
                       nullptr, nullptr);
}

void DisplayGallery::OpenTwoChoices() {
    // The lambda holds its own copy of the reference instead of `this`, so closing does not go
    // through the gallery. Both answers share it, and either one does no more than close the
    // pop-up.
    const auto close = [popUp = twoChoices] { popUp->Deactive(); };
    twoChoices->Active("Two choices", "This one", "That one", close, close, nullptr);
}

}  // namespace vf
