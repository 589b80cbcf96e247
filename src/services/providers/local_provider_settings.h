#pragma once

#include <string>

#include "engine/data/asset.h"

namespace vf {
class Node;
}

namespace vf::Quillo {

class AdvertCard;

enum class AdFault { None, NoFill, LoadError, DisplayFailure, RewardAfterClose };
VF_ENUM(AdFault, None, NoFill, LoadError, DisplayFailure, RewardAfterClose)

enum class FetchFault { None, Unavailable, Canceled, Error, Throttled, Pending };
VF_ENUM(FetchFault, None, Unavailable, Canceled, Error, Throttled, Pending)

/// How the stand-ins for the outside services behave. They look a fault up each time it could strike, so a test can
/// switch one on and off while the game runs.
class LocalProviderSettings : public Asset {
    VF_TYPE(LocalProviderSettings, Asset)
public:
    AdFault adFault = AdFault::None;
    FetchFault fetchFault = FetchFault::None;
    bool bidsFail = false;
    bool socialFails = false;

    float answerSeconds = 0.1f;  ///< Real seconds that any request takes.
    float loadSeconds = 1;       ///< Real seconds to load an advert.
    double revenue = 0;          ///< US dollars that an impression pretends to earn.
    std::string campaign;        ///< What the install is attributed to; empty is organic.
    Ref<AdvertCard> card;
    Ref<Node> banner;

    static LocalProviderSettings& Get();
};

}  // namespace vf::Quillo
