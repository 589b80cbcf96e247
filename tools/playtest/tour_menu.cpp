/*
 * Taps through the menu, the settings, the shop and the debug tools, taking a picture after each
 * step worth seeing. The taps form one path through the screens: each button must be on show when
 * its turn comes, so moving or dropping a step can strand the ones after it.
 */
#include "core/shop/shop_parameter_data.h"
#include "core/wallet/currency.h"
#include "engine/scene/asset_store.h"
#include "game/main/ui_manager.h"
#include "playtest/tour.h"

namespace vf::playtest {
namespace {

// `seconds` decides which part of an animation is caught: a short wait shows it under way, the
// default of 1 shows it later on.
void TapAndShoot(HeadlessGame& game, std::string_view button, const std::string& name, float seconds = 1) {
    game.Tap(button);
    game.Run(seconds);
    game.Shot(name);
}

}  // namespace

void TourMenu(Stop& stop) {
    HeadlessGame& game = stop.game;
    stop.campaign.SkipToLevel(4);
    game.Shot("menu_penniless");
    UIManager::ins->money->Value(5000);
    TapAndShoot(game, "Power/Upgrade", "power_up", 0.4f);
    // Ten more upgrades, for levels 2 to 11, on top of the one just photographed.
    for (int level = 2; level < 12; ++level) game.Tap("Power/Upgrade");
    game.Run(3);
    game.Shot("menu_strong");

    TapAndShoot(game, "Settings", "settings");
    TapAndShoot(game, "Haptics", "settings_switched_off");
    game.Tap("CloseSettings");

    // The tallest skin, for the top of the shop.
    auto& corsair = game.world().Assets().Require<ShopParameterData>("shop/skins/corsair");
    // Marked as bought and saved before the shop is opened, so that the skin can be selected
    // there.
    corsair.IsBuy = true;
    corsair.SetSave();
    TapAndShoot(game, "SideButtons/Skins", "shop");
    // At the top of its jump.
    TapAndShoot(game, "SkinCorsair", "shop_tall_skin", 0.1f);
    TapAndShoot(game, "SkinFrost", "shop_selected");
    TapAndShoot(game, "UnlockRandom", "shop_lottery");
    game.Run(4);
    game.Shot("shop_unlocked");
    TapAndShoot(game, "GroupLegends", "shop_legends");
    TapAndShoot(game, "MovesTab", "moves");
    TapAndShoot(game, "FightTab", "menu_new_skin");
}

void TourDebugTools(Stop& stop) {
    HeadlessGame& game = stop.game;
    stop.campaign.SkipToLevel(4);
    game.Shot("debug_menu");
    TapAndShoot(game, "Tools/Debug", "debug_panel");
    game.Tap("AddMoney");

    TapAndShoot(game, "OpenUpgrades", "debug_upgrade_stats");
    TapAndShoot(game, "ItemsTab", "debug_upgrade_items");
    game.Tap("CloseWindow");

    // The gallery is opened once for the three displays that follow, and closed after the last of
    // them.
    game.Tap("OpenGallery");
    TapAndShoot(game, "Fraction", "debug_displays");
    TapAndShoot(game, "OpenTimedOffer", "debug_timed_offer");
    game.Tap("TimedOffer/Close");
    TapAndShoot(game, "OpenTwoChoices", "debug_two_choices");
    game.Tap("First");
    game.Tap("CloseWindow");

    TapAndShoot(game, "OpenConsent", "debug_consent");
}

}  // namespace vf::playtest
