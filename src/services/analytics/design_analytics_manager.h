#pragma once

#include "engine/scene/component.h"

namespace vf::Quillo {

/// Marks the object through which the game-analytics service lives in the scene.
class DesignAnalyticsAgent : public Component {
    VF_TYPE(DesignAnalyticsAgent, Component)
public:
    static constexpr const char* kStandardName = "DesignAnalytics";
};

/// Brings up the game-analytics service when the services start.
class DesignAnalyticsManager : public Component {
    VF_TYPE(DesignAnalyticsManager, Component)
private:
    void Started() override;
};

}  // namespace vf::Quillo
