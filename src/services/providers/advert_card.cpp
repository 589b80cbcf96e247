/*
 * Present fills the card and starts a countdown in real time, while LateStep holds game time at
 * zero. The countdown and Leave both end in Close, which gives the game its speed back and reports
 * the outcome.
 */
#include "services/providers/advert_card.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"

namespace vf::Quillo {

VF_DESCRIBE(AdvertCard) {
    VF_FIELDS(seconds, tips, icon, title, text, countdown, progress, rewardedOnly, interstitialOnly);
    VF_OPERATIONS(Click, Leave);
}

void AdvertCard::Validate(const Value& source) const {
    if (tips.empty()) source.Fail("an advert card needs a tip to show");
}

void AdvertCard::Present(bool isRewarded, int number) {
    node().KeepAcrossScenes();
    // With three tips, number 4 shows the second. Validate rules out an empty list, which would
    // divide by zero here.
    const Tip& tip = tips[number % tips.size()];
    icon->sprite = tip.icon;
    title->text = tip.title;
    text->text = tip.text;
    rewardedOnly->SetActive(isRewarded);
    interstitialOnly->SetActive(!isRewarded);
    StartRoutine(CountDown());
}

void AdvertCard::LateStep() {
    // Every frame, since a slow motion may begin or end meanwhile.
    if (node().IsDoomed() || Time::Scale() == 0) return;
    wantedTimeScale_ = Time::Scale();
    Time::Scale(0);
}

Routine AdvertCard::CountDown() {
    float left = seconds;
    do {
        // Rounded up, so 2.4 seconds left reads 3 and 0 never shows.
        countdown->text = ToText(static_cast<int>(std::ceil(left)));
        progress->fillAmount = InverseLerp(seconds, 0, left);
        co_await NextFrame{};
        left -= Time::RealDelta();
    } while (left > 0);
    Close(true);
}

void AdvertCard::Close(bool wasWatched) {
    // Leaving early and the countdown may both get here; only the first is reported.
    if (node().IsDoomed()) return;
    node().Destroy();
    // Any other scale was set by the game since the last freeze and stands.
    if (Time::Scale() == 0) Time::Scale(wantedTimeScale_);
    onClosed.Invoke(wasWatched);
}

}  // namespace vf::Quillo
