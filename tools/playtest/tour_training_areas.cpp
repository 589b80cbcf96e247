/*
 * Walks the hero round the training yard and photographs the coins, the exchanger, the shrine and
 * the booster. The four parts share one level and one purse and run in a fixed order, each
 * starting where the last left the hero.
 */
#include "core/wallet/currency.h"
#include "game/training/areas/currency_exchanger.h"
#include "game/training/training_game_logic.h"
#include "harness/training_pilot.h"
#include "harness/training_yard.h"
#include "playtest/tour.h"

namespace vf::playtest {
namespace {

void ShotAfter(HeadlessGame& game, float seconds, const std::string& name) {
    game.Run(seconds);
    game.Shot(Concat("areas_", name));
}

Vec3 Spot(std::string_view place) { return TrainingYard::Place(place).Position(); }

void ShowCoins(HeadlessGame& game, TrainingPilot& pilot) {
    // The pack is dropped first, at z 1, and the hero leaves for the recovery pad. Coming back to
    // the origin brings him within 1 unit of it, and the short wait catches the coins.
    TrainingGameLogic::ins->CreateCoinPack({0, 0, 1});
    pilot.WalkTo(Spot("Recovery"));
    ShotAfter(game, 0.2f, "pads");
    pilot.WalkTo({0, 0, 0});
    ShotAfter(game, 0.05f, "coins");
}

void ShowExchanger(HeadlessGame& game, TrainingPilot& pilot) {
    pilot.WalkTo(Spot("Exchanger/Pad"));
    ShotAfter(game, 0.5f, "exchanger_paying");
    // The gems come out some time after payment, so the output is awaited rather than timed.
    game.Await("the gems", [] { return TrainingYard::Exchanger().currentOutCU != nullptr; });
    ShotAfter(game, 1, "exchanger_output");
    pilot.WalkTo(Spot("Exchanger/Tray"));
}

void ShowShrine(HeadlessGame& game, TrainingPilot& pilot) {
    pilot.WalkTo(Spot("Shrine/Pad"));
    ShotAfter(game, 0.7f, "shrine_paying");
    game.Await("the choice", [&] { return game.FindTappable("two_choices/First"); });
    ShotAfter(game, 0.6f, "shrine_choice");
    game.Tap("two_choices/First");
    ShotAfter(game, 0.9f, "shrine_cash");
    game.Run(2);

    // Steps off the pad and on again to be offered a second choice, this time for the other
    // option.
    pilot.WalkTo({0, 0, 3});
    pilot.WalkTo(Spot("Shrine/Pad"));
    game.Tap("two_choices/Second");
    ShotAfter(game, 1.5f, "shrine_power");
    game.Run(3);
}

void ShowBooster(HeadlessGame& game, TrainingYard& yard) {
    yard.WalkIntoOffer();
    ShotAfter(game, 0.8f, "booster_offer");
    game.Tap("timed_offer/Accept");
    ShotAfter(game, 25, "booster_running");
}

}  // namespace

void TourTrainingAreas(Stop& stop) {
    TrainingYard yard(stop.game);
    TrainingPilot pilot(stop.game);
    pilot.StartLevel();
    // Filled before the visits, so that there are shards to pay with.
    TrainingYard::Shards().SetValue(60);
    ShowCoins(stop.game, pilot);
    ShowExchanger(stop.game, pilot);
    ShowShrine(stop.game, pilot);
    ShowBooster(stop.game, yard);
}

}  // namespace vf::playtest
