#pragma once

#include <string>

namespace vf::Quillo {

/// One paid showing of an advert.
struct AdImpression {
    std::string platform;
    std::string unitName;
    std::string format;
    std::string source;
    std::string currency;
    double value = 0;
};

/// The outside service that counts what players do.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogAdImpression(const AdImpression& impression) = 0;
};

}  // namespace vf::Quillo
