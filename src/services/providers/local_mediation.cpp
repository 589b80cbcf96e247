/*
 * Simulates an advert network inside the game and notifies one listener per advert kind. A load
 * waits in PendingAnswers and ends in FinishLoad, which marks the unit as loaded; Show spends that
 * mark and puts up a card, and closing the card leads to Dismiss. Banners take the same load path
 * but share a single strip, which RefreshBanner creates and switches on or off. Faults are looked
 * up when a step runs, not when it is queued.
 */
#include "services/providers/local_mediation.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/panel.h"
#include "engine/scene/world.h"
#include "services/providers/advert_card.h"
#include "services/providers/local_provider_settings.h"
#include "services/providers/pending_answers.h"

namespace vf::Quillo {
namespace {

// At 2.4 units to a point this makes a strip of 120 canvas units.
constexpr float kBannerPoints = 50;
/// Canvas units to a point. The strip's template is as high as the banner by this measure.
constexpr float kUnitsPerPoint = 2.4f;

const char* FormatName(AdKind kind) {
    return kind == AdKind::Interstitial ? "INTERSTITIAL" : kind == AdKind::Rewarded ? "REWARDED" : "BANNER";
}

}  // namespace

template <class Notification, class Detail>
void LocalMediation::Notify(AdKind kind, Notification AdListener::*which, const Detail& detail) {
    // Indexing adds an empty listener for a kind that nobody listens to, and a notification that
    // is not set is skipped.
    if (const Notification& notification = listeners_[kind].*which) notification(detail);
}

void LocalMediation::SetPrivacy(const AdPrivacy& privacy) {
    Log("Local mediation: consent ", privacy.hasUserConsent, ", age restricted ", privacy.isAgeRestrictedUser,
        ", do not sell ", privacy.doNotSell);
}

void LocalMediation::Initialize(const std::string&, const std::string&, std::function<void()> onInitialized) {
    PendingAnswers::Send(std::move(onInitialized));
}

void LocalMediation::SetExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
    units_[unit].bids.push_back(Concat(key, ": ", value));
}

void LocalMediation::Load(AdKind kind, const std::string& unit) {
    PendingAnswers::SendAfter(LocalProviderSettings::Get().loadSeconds, [=, this] { FinishLoad(kind, unit); });
}

void LocalMediation::FinishLoad(AdKind kind, const std::string& unit) {
    const LocalProviderSettings& settings = LocalProviderSettings::Get();
    // The bids move out of the unit even if the load then fails, so each waterfall holds just
    // those added since the last load finished. A load time of 1 second is given as 1000
    // milliseconds.
    const Waterfall waterfall{"Local", "Control", RoundToInt(settings.loadSeconds * 1000),
                              std::exchange(units_[unit].bids, {})};
    // A failed load leaves isLoaded as it was, so an advert loaded earlier stays ready.
    if (settings.adFault == AdFault::NoFill || settings.adFault == AdFault::LoadError) {
        return Notify(kind, &AdListener::loadFailed, AdError{ToText(settings.adFault), waterfall});
    }
    units_[unit].isLoaded = true;
    AdInfo advert = Describe(kind, unit);
    advert.waterfall = waterfall;
    Notify(kind, &AdListener::loaded, advert);
    // A banner that was asked for before its load finished appears here.
    if (kind == AdKind::Banner) RefreshBanner(unit);
}

bool LocalMediation::IsReady(AdKind, const std::string& unit) const {
    const auto found = units_.find(unit);
    return !isShowing_ && found != units_.end() && found->second.isLoaded;
}

void LocalMediation::Show(AdKind kind, const std::string& unit) {
    // Readiness is read before the mark is cleared. The load is spent even when nothing can be
    // shown, for instance because another card is up, so the unit needs a new load before the next
    // Show.
    const bool canShow = IsReady(kind, unit) && LocalProviderSettings::Get().adFault != AdFault::DisplayFailure;
    units_[unit].isLoaded = false;
    if (canShow) return Present(kind, Describe(kind, unit));
    PendingAnswers::Send([=, this] { Notify(kind, &AdListener::displayFailed, AdError{"DisplayFailure"}); });
}

