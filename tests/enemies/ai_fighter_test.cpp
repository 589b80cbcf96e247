#include "combat/fighters/player.h"
#include "combat/health/mob_parameter.h"
#include "enemies/fighters/bot.h"
#include "enemies/fighters/bot_old.h"
#include "game/main/game_logic.h"
#include "harness/campaign.h"
#include "harness/staged_level.h"
#include "support/test_world.h"

namespace vf {
namespace {

using AIState = PresetFighter::AIState;

/// The real main scene, on the menu, with one enemy up and to the right of the player.
struct Encounter {
    explicit Encounter(const std::string& enemy, const std::string& overrides = "", Vec2 position = {4, 3})
        : game(WithOnlyLevel(LevelAgainst("templates/enemies/" + enemy, position, overrides))), campaign(game, 1) {
        campaign.SkipToLevel(1);
        rival = game.world().FindFirst<EnemyFighter>();
        preset = dynamic_cast<PresetFighter*>(rival.get());
        if (preset) preset->isDebug = true;
    }

    static Player& player() { return *GameLogic::ins->gamePlayer; }

    bool RunUntilLogged(std::string_view line, float seconds = 30) {
        return game.RunUntil([&, before = game.Logged(line)] { return game.Logged(line) > before; }, seconds);
    }

    HeadlessGame game;
    Campaign campaign;
    Ref<EnemyFighter> rival;
    Ref<PresetFighter> preset;
};

TEST(AiFighter, PatrolsNearHomeAndLeavesThePlayerAloneOnTheMenu) {
    for (const char* enemy : {"punk", "ninja"}) {
        SCOPED_TRACE(enemy);
        Encounter fight(enemy);
        const Vec3 home{4, 3, 0};
        float farthest = 0;
        fight.game.afterFrame = [&] { farthest = std::max(farthest, Distance(fight.rival->node().Position(), home)); };
        fight.game.Run(40);
        EXPECT_GT(fight.game.Logged("Patrol Point Done"), 5);
        EXPECT_GT(farthest, 1);
        EXPECT_LT(farthest, 5);
        EXPECT_EQ(fight.preset->currentStateAI, AIState::Idle);
        EXPECT_EQ(fight.player().Live(), fight.player().MaxLive());
    }
}

TEST(AiFighter, EveryKindKeepsHurtingAPlayerWhoStandsInTheOpen) {
    for (const char* enemy : {"punk", "bandit", "ninja", "bruiser", "trapper", "alien", "glitch", "imp",
                              "bosses/oakjaw", "bosses/dustbull", "bosses/rimefang", "bosses/voidcrown"}) {
        SCOPED_TRACE(enemy);
        Encounter fight(enemy);
        fight.campaign.pilot.StartFight();
        float damage = 0;
        fight.game.afterFrame = [&] {
            Player& player = fight.player();
            damage += player.MaxLive() - player.Live();
            player.Live(player.MaxLive());
            player.SetPosition({0, 5, 0});
        };
        for (int half = 0; half < 2; ++half) {
            fight.game.Run(30);
            EXPECT_GT(std::exchange(damage, 0), 0) << "half " << half;
        }
    }
}

TEST(AiFighter, FightsOnlyWhileItSeesThePlayer) {
    Encounter fight("punk", "", {8, 14});
    fight.campaign.pilot.StartFight();
    fight.game.Run(5);
    EXPECT_EQ(fight.preset->currentStateAI, AIState::Idle);

    fight.player().SetPosition({6, 12, 0});
    EXPECT_TRUE(fight.RunUntilLogged("Active BATTLE", 5));
    fight.rival->distanceEye = 5;
    fight.player().SetPosition({-8, -3, 0});
    EXPECT_TRUE(fight.RunUntilLogged("Active IDLE", 8));
}

TEST(AiFighter, OnlyTheSkilledStepOutOfThePlayersAim) {
    for (const float skill : {0.4f, 0.8f}) {
        Encounter fight("punk");
        fight.rival->mindAI = skill;
        fight.player().ChargeEnergySpeed(0);
        fight.player().mobParameter->isArmor = true;
        FightPilot& pilot = fight.campaign.pilot;
        pilot.StartFight();
        for (int hold = 0; hold < 3; ++hold) {
            pilot.Hold();
            pilot.ChargeAt([&] { return fight.rival->BodyPosition(); }, 1);
        }
        EXPECT_EQ(fight.game.Logged("Risk - ") > 0, skill > 0.5f) << skill;
    }
}

TEST(AiFighter, GoesToItsPlaceAndFiresTheBeamForASuperAttack) {
    Encounter fight("bosses/oakjaw");
    Node& place = fight.game.world().CreateNode("Place");
    place.Position({-3, 6, 0});
    fight.preset->superAttackPositionT = &place;
    fight.preset->chanceSuperAttack = 100;
    fight.campaign.pilot.StartFight();

    ASSERT_TRUE(fight.game.RunUntil([&] { return fight.rival->weaponActionGroup1->isActive; }, 40));
    EXPECT_TRUE(Near(fight.rival->BodyPosition(), place.Position(), 2));
    const float health = fight.player().Live();
    EXPECT_TRUE(fight.RunUntilLogged("End Super Attack", 6));
    EXPECT_LT(fight.player().Live(), health);
    EXPECT_TRUE(fight.rival->weaponActionGroup0->isActive);
}

TEST(AiFighter, OnlyABotsAimFreezes) {
    for (const auto& [enemy, tracks] : {std::pair{"punk", false}, {"bandit", true}}) {
        SCOPED_TRACE(enemy);
        Encounter fight(enemy);
        fight.preset->attackEnergyRange = {88, 88};
        fight.campaign.pilot.StartFight();
        ASSERT_TRUE(fight.RunUntilLogged("Start Charge Attack"));
        ASSERT_TRUE(fight.game.RunUntil([&] { return fight.rival->EnergyFraction() > 0.45f; }, 5));

        const Vec3 before = fight.rival->GetTarget();
        fight.player().SetPosition(fight.rival->node().Position() + kUp * 4.0f);
        ASSERT_TRUE(fight.game.RunUntil([&] { return fight.rival->EnergyFraction() > 0.85f; }, 5));
        const Vec3 aimedAt = tracks ? fight.rival->GetTarget() : before;
        EXPECT_LT(Angle(fight.rival->weaponActionGroup0->targetDirection, aimedAt - fight.rival->BodyPosition()), 10);
    }
}

TEST(AiFighter, TakesItsPresetAndCanWriteItBack) {
    Encounter fight("bruiser", "Bot: {_maxLive: 7}");
    const EnemyBehaviorData& preset = *EnemyBehaviorManager::ins->GetEnemyBehaviorData(EnemyBehaviorType::Big);
    EXPECT_EQ(fight.rival->mobParameter->live(), preset.live);
    fight.preset->chanceSuperAttack = 77;
    fight.preset->SetBehavior();
    EXPECT_EQ(preset.chanceSuperAttack, 77);

    GameLogic::ins->CreateLevel();
    fight.game.Step();
    EXPECT_TRUE(EnemyBehaviorManager::ins) << "the next level's table takes over";
}

}  // namespace
}  // namespace vf
