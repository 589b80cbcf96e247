#include "services/providers/local_provider_settings.h"

#include "engine/data/describe.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"
#include "services/providers/advert_card.h"

namespace vf::Quillo {

VF_DESCRIBE(LocalProviderSettings) {
    VF_FIELDS(adFault, fetchFault, bidsFail, socialFails, answerSeconds, loadSeconds, revenue, campaign, card, banner);
}

LocalProviderSettings& LocalProviderSettings::Get() {
    return World::Current().Assets().Require<LocalProviderSettings>("settings/local_providers");
}

}  // namespace vf::Quillo
