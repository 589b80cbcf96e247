/*
 * Answers the two buttons without ever starting a video: a tap for one only raises the alarm,
 * while a plain tap goes through Claim, which hides the buttons, closes the panel and calls
 * GetCurrency.
 */
#include "ui/rewards/multiplier_money.h"

#include "engine/data/describe.h"
#include "engine/system/haptics.h"
#include "services/adverts/alarm_ui_manager.h"

namespace vf {

VF_DESCRIBE(MultiplierMoney) {
    VF_FIELDS(StringValue);
    VF_OPERATIONS(ClickButton);
    // Two overloads share this name, so the argument type picks which one is meant.
    type.Operation<void>("ClickButtonEvent", &Self::ClickButtonEvent);
    type.Operation<bool>("ClickButtonEvent", &Self::ClickButtonEvent);
}

void MultiplierMoney::ClickButton(bool isRv) {
    Log("ClickButton  ", isRv);
    if (isRv) {
        Haptics::Play(HapticPreset::Failure);
        AlarmUIManager::ActiveNoInternetAlarm();
    } else {
        Haptics::Play(HapticPreset::Light);
        Claim(false);
    }
}

void MultiplierMoney::ClickButtonEvent(bool isWatched) {
    if (isWatched) {
        Claim(true);
    } else {
        OfferVideoAgain();
    }
}

void MultiplierMoney::Claim(bool isRv) {
    HideButtons();
    Deactive();
    GetCurrency(isRv);
}

}  // namespace vf
