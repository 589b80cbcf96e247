#pragma once

#include "engine/scene/component.h"

namespace vf::Quillo {

/// Fills RemoteConfigValues: with the defaults when the services start, and with the remote values once they
/// have been fetched. It also signs up for push messages and reports the player's A/B-test group.
class RemoteConfigManager : public Component {
    VF_TYPE(RemoteConfigManager, Component)
public:
    /// Fires at most once in a run, when the remote values are in the store. Whoever subscribes later is not called.
    static Event<>& OnRemoteConfigValuesReceived();
    /// The defaults have been handed to the service.
    static bool IsInitialized();

private:
    void Started() override;
    Routine ReportTestGroup();
};

}  // namespace vf::Quillo
