#pragma once

#include "engine/system/json.h"
#include "services/adverts/ads_manager.h"
#include "services/providers/local_provider_settings.h"
#include "services/quill_sdk_settings.h"
#include "support/test_world.h"

namespace vf {

/// The lines of events.jsonl in a data folder.
std::vector<Json> ReadJournal(const std::string& dataFolder);

/// Each line in short: its event, then its status or condition, if it has one, after a colon.
std::vector<std::string> JournalEvents(const std::string& dataFolder);

/// A test world with the services and a scene's advert policy, but no game around them.
/// Change the settings first, then Start.
class ServicesWorld : public TestWorld {
public:
    using TestWorld::TestWorld;

    static Quillo::QuillSDKSettings& Settings() { return Quillo::QuillSDKSettings::Load(); }
    static Quillo::LocalProviderSettings& Providers() { return Quillo::LocalProviderSettings::Get(); }
    static AdsManager& Ads() { return *AdsManager::ins; }

    /// Runs until the remote values and the first adverts would have arrived.
    void Start();
    /// Gives the player's data folder its own remote values.
    void Publish(const std::string& json) const;
    /// The events since the last call, in short.
    std::vector<std::string> TakeEvents();

private:
    size_t eventsTaken_ = 0;
};

}  // namespace vf
