#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vf::Quillo {

using TextParameters = std::vector<std::pair<std::string, std::string>>;

struct AdRevenueReport {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
    TextParameters parameters;
};

/// The outside service that ties play and advert revenue to the campaign that brought the player.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void SendEvent(const std::string& token, const TextParameters& parameters) = 0;
    virtual void ReportAdRevenue(const AdRevenueReport& report) = 0;

    /// The source under which the service files revenue from the mediation platform.
    virtual std::string MediationSource() const = 0;
    /// Empty for a player who came unprompted; nothing while the service does not know.
    virtual std::optional<std::string> InstallCampaign() const = 0;
};

}  // namespace vf::Quillo
