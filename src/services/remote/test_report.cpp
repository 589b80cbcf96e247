/*
 * Reports the A/B test state, the services' version and the install campaign to analytics, and
 * sends an attribution event as well when the player is in a test. The test state is judged from
 * the remote values held at the time of the call.
 */
#include "services/remote/test_report.h"

#include "engine/base/log.h"
#include "services/analytics/quill_sdk.h"
#include "services/outside_services.h"
#include "services/quill_sdk_settings.h"

namespace vf::Quillo {
namespace {

void ReportTest(const QuillSDKSettings& settings) {
    RemoteValues values = Outside().remoteConfig->AllValues();
    const auto isAssigned = [&](const char* key, const char* placeholder) {
        // A missing key or one that still holds its placeholder counts as unassigned. If test_name
        // is "value", the player is in no test, whatever the other two keys hold.
        return values.contains(key) && values[key].Text() != placeholder;
    };
    const bool isTested =
        isAssigned("test_name", "value") && isAssigned("test_id", "value") && isAssigned("test_parameter", "grace");
    if (isTested) {
        TextParameters parameters;
        for (const char* key : {settings.testFlagKey.c_str(), "test_name", "test_id", "test_parameter"}) {
            // The check above vouches for the three test keys only. For any other absent key,
            // indexing adds a default value to this local map.
            parameters.emplace_back(key, values[key].Text());
        }
        parameters.emplace_back("is_baseline", ToText(values["is_baseline"].Bool()));
        parameters.emplace_back("test_value", ToText(values["test_value"].Double()));
        Outside().attribution->SendEvent(settings.attributionTestEventToken, parameters);
        Log("A/B test attribution event was sent");
    }
    const char* event = isTested ? "test_tested" : "test_not_tested";
    Outside().analytics->LogEvent(event);
    Log("A/B test event was sent: ", event);
}

}  // namespace

void SendTestReport(const QuillSDKSettings& settings) {
    ReportTest(settings);
    Outside().analytics->LogEvent(Concat("Quill_SDK_version_", QuillSDK::Version));
    Log("Quill SDK version: ", QuillSDK::Version);
    if (const auto campaign = Outside().attribution->InstallCampaign()) {
        // No campaign sends no event, an empty one gives "attribution_organic", and "spring" would
        // give "attribution_spring".
        Outside().analytics->LogEvent("attribution_" + (campaign->empty() ? "organic" : *campaign));
    }
}

}  // namespace vf::Quillo
