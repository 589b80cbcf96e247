/*
 * Makes sure the scene holds an agent under the standard name before it initializes the design
 * analytics service. An agent already present is renamed, so no second one is created; otherwise a
 * new node is made for it.
 */
#include "services/analytics/design_analytics_manager.h"

#include "engine/data/describe.h"
#include "engine/scene/world.h"
#include "services/outside_services.h"
#include "services/quill_sdk_settings.h"

namespace vf::Quillo {

VF_DESCRIBE(DesignAnalyticsAgent) {}

VF_DESCRIBE(DesignAnalyticsManager) {}

void DesignAnalyticsManager::Started() {
    if (!QuillSDKSettings::Load().DesignAnalyticsService) return SetEnabled(false);
    if (const auto* agent = world().FindFirst<DesignAnalyticsAgent>()) {
        agent->node().Name(DesignAnalyticsAgent::kStandardName);
    } else {
        world().CreateNode(DesignAnalyticsAgent::kStandardName, &node()).Add<DesignAnalyticsAgent>();
    }
    Outside().designAnalytics->Initialize();
}

}  // namespace vf::Quillo
