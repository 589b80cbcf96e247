/*
 * Shows one of three screens by comparing each with the requested one, and plays haptic pulses
 * chosen by name.
 */
#include "game/scene/scene_ui_manager.h"

#include <algorithm>

#include "engine/data/describe.h"
#include "engine/render/texture.h"
#include "engine/system/haptics.h"
#include "ui/hud/character_parameter_ui.h"
#include "ui/screens/end_level_header.h"
#include "ui/screens/header_panel.h"
#include "ui/screens/transition_ui.h"

namespace vf {

VF_DESCRIBE(SceneUIManager) {
    VF_FIELDS(adsIcon, enemyIcon, levelPanel, endLevelPanel, transition, playerParameterUI);
    VF_FIELDS(mainMenuGo, gameGo, endGameGo, onEndAction, lockActionGo);
    VF_OPERATIONS(Haptic);
}

void SceneUIManager::SwitchTo(Screen screen) const {
    mainMenuGo->SetActive(screen == Screen::Menu);
    gameGo->SetActive(screen == Screen::Fight);
    endGameGo->SetActive(screen == Screen::End);
    // The header panel is shared by the menu and the fight, so it is switched off just for the end
    // screen.
    levelPanel->ActivePanel(screen != Screen::End);
}

void SceneUIManager::Haptic(const std::string& name) {
    // Names must match an enum entry exactly; an empty or misspelt one gives the light pulse
    // instead of failing.
    const auto presets = EnumEntries(HapticPreset{});
    const auto named = std::ranges::find_if(presets, [&](const EnumEntry& entry) { return entry.name == name; });
    Haptics::Play(named != presets.end() ? static_cast<HapticPreset>(named->value) : HapticPreset::Light);
}

}  // namespace vf
