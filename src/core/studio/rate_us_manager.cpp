/*
 * Runs the rate-us popup from opening to its own destruction. Active resets the stars and sets the
 * animator's flag; a star click shows the rating and schedules Rate, which thanks the player or
 * closes the popup and opens the store page. Deactive only clears the flag, and DeactiveAction
 * does the real ending: callback, hiding, destruction.
 */
#include "core/studio/rate_us_manager.h"

#include "core/save/save_system.h"
#include "core/sound/button_feedback.h"
#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"
#include "engine/system/links.h"

namespace vf::Vantor {
namespace {

constexpr int kLowestGoodRating = 4;
constexpr float kJudgeDelay = 0.5f;  ///< Game seconds in which the player sees the stars light up.
constexpr float kCloseDelay = 0.6f;  ///< Longer than kJudgeDelay, so that closing cannot lose a rating.

}  // namespace

VF_DESCRIBE(RateStar) {
    VF_FIELDS(starIm, offCol, onCol);
    VF_OPERATIONS(SetActive);
}

void RateStar::SetActive(bool isActive) { starIm->color = isActive ? onCol : offCol; }

VF_DESCRIBE(RateUsManager) {
    VF_FIELDS(go, anim, rateUsGo, rateThanksGo, rateUsIm, rateThanksIm, emojis, onCol, offCol, rateStars, androidUrl);
    VF_OPERATIONS(Deactive, DeactiveAction, Destroy, ClickButtonSetRate, ClickButtonClose, Rate, OpenRateURL);
    type.Operation("Active", [](Self& self) { self.Active(nullptr); });
    type.Operation<bool>("IsActivePanel", [](Self& self, bool isActive) { self.IsActivePanel(isActive); });
}

void RateUsManager::Active(std::function<void()> callback) {
    onDeactive_ = std::move(callback);
    ShowThanks(false);
    ShowRating(0);
    IsActivePanel(true);
}

void RateUsManager::DeactiveAction() {
    // The callback is taken out before it runs, so a second DeactiveAction cannot run it again.
    if (const auto callback = std::exchange(onDeactive_, nullptr)) callback();
    go->SetActive(false);
    Destroy();
}

bool RateUsManager::IsActivePanel() const { return go->IsActiveSelf() && anim->GetBool("IsActive"); }

void RateUsManager::IsActivePanel(bool isActive) {
    // Closing leaves the node on, because the closing clip still has to play. DeactiveAction
    // switches it off.
    if (isActive) go->SetActive(true);
    anim->SetBool("IsActive", isActive);
}

void RateUsManager::ClickButtonSetRate(int rate) {
    // Only the first click counts, so further taps during the delay can neither change the rating
    // nor schedule Rate again.
    if (std::exchange(isOne, true)) return;
    ClickFeedback();
    ShowRating(rate);
    timeClickRate_ = Time::Now();
    CallAfter("Rate", kJudgeDelay);
}

void RateUsManager::ClickButtonClose() {
    // A rating at second 10 blocks closing through 10.6, while Rate is due at 10.5.
    if (Time::Now() - timeClickRate_ <= kCloseDelay) return;
    ClickFeedback();
    Deactive();
}

void RateUsManager::Rate() {
    if (currentRate <= 0) return;
    if (currentRate < kLowestGoodRating) return ShowThanks(true);
    // Only 4 stars and up get here. The flag is saved before the link opens, so it does not depend
    // on the player coming back from the store page.
    SaveSystem::ins->save.isRateUs = true;
    SaveSystem::ins->SaveJson();
    Deactive();
    OpenRateURL();
}

void RateUsManager::OpenRateURL() { Links::Open(androidUrl); }

void RateUsManager::ShowRating(int rate) {
    currentRate = rate;
    // A rating of 3 lights the stars at indices 0 to 2; 0 lights none.
    for (int i = 0; i < std::ssize(rateStars); ++i) rateStars[i]->SetActive(i < rate);
    rateUsIm->color = rate > 0 ? onCol : offCol;
    // Both panels get the same emoji, so the thanks panel already matches when Rate shows it. The
    // clamp keeps an odd rating inside the array.
    rateUsIm->sprite = rateThanksIm->sprite = emojis[std::clamp<ptrdiff_t>(rate, 0, std::ssize(emojis) - 1)];
}

void RateUsManager::ShowThanks(bool isShown) {
    rateUsGo->SetActive(!isShown);
    rateThanksGo->SetActive(isShown);
}

}  // namespace vf::Vantor
