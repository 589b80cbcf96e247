#pragma once

#include "harness/headless_game.h"

namespace vf {

class AddItemBoosterUnit;
class ChoiseOfDesire;
class Currency;
class CurrencyExchanger;
class TrainingPlayer;

/// A training level with every kind of place and no enemy: for showing or testing those places.
class TrainingYard {
public:
    /// Takes a game that has just started straight to the training scene, as a player who is past its guided visit.
    /// `overrides` are entries of the level's `children`, such as "Shrine: {BuyInteractiveAreaItem: {price: 5}}".
    explicit TrainingYard(HeadlessGame& game, std::string overrides = "")
        : game_(game), overrides_(std::move(overrides)) {
        Open();
    }

    /// Quits, starts again and opens the training scene.
    void Restart();
    /// Steers straight at the booster pickup until its offer opens, and leaves that unanswered.
    void WalkIntoOffer();

    /// A node of the level, such as "Shrine/Pad".
    static Node& Place(std::string_view path);
    static ChoiseOfDesire& Shrine();
    static CurrencyExchanger& Exchanger();
    /// Offers the damage booster.
    static AddItemBoosterUnit& BoosterPickup();
    static TrainingPlayer& Player();
    static Currency& Shards();
    static Currency& Gems();
    static Currency& Cash();

private:
    void Open();

    HeadlessGame& game_;
    std::string overrides_;
};

}  // namespace vf
