/*
 * Sends the event name unchanged to the analytics SDK, addressed to its EventService provider.
 */
#include "core/studio/analytics.h"

#include "services/analytics/quill_sdk.h"

namespace vf::Vantor {

void Analytics::NewDesignEvent(const std::string& value) {
    Quillo::QuillSDK::TrackCustomEvent(value, Quillo::AnalyticsProvider::EventService);
}

}  // namespace vf::Vantor