void LocalMediation::Present(AdKind kind, const AdInfo& advert) {
    isShowing_ = true;
    AdvertCard& card = *Instantiate(LocalProviderSettings::Get().card);
    // The lambdas capture a copy of the advert, because the caller's object is a temporary that is
    // gone by the time of a click or close.
    card.onClicked.Add([=, this] { Notify(kind, &AdListener::clicked, advert); });
    card.onClosed.Add([=, this](bool wasWatched) { Dismiss(kind, advert, wasWatched); });
    card.Present(kind == AdKind::Rewarded, cardsShown_++);
    // Even with no delay these two go through the queue, so they do not arrive inside the call to
    // Show.
    PendingAnswers::SendAfter(0, [=, this] {
        Notify(kind, &AdListener::displayed, advert);
        Notify(kind, &AdListener::revenuePaid, advert);
    });
}

void LocalMediation::Dismiss(AdKind kind, const AdInfo& advert, bool wasWatched) {
    isShowing_ = false;
    if (kind == AdKind::Rewarded && wasWatched) {
        const auto reward = [=, this] { Notify(kind, &AdListener::rewarded, advert); };
        // Normally the reward comes before hidden. With this fault it is queued and arrives after
        // hidden, which lets a test cover listeners that expect the usual order.
        if (LocalProviderSettings::Get().adFault == AdFault::RewardAfterClose) {
            PendingAnswers::Send(reward);
        } else {
            reward();
        }
    }
    Notify(kind, &AdListener::hidden, advert);
}

void LocalMediation::CreateBanner(const std::string& unit, BannerPosition) { Load(AdKind::Banner, unit); }

void LocalMediation::SetBannerPlacement(const std::string& unit, const std::string& placement) {
    units_[unit].placement = placement;
}

// One colour serves all units. It is read when the strip is created, so it has to be set before
// then.
void LocalMediation::SetBannerBackground(const std::string&, Color color) { bannerBackground_ = color; }

void LocalMediation::ShowBanner(const std::string& unit) {
    isBannerWanted_ = true;
    RefreshBanner(unit);
}

void LocalMediation::HideBanner(const std::string& unit) {
    isBannerWanted_ = false;
    RefreshBanner(unit);
}

void LocalMediation::RefreshBanner(const std::string& unit) {
    // Wanting and loading may happen in either order. The strip is created, and its revenue
    // reported, the first time both hold; after that it is only switched on and off.
    const bool isShown = isBannerWanted_ && units_[unit].isLoaded;
    if (isShown && !banner_) {
        banner_ = Instantiate(LocalProviderSettings::Get().banner);
        banner_->KeepAcrossScenes();
        banner_->GetInChildren<Panel>()->color = bannerBackground_;
        Notify(AdKind::Banner, &AdListener::revenuePaid, Describe(AdKind::Banner, unit));
    }
    if (banner_) banner_->SetActive(isShown);
}

float LocalMediation::AdaptiveBannerHeight(float) const { return kBannerPoints; }

float LocalMediation::ScreenDensity() const {
    const Vec2 pixelsPerUnit = World::Current().ScreenSize() / Canvas::kReferenceSize;
    // Pixels per point, from the tighter of the two directions: with 2 pixels to a canvas unit
    // across and 3 down, the result is 2 * 2.4 = 4.8.
    return std::min(pixelsPerUnit.x, pixelsPerUnit.y) * kUnitsPerPoint;
}

bool LocalMediation::IsTablet() const {
    constexpr float kNarrowestTablet = 600;  // Points.
    // At 4.8 pixels per point the screen must be at least 2880 pixels wide.
    return World::Current().ScreenSize().x >= kNarrowestTablet * ScreenDensity();
}

AdInfo LocalMediation::Describe(AdKind kind, const std::string& unit) {
    return {.unit = unit,
            .format = FormatName(kind),
            .network = "house",
            .placement = units_[unit].placement,
            .revenue = LocalProviderSettings::Get().revenue};
}

}  // namespace vf::Quillo
