#pragma once

#include <filesystem>
#include <mutex>
#include <optional>

#include "services/outside/remote_config_service.h"

namespace vf {
class World;
}

namespace vf::Quillo {

/// The values of a JSON object; one that is not a text keeps its JSON form. Nothing when it is anything else.
std::optional<RemoteValues> ParseRemoteValues(std::string_view json);

/// Fetches remote_config.json from the player's data folder or, when there is none, the game's own copy.
class LocalRemoteConfig : public RemoteConfigService {
public:
    explicit LocalRemoteConfig(World& world);

    void CheckDependencies(std::function<void(DependencyStatus)> onAnswer) override;
    void SetDefaults(RemoteValues defaults, std::function<void()> onStored) override;
    /// Always reads the file anew.
    void Fetch(double cacheAge, std::function<void(const FetchResult&)> onDone) override;
    void Activate(std::function<void()> onDone) override;
    RemoteValues AllValues() const override;
    std::string LastFetchTime() const override { return lastFetchTime_; }

private:
    FetchResult FetchNow();
    FetchResult ReadFile();

    std::filesystem::path playersFile_;
    std::filesystem::path shippedFile_;
    RemoteValues fetched_;
    std::string lastFetchTime_;

    mutable std::mutex mutex_;  ///< Guards the three members below, which the worker reaches.
    RemoteValues defaults_;
    RemoteValues active_;
    std::function<void()> onDefaultsStored_;
};

}  // namespace vf::Quillo
