#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace vf::Quillo {

enum class AdKind { Interstitial, Rewarded, Banner };
enum class BannerPosition { BottomCenter };

/// The advert networks that were asked for an advert, in turn.
struct Waterfall {
    std::string name;
    std::string testName;
    int latencyMillis = 0;
    std::vector<std::string> networkResponses;
};

struct AdInfo {
    std::string unit;
    std::string format;
    std::string network;
    std::string placement;
    double revenue = 0;  ///< US dollars.
    std::optional<Waterfall> waterfall;
};

struct AdError {
    std::string code;
    std::optional<Waterfall> waterfall;
};

/// What the service reports about one kind of advert, always on the main thread.
struct AdListener {
    using OnAd = std::function<void(const AdInfo&)>;
    using OnError = std::function<void(const AdError&)>;

    OnAd loaded;
    OnError loadFailed;
    OnAd displayed;
    OnError displayFailed;
    OnAd clicked;
    OnAd rewarded;
    OnAd hidden;
    OnAd revenuePaid;
};

struct AdPrivacy {
    bool hasUserConsent = false;
    bool isAgeRestrictedUser = false;
    bool doNotSell = false;
};

/// The outside service that loads and shows adverts from many networks.
class MediationService {
public:
    virtual ~MediationService() = default;

    virtual std::string Name() const = 0;
    virtual void SetPrivacy(const AdPrivacy& privacy) = 0;
    virtual void Initialize(const std::string& key, const std::string& userId, std::function<void()> onInitialized) = 0;
    virtual void Listen(AdKind kind, AdListener listener) = 0;
    virtual void SetExtraParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;

    virtual void Load(AdKind kind, const std::string& unit) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unit) const = 0;
    virtual void Show(AdKind kind, const std::string& unit) = 0;

    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void SetBannerPlacement(const std::string& unit, const std::string& placement) = 0;
    virtual void SetBannerBackground(const std::string& unit, Color color) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    /// In density-independent points, for a banner that wide; a width of -1 is the whole screen.
    virtual float AdaptiveBannerHeight(float width) const = 0;
    /// Pixels to a point.
    virtual float ScreenDensity() const = 0;
    virtual bool IsTablet() const = 0;
};

}  // namespace vf::Quillo
