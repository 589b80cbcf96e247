/*
 * Plays the title sequence as overlapping routines. Started hides the logos and parks the cards
 * below before Play runs, then Play launches one slide per card with shrinking waits. The logos
 * come last, each with its own fade, and a finished fade switches on the eye blink.
 */
#include "services/intro/intro_animation_controller.h"

#include "engine/canvas/image.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "services/quill_sdk_settings.h"
#include "services/slide.h"

namespace vf::Quillo {
namespace {

constexpr int kIntroFrameRate = 120;
constexpr Vec2 kCardStart{0, -2000};
constexpr Vec2 kLogoStart{0, -20};
constexpr float kCardSpacing = 40;
constexpr float kCardHaste = 0.04f;  ///< Seconds by which each wait between cards is shorter than the one before.
constexpr float kLogoDelay = 0.25f;

// Easing twice makes the start and end gentler and the middle steeper.
float Snappy(float progress) { return SmoothStep(SmoothStep(progress)); }

}  // namespace

VF_DESCRIBE(IntroAnimationController) {
    VF_FIELDS(cards, logo, studioLogo, cardMoveDuration, cardMoveDelay, logoAppearenceDuration, eyeBlink);
}

void IntroAnimationController::Started() {
    world().targetFrameRate = kIntroFrameRate;
    logo->node().SetActive(false);
    logo->node().Get<UiRect>()->AnchoredPosition(kLogoStart);
    studioLogo->node().SetActive(false);
    for (UiRect* card : cards) card->AnchoredPosition(kCardStart);
    StartRoutine(Play());
}

Routine IntroAnimationController::Play() {
    for (size_t i = 0; i < cards.size(); ++i) {
        const auto place = static_cast<float>(i);
        // Not awaited, so a card may set off while earlier ones still move. The resting places
        // step down: 0, -40, -80 and so on.
        StartRoutine(Slide(cards[i], {0, -kCardSpacing * place}, cardMoveDuration, Snappy));
        // With a delay of 0.2 the waits are 0.16, 0.12, 0.08, 0.04, and none is left after the
        // fifth card.
        co_await Seconds{cardMoveDelay - kCardHaste * (place + 1)};
    }
    co_await Seconds{kLogoDelay};

    StartRoutine(Slide(logo->node().Get<UiRect>(), {}, logoAppearenceDuration, Snappy));
    StartRoutine(FadeIn(logo));
    if (const QuillSDKSettings& settings = QuillSDKSettings::Load(); settings.StudioLogo) {
        studioLogo->sprite = settings.studioLogoSprite;
        StartRoutine(FadeIn(studioLogo));
    }
}

Routine IntroAnimationController::FadeIn(Ref<Image> image) {
    image->node().SetActive(true);
    for (float elapsed = Time::Delta(); elapsed < logoAppearenceDuration; elapsed += Time::Delta()) {
        image->Alpha(elapsed / logoAppearenceDuration);
        co_await NextFrame{};
    }
    // The loop ends before its ratio reaches 1, so full opacity is set here, also when the
    // duration is 0.
    image->Alpha(1);
    eyeBlink->SetActive(true);
}

}  // namespace vf::Quillo
