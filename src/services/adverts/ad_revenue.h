#pragma once

#include "services/outside/mediation_service.h"

namespace vf::Quillo {

inline constexpr const char* kAdCurrency = "USD";

/// Reports an advert's revenue for attribution at one step of its showing, which `condition` names.
void ReportAdRevenue(const AdInfo& advert, const std::string& condition);

/// Tells every service that keeps accounts of a paid impression.
void TrackAdRevenue(const AdInfo& advert);

}  // namespace vf::Quillo
