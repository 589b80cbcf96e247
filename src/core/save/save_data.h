#pragma once

#include <string>
#include <vector>

#include "engine/data/declare.h"

namespace vf {

/// A moment on the player's local clock.
struct TimeDataPair {
    static TimeDataPair Now();

    bool operator==(const TimeDataPair&) const = default;

    int day = 0;        ///< Day of the month, 1 to 31.
    double time = 0.0;  ///< Seconds since the start of year 1.
};

/// One stored number: a wallet, a counter, a flag or a stat's level.
struct SaveParameterData {
    bool operator==(const SaveParameterData&) const = default;

    std::string id;
    double value = 0.0;

    VF_RECORD(id, value)
};

/// False, with an error in the log, for a number that is not finite: JSON could not hold it.
bool CheckStorable(const SaveParameterData& entry);

/// The stored state of one shop item.
struct SaveShopParameterData {
    bool operator==(const SaveShopParameterData&) const = default;

    std::string id;
    int progress = 0;
    bool isBuy = false;
    int viewAds = 0;  ///< Rewarded videos watched for the item.
    bool isSelect = false;
};

inline bool CheckStorable(const SaveShopParameterData&) { return true; }

/// Everything that the save file holds, in the order of its keys.
struct SaveData {
    bool operator==(const SaveData&) const = default;

    std::string nameSave;  ///< Version of the game that last wrote the file.
    int level = 0;         ///< Level number of the main mode, from 1.
    int levelId = 0;
    bool isHaptic = false;
    bool isSound = false;
    bool isRateUs = false;  ///< The player gave a high rating.
    int countShowRateUs = 0;
    TimeDataPair prevTimeGame;     ///< The last write of the previous run.
    TimeDataPair currentTimeGame;  ///< The latest write.
    bool isShowWelcomeBack = false;
    std::vector<SaveParameterData> parameters;
    std::vector<SaveShopParameterData> parametersShop;

    VF_RECORD(nameSave, level, levelId, isHaptic, isSound, isRateUs, countShowRateUs, isShowWelcomeBack)
};

}  // namespace vf
