#pragma once

#include "core/sound/sound_ui_pattern.h"
#include "engine/system/haptics.h"

namespace vf {

/// How every menu button answers a press before it acts.
inline void ClickFeedback(HapticPreset pulse = HapticPreset::Light) {
    SoundUIPattern::Click();
    Haptics::Play(pulse);
}

/// How an action answers once it is paid for.
inline void PurchaseFeedback() {
    SoundUIPattern::Complete();
    Haptics::Play(HapticPreset::Medium);
}

}  // namespace vf
