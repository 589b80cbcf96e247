/*
 * Copies the ads manager's banner height to `rt` on every frame step, so changes need no event.
 */
#include "services/adverts/banner_size_updater.h"

#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "services/adverts/ads_manager.h"

namespace vf {

VF_DESCRIBE(BannerSizeUpdater) { VF_FIELDS(rt); }

void BannerSizeUpdater::FrameStep() { rt->Height(AdsManager::BannerHeight()); }

}  // namespace vf
