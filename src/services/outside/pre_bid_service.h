#pragma once

#include <functional>
#include <string>

namespace vf::Quillo {

/// The size, in points, of the advert that is bid for; an interstitial has none.
struct BidSize {
    int width = 0;
    int height = 0;
};

/// A bid, or the reason why there is none, as the extra parameter that mediation expects.
struct BidOutcome {
    std::string parameter;
    std::string value;
};

/// The outside service that bids for an advert slot before mediation asks its own networks.
class PreBidService {
public:
    virtual ~PreBidService() = default;

    virtual void Initialize(const std::string& appId, const std::string& adNetwork) = 0;
    virtual void RequestBid(const std::string& slot, BidSize size, std::function<void(const BidOutcome&)> onDone) = 0;
};

}  // namespace vf::Quillo
