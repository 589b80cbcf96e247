#pragma once

#include "services/outside/remote_config_service.h"

// Which remote key belongs to which setting and to which field of the store.

namespace vf::Quillo {

class QuillSDKSettings;

/// Fills the store with the defaults of the settings.
void StoreDefaults(const QuillSDKSettings& settings);

/// The defaults to register with the service: only those of keys that it already knows. Safe on any thread.
RemoteValues DefaultsToRegister(const QuillSDKSettings& settings, const RemoteValues& known);

/// Copies the fetched values that the settings list into the store, and logs them.
void StoreFetched(const QuillSDKSettings& settings, const RemoteValues& fetched);

}  // namespace vf::Quillo
