/*
 * Compares the banner's state with the last one applied and rewrites the bottom offset on a
 * difference.
 */
#include "core/studio/banner_offset.h"

#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "services/adverts/ads_manager.h"

namespace vf::Vantor {

VF_DESCRIBE(BannerOffset) { VF_FIELDS(rt, isUpdate); }

float BannerOffset::Offset() const { return AdsManager::BannerHeight(); }

void BannerOffset::FrameStep() {
    // currentStatus starts false, so without isUpdate the rectangle keeps its own offset until a
    // banner first appears.
    if (!isUpdate && currentStatus == AdsManager::IsBannerActive()) return;
    currentStatus = AdsManager::IsBannerActive();
    rt->OffsetMin({rt->OffsetMin().x, currentStatus ? Offset() : 0});
}

}  // namespace vf::Vantor
