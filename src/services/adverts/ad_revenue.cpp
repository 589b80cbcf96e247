/*
 * Passes the revenue of an advert on to the outside services. Both public functions go through
 * ReportForAttribution: one adds the step of the showing as a parameter, the other sends none and
 * also informs analytics and the social service. Amounts are labelled with kAdCurrency throughout.
 */
#include "services/adverts/ad_revenue.h"

#include "services/outside_services.h"
#include "services/quill_sdk_settings.h"

namespace vf::Quillo {
namespace {

void ReportForAttribution(const AdInfo& advert, const TextParameters& parameters) {
    // The setting is tested before the service is fetched, so callers need no check of their own.
    if (!QuillSDKSettings::Load().AttributionService) return;
    AttributionService& attribution = *Outside().attribution;
    attribution.ReportAdRevenue({.source = attribution.MediationSource(),
                                 .revenue = advert.revenue,
                                 .currency = kAdCurrency,
                                 .network = advert.network,
                                 .unit = advert.unit,
                                 .placement = advert.placement,
                                 .parameters = parameters});
}

}  // namespace

void ReportAdRevenue(const AdInfo& advert, const std::string& condition) {
    ReportForAttribution(advert, {{"condition", condition}});
}

void TrackAdRevenue(const AdInfo& advert) {
    if (QuillSDKSettings::Load().AnalyticsService) {
        Outside().analytics->LogAdImpression({.platform = Outside().mediation->Name(),
                                              .unitName = advert.unit,
                                              .format = advert.format,
                                              .source = advert.network,
                                              .currency = kAdCurrency,
                                              .value = advert.revenue});
    }
    // Stands outside the analytics check because attribution has its own switch; either can be off
    // without silencing the other.
    ReportForAttribution(advert, {});
    // No setting guards this one, and the advert's format serves as the event's name.
    Outside().social->LogAppEvent(advert.format, advert.revenue);
}

}  // namespace vf::Quillo
