/*
 * Holds the state that the steps of a simulated advert share between calls. Loads, placements and
 * bids are kept per unit and listeners per kind, while the card and the banner strip exist once
 * for all units. The public calls change this state, and the private methods carry on when a delay
 * is over or a card closes.
 */
#pragma once

#include <map>

#include "engine/base/object.h"
#include "services/outside/mediation_service.h"

namespace vf {
class Node;
}

namespace vf::Quillo {

/// Shows the game's own tip cards and banner strip where an advert network would show adverts.
class LocalMediation : public MediationService {
public:
    std::string Name() const override { return "local"; }
    void SetPrivacy(const AdPrivacy& privacy) override;
    void Initialize(const std::string& key, const std::string& userId, std::function<void()> onInitialized) override;
    // Replaces the listener set earlier for this kind.
    void Listen(AdKind kind, AdListener listener) override { listeners_[kind] = std::move(listener); }
    void SetExtraParameter(const std::string& unit, const std::string& key, const std::string& value) override;

    void Load(AdKind kind, const std::string& unit) override;
    /// Nothing is ready while a card is on the screen.
    bool IsReady(AdKind kind, const std::string& unit) const override;
    void Show(AdKind kind, const std::string& unit) override;

    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void SetBannerPlacement(const std::string& unit, const std::string& placement) override;
    void SetBannerBackground(const std::string& unit, Color color) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;

    float AdaptiveBannerHeight(float width) const override;
    float ScreenDensity() const override;
    bool IsTablet() const override;

private:
    // Comes into being, with nothing loaded, when a call first indexes units_ by its name.
    struct Unit {
        bool isLoaded = false;
        // Outlives loads and shows; Describe copies it into each AdInfo.
        std::string placement;
        std::vector<std::string> bids;  ///< For the next load.
    };

    void FinishLoad(AdKind kind, const std::string& unit);
    void Present(AdKind kind, const AdInfo& advert);
    void Dismiss(AdKind kind, const AdInfo& advert, bool wasWatched);
    void RefreshBanner(const std::string& unit);
    AdInfo Describe(AdKind kind, const std::string& unit);
    template <class Notification, class Detail>
    void Notify(AdKind kind, Notification AdListener::*which, const Detail& detail);

    std::map<AdKind, AdListener> listeners_;
    std::map<std::string, Unit> units_;
    // True from Present until Dismiss.
    bool isShowing_ = false;
    // Each card receives the number shown before it: 0 for the first, 1 for the second.
    int cardsShown_ = 0;
    // The last wish of the game, which may be true before a banner is loaded.
    bool isBannerWanted_ = false;
    Color bannerBackground_;
    // Empty until a wanted banner is first loaded.
    Ref<Node> banner_;
};

}  // namespace vf::Quillo
