/*
 * Acts as a remote config service that reads a JSON file. Values pass through stages: ReadFile
 * puts them in fetched_, Activate copies them to active_, and AllValues lays those over defaults_.
 * CheckDependencies runs its callback on a worker thread, which may call SetDefaults and
 * AllValues, so a mutex guards what they touch. The other answers arrive through PendingAnswers.
 */
#include "services/providers/local_remote_config.h"

#include <thread>

#include "engine/scene/world.h"
#include "engine/system/calendar.h"
#include "engine/system/files.h"
#include "engine/system/json.h"
#include "services/providers/local_provider_settings.h"
#include "services/providers/pending_answers.h"

namespace vf::Quillo {
namespace {

constexpr const char* kFileName = "remote_config.json";
constexpr double kThrottleSeconds = 3600;
const FetchResult kFailedFetch{FetchResult::Ending::Faulted, FetchResult::Status::Error};

}  // namespace

std::optional<RemoteValues> ParseRemoteValues(std::string_view json) {
    const std::optional<Json> document = Json::Parse(json);
    if (!document || !document->AsObject()) return std::nullopt;
    RemoteValues values;
    for (const auto& [key, value] : *document->AsObject()) {
        // A text is stored without its quotes, other values as JSON: {"a": "x", "b": 3, "c": null}
        // gives x for a and 3 for b. The null is left out, so a default for c still applies in
        // AllValues.
        if (!value.IsNull()) values[key] = RemoteValue::Of(value.AsString().value_or(value.Dump()));
    }
    return values;
}

LocalRemoteConfig::LocalRemoteConfig(World& world)
    : playersFile_(std::filesystem::path(world.GetSurroundings().dataFolder) / kFileName),
      shippedFile_(std::filesystem::path(world.GetSurroundings().assetFolder) / kFileName) {}

void LocalRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> onAnswer) {
    // Looked up on the calling thread; the worker is handed just the resulting status. The thread
    // sits in a shared_ptr because std::function takes only copyable callables.
    const bool isAvailable = LocalProviderSettings::Get().fetchFault != FetchFault::Unavailable;
    const auto status = isAvailable ? DependencyStatus::Available : DependencyStatus::Unavailable;
    // The main thread goes on at a set time of the world's clock, not when the worker happens to finish, so that a
    // seeded run repeats exactly. A world that ends sooner drops the answer, which joins the worker too.
    PendingAnswers::Send([this, worker = std::make_shared<std::jthread>(std::move(onAnswer), status)] {
        // After the join the worker is done with SetDefaults, so the callback can be taken without
        // the mutex. Taking it out keeps it from running twice, and if no defaults were set there
        // is nothing to call.
        worker->join();
        if (const auto onStored = std::exchange(onDefaultsStored_, nullptr)) onStored();
    });
}

void LocalRemoteConfig::SetDefaults(RemoteValues defaults, std::function<void()> onStored) {
    const std::scoped_lock lock(mutex_);
    defaults_ = std::move(defaults);
    onDefaultsStored_ = std::move(onStored);
}

void LocalRemoteConfig::Fetch(double, std::function<void(const FetchResult&)> onDone) {
    // The fault is looked up and the file read when the answer is due, not when Fetch is called.
    PendingAnswers::Send([this, onDone = std::move(onDone)] { onDone(FetchNow()); });
}

void LocalRemoteConfig::Activate(std::function<void()> onDone) {
    const std::scoped_lock lock(mutex_);
    active_ = fetched_;
    PendingAnswers::Send(std::move(onDone));
}

RemoteValues LocalRemoteConfig::AllValues() const {
    const std::scoped_lock lock(mutex_);
    RemoteValues values = active_;
    // Keys already present are not overwritten: an active a of 5 with defaults of 1 for a and 2
    // for b gives 5 and 2.
    values.insert(defaults_.begin(), defaults_.end());
    return values;
}

FetchResult LocalRemoteConfig::FetchNow() {
    using enum FetchResult::Ending;
    switch (LocalProviderSettings::Get().fetchFault) {
        case FetchFault::None:
            return ReadFile();
        case FetchFault::Canceled:
            return {Canceled, FetchResult::Status::Error};
        case FetchFault::Pending:
            return {Finished, FetchResult::Status::Pending};
        case FetchFault::Throttled:
            // A fetch at 10:00 reports that it is throttled until 11:00.
            return {Faulted, FetchResult::Status::Throttled, FormatCalendar(Time::Calendar() + kThrottleSeconds)};
        // Takes Error, and also Unavailable if that is switched on after the dependencies were
        // checked.
        default:
            return kFailedFetch;
    }
}

FetchResult LocalRemoteConfig::ReadFile() {
    std::error_code ignored;
    // With an error code, exists answers false instead of throwing, so a path that cannot be
    // examined leads to the shipped copy.
    const std::filesystem::path& file = std::filesystem::exists(playersFile_, ignored) ? playersFile_ : shippedFile_;
    std::optional<RemoteValues> values = ParseRemoteValues(ReadWholeFile(file).value_or(""));
    if (!values) {
        LogError(file.string(), " does not hold a JSON object; the default values stay in force");
        return kFailedFetch;
    }
    // A file that fails to parse never gets here, so the values and time of the last good fetch
    // remain.
    fetched_ = std::move(*values);
    lastFetchTime_ = FormatCalendar(Time::Calendar());
    return {};
}

}  // namespace vf::Quillo
