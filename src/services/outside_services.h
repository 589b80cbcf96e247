#pragma once

#include <memory>

#include "services/outside/analytics_service.h"
#include "services/outside/attribution_service.h"
#include "services/outside/design_analytics_service.h"
#include "services/outside/mediation_service.h"
#include "services/outside/messaging_service.h"
#include "services/outside/pre_bid_service.h"
#include "services/outside/remote_config_service.h"
#include "services/outside/social_service.h"

namespace vf::Quillo {

/// Everything beyond the game that the services layer talks to.
struct OutsideServices {
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<DesignAnalyticsService> designAnalytics;
    std::unique_ptr<AttributionService> attribution;
    std::unique_ptr<SocialService> social;
    std::unique_ptr<MessagingService> messaging;
    std::unique_ptr<RemoteConfigService> remoteConfig;
    std::unique_ptr<MediationService> mediation;
    std::unique_ptr<PreBidService> preBid;
};

/// The services handed to the current world through World::Provide, or else the local providers.
OutsideServices& Outside();

}  // namespace vf::Quillo
