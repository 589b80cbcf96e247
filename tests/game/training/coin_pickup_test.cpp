/*
 * Follows a dropped coin from its fall to the credit in the wallet and back into the pool. Coins
 * are collected either by moving the fighter close or by calling GetCoin, and the wallet total
 * shows whether each was credited once. Reuse matters throughout: the same object must come back
 * without the scale, handlers or state of its last use.
 */
#include "engine/canvas/ui_rect.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/pool.h"
#include "game/training/pickups/currency_3d_unit.h"
#include "game/training/yard_test.h"

namespace vf {
namespace {

class CoinPickup : public YardTest {
protected:
    void SetUp() override { Open(); }

    static Currency3DUnit& Drop(Vec3 position, int amount) {
        return TrainingGameLogic::ins->DropShards(TrainingGameLogic::ins->currency3DUnit, position, amount);
    }
};

TEST_F(CoinPickup, LiesOnTheGroundUntilTheFighterComesNearEveryTimeItIsUsed) {
    const Currency3DUnit* first = nullptr;
    for (int use = 1; use <= 3; ++use) {
        // The previous pass left the fighter at z 1.5, where the new coin at z 3 would be
        // collected before it could be seen lying.
        StepAside();
        const Currency3DUnit& coin = Drop({0, 2, 3}, 4);
        if (!first) first = &coin;
        ASSERT_EQ(&coin, first);
        game.Run(2);
        EXPECT_NEAR(coin.node().Position().y, 0.4f, 0.15f);
        EXPECT_EQ(coin.currency3dParent->ChildCount(), 1);
        // Nothing is credited for lying there: the passes read 0, 4 and 8 here, and 4, 8 and 12
        // after the approach.
        EXPECT_EQ(Yard::Shards().Value(), 4 * (use - 1));

        Yard::Player().SetPosition({0, 0, 1.5f});
        game.Run(1);
        EXPECT_EQ(Yard::Shards().Value(), 4 * use);
    }
}

TEST_F(CoinPickup, FliesToTheWalletShrinkingAndComesBackFromThePoolAsNew) {
    Currency3DUnit& coin = Drop({0, 1, 3}, 4);
    coin.isAddToUI = true;
    std::vector<double> credited;
    coin.OnGetCoinHandler.Add([&](double amount) {
        credited.push_back(amount);
        const Vec2 onScreen = coin.camera()->WorldToScreenPoint(coin.node().Position());
        EXPECT_LT(Distance(onScreen, Vec2(Yard::Shards().pos2->Position())), 2);
        EXPECT_FLOAT_EQ(coin.node().LocalScale().x, 0.5f);
    });
    coin.GetCoin();
    // The second call comes while the coin is already on its way and must not credit it again.
    coin.GetCoin();
    game.Run(1);

    ASSERT_EQ(&Drop({0, 1, 3}, 1), &coin);
    EXPECT_EQ(coin.node().LocalScale(), Vec3(1));
    coin.GetCoin();
    game.Run(1);
    // The handler was added for the first use. The second use brings the wallet from 4 to 5 but
    // adds no entry here.
    EXPECT_EQ(credited, std::vector<double>{4});
    EXPECT_EQ(Yard::Shards().Value(), 5);
}

TEST_F(CoinPickup, OfNoCurrencyOnlyReportsItsAmount) {
    Currency3DUnit& coin = *Pool::Spawn(TrainingGameLogic::ins->currency3DUnit);
    EXPECT_FALSE(coin.node().IsActive());
    double reported = 0;
    coin.Initialize({0, 1, 3}, 7, nullptr, nullptr, nullptr, 1, [&](double amount) { reported = amount; });
    coin.GetCoin();

    EXPECT_EQ(reported, 7);
    EXPECT_FALSE(coin.node().IsActive());
    EXPECT_EQ(Yard::Shards().Value(), 0);
}

}  // namespace
}  // namespace vf
