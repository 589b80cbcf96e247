#include "services/adverts/banner_spot.h"

#include "engine/data/describe.h"
#include "services/adverts/ads_manager.h"
#include "services/adverts/advertisement_manager.h"

namespace vf {

VF_DESCRIBE(BannerSpot) {}

void BannerSpot::SwitchedOn() {
    if (AdsManager::ins && AdsManager::ins->IsActive()) AdsManager::ins->ShowBanner();
}

void BannerSpot::SwitchedOff() {
    // When the scene ends its policy may go first, but the banner would outlive both.
    if (AdsManager::ins) {
        AdsManager::ins->HideBanner();
    } else {
        Quillo::AdvertisementManager::HideBanner();
    }
}

}  // namespace vf
