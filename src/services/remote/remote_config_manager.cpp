/*
 * Brings remote values into the game's store through a chain of callbacks. Started stores the
 * defaults and, if AnalyticsService is on, begins the world's RemoteFetch. That checks the
 * dependencies, registers the defaults, fetches, activates and copies the values in, each step
 * starting from the callback of the one before. A step that fails ends the chain and leaves the
 * stored defaults alone. Once the values are in, the event fires and the manager starts its A/B
 * report.
 */
#include "services/remote/remote_config_manager.h"

#include <atomic>

#include "engine/data/describe.h"
#include "engine/scene/world.h"
#include "services/outside_services.h"
#include "services/quill_sdk_settings.h"
#include "services/remote/remote_keys.h"
#include "services/remote/test_report.h"

namespace vf::Quillo {
namespace {

constexpr float kTestReportDelay = 6;

/// The run's one fetch, step by step. It belongs to the world, which outlives the service's worker thread.
class RemoteFetch {
public:
    Event<> onReceived;
    // Atomic because the worker thread sets it while the game may be reading it.
    std::atomic<bool> isInitialized = false;

    void Begin(const QuillSDKSettings& settings, RemoteConfigService& service) {
        // Both pointers must be set before CheckDependencies, whose callback may run on another
        // thread straight away.
        settings_ = &settings;
        service_ = &service;
        service.CheckDependencies([this](DependencyStatus status) { RegisterDefaults(status); });
    }

private:
    /// Runs on a worker thread: it may read the settings and talk to the service, and nothing else.
    void RegisterDefaults(DependencyStatus status) {
        if (status != DependencyStatus::Available) {
            return LogError("Could not resolve the remote config dependencies: ", status);
        }
        // AllValues has returned its copy, and let go of the service's lock, before SetDefaults
        // takes that lock. The fetch waits until the service reports the defaults as stored.
        service_->SetDefaults(DefaultsToRegister(*settings_, service_->AllValues()), [this] { Fetch(); });
        isInitialized = true;
    }

    void Fetch() {
        Log("Fetching data...");
        service_->Fetch(0, [this](const FetchResult& result) { FetchComplete(result); });
    }

    void FetchComplete(const FetchResult& result) {
        switch (result.ending) {
            case FetchResult::Ending::Canceled:
                Log("Fetch canceled.");
                break;
            case FetchResult::Ending::Faulted:
                Log("Fetch encountered an error.");
                break;
            case FetchResult::Ending::Finished:
                Log("Fetch completed successfully!");
                break;
        }
        // The ending only picks a log line; the status decides whether the chain goes on. A result
        // of Finished with Pending, for example, activates nothing.
        switch (result.status) {
            case FetchResult::Status::Success:
                service_->Activate([this] { CopyIn(); });
                break;
            case FetchResult::Status::Throttled:
                Log("Fetch throttled until ", result.throttledUntil);
                break;
            case FetchResult::Status::Error:
                Log("Fetch failed for unknown reason");
                break;
            case FetchResult::Status::Pending:
                Log("Latest Fetch call still pending.");
                break;
        }
    }

    void CopyIn() {
        Log("Remote data loaded and ready (last fetch time ", service_->LastFetchTime(), ").");
        // Stored before the event, so that listeners already read the new values. They are dropped
        // afterwards and not called a second time.
        StoreFetched(*settings_, service_->AllValues());
        onReceived.Invoke();
        onReceived.RemoveAll();
    }

    const QuillSDKSettings* settings_ = nullptr;
    RemoteConfigService* service_ = nullptr;
};

RemoteFetch& CurrentFetch() { return World::Current().Get<RemoteFetch>(); }

void SignUpForMessages(MessagingService& messaging) {
    // Listening comes before subscribing, because LocalMessaging answers a subscription only when
    // a message listener is set.
    messaging.Listen([](const std::string&) { Log("Token received: "); },
                     [](const std::string& message) { Log("Notification received: ", message); });
    messaging.Subscribe("Quillo");
}

}  // namespace

VF_DESCRIBE(RemoteConfigManager) {}

Event<>& RemoteConfigManager::OnRemoteConfigValuesReceived() { return CurrentFetch().onReceived; }

bool RemoteConfigManager::IsInitialized() { return CurrentFetch().isInitialized; }

void RemoteConfigManager::Started() {
    const QuillSDKSettings& settings = QuillSDKSettings::Load();
    // Done before anything else, so the store has values while the fetch is under way, and also
    // when none begins.
    StoreDefaults(settings);
    Log("Initialize Default Config Values");
    if (settings.AnalyticsService) {
        CurrentFetch().Begin(settings, *Outside().remoteConfig);
    } else {
        SetEnabled(false);
    }
    if (settings.isCloudMesasgingEnabled) SignUpForMessages(*Outside().messaging);
    // Subscribing after Begin is early enough with LocalRemoteConfig, whose fetch starts from a
    // queued answer and not inside Begin.
    OnRemoteConfigValuesReceived().Add(this, [this] { StartRoutine(ReportTestGroup()); });
}

Routine RemoteConfigManager::ReportTestGroup() {
    const QuillSDKSettings& settings = QuillSDKSettings::Load();
    // Checked before the wait, so without a token the routine ends at once. Otherwise the report
    // goes out 6 seconds after the values arrived.
    if (settings.attributionTestEventToken.empty()) co_return;
    co_await Seconds{kTestReportDelay};
    SendTestReport(settings);
}

}  // namespace vf::Quillo
