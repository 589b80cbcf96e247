#pragma once

#include <string>
#include <vector>

namespace vf::Quillo {

/// What became of the rewarded videos of one placement.
struct RewardedVideoData {
    std::string rewardedVideoName;
    int rewardedVideoCalled = 0;
    int rewardedVideoShow = 0;
    int rewardedVideoComplete = 0;  ///< Rewards granted.
};

/// The adverts since the last level start.
struct AdsLevelInfoModel {
    int interstitialCalled = 0;
    int interstitialsShow = 0;
    int interstitialsComplete = 0;
    std::vector<RewardedVideoData> rewardedVideoData;  ///< In order of first request.
};

}  // namespace vf::Quillo
