/*
 * Plays whole fights in the main scene and checks how enemy fighters patrol, notice the player,
 * charge, dodge and use their beam. An Encounter builds a level around one enemy and stops at the
 * menu; a test then adjusts the enemy's public fields, starts the fight through the campaign's
 * pilot and runs until a state or log line appears. Since the behaviour contains chance, tests pin
 * chances and ranges or use wide limits. The later tests cover the table of behaviour presets and
 * how an enemy takes its values from it.
 */
#include "combat/fighters/player.h"
#include "combat/health/mob_parameter.h"
#include "combat/weapons/energy_ball_action.h"
#include "core/shop/shop_parameter_data.h"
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
    // The enemy is looked up after the skip to level 1. An enemy of another class leaves preset
    // null, so a test that uses preset must choose a kind that has one.
    explicit Encounter(const std::string& enemy, const std::string& overrides = "", Vec2 position = {4, 3})
        : game(WithOnlyLevel(LevelAgainst("templates/enemies/" + enemy, position, overrides))), campaign(game, 1) {
        campaign.SkipToLevel(1);
        rival = game.world().FindFirst<EnemyFighter>();
        preset = dynamic_cast<PresetFighter*>(rival.get());
        if (preset) preset->isDebug = true;
    }

    // Looked up at each call, so it follows the game if the player is replaced.
    static Player& player() { return *GameLogic::ins->gamePlayer; }

    bool RunUntilLogged(std::string_view line, float seconds = 30) {
        // The count is taken as the lambda is made, before any frame runs, so a line logged
        // earlier does not end the wait.
        return game.RunUntil([&, before = game.Logged(line)] { return game.Logged(line) > before; }, seconds);
    }

    // Must stay ahead of campaign, which is constructed from it.
    HeadlessGame game;
    Campaign campaign;
    Ref<EnemyFighter> rival;
    Ref<PresetFighter> preset;
};

TEST(AiFighter, PatrolsNearHomeAndLeavesThePlayerAloneOnTheMenu) {
    for (const auto& [enemy, overrides] :
         {std::pair{"punk", ""}, {"ninja", ""}, {"punk", "Bot: {isFixedUpdateAI: true}"}}) {
        SCOPED_TRACE(Concat(enemy, " ", overrides));
        Encounter fight(enemy, overrides);
        const Vec3 home{4, 3, 0};
        float farthest = 0;
        // Measured after every frame, because the position at the end alone would miss a stray in
        // between.
        fight.game.afterFrame = [&] { farthest = std::max(farthest, Distance(fight.rival->node().Position(), home)); };
        fight.game.Run(40);
        EXPECT_GT(fight.game.Logged("Patrol Point Done"), 5);
        // The lower limit shows that it really moves about; without it, an enemy that stood still
        // would pass the upper one.
        EXPECT_GT(farthest, 1);
        EXPECT_LT(farthest, 5);
        EXPECT_EQ(fight.preset->currentStateAI, AIState::Idle);
        EXPECT_EQ(fight.player().Live(), fight.player().MaxLive());
    }
}

TEST(AiFighter, CanPatrolByTeleportingToItsOwnBall) {
    Encounter fight("punk");
    // Set once the enemy already exists, so a move may have been planned with the old chance.
    fight.preset->chanceMoveTeleportation = 100;
    const Vec3 home{4, 3, 0};
    float farthest = 0;
    fight.game.afterFrame = [&] { farthest = std::max(farthest, Distance(fight.rival->node().Position(), home)); };
    fight.game.Run(40);
    EXPECT_GT(fight.game.Logged("Teleportation Patrol Point Done"), 3);
    EXPECT_LE(fight.game.Logged("Move Patrol Point Done"), 1) << "only the move planned before the change";
    EXPECT_EQ(fight.game.Logged("Reset Weapon Action"), 0) << "a patrol drops its ball without a word";
    EXPECT_GT(farthest, 1);
    EXPECT_LT(farthest, 6);
    EXPECT_EQ(fight.player().Live(), fight.player().MaxLive());
}

TEST(AiFighter, OneThatPlansNeitherMovesNorAttacksCanKeepFacingThePlayer) {
    Encounter fight("punk");
    PresetFighter& rival = *fight.preset;
    rival.isEyeFollowBattle = true;
    // With both ranges at zero it plans no moves and no attacks, which leaves the turning towards
    // the player as the only thing to observe.
    rival.countBattleMoveToAttackRange = {0, 0};
    rival.countBattleAttackRange = {0, 0};
    rival.countBattleCheckDirectionRange = {1, 1};
    fight.campaign.pilot.StartFight();
    ASSERT_TRUE(fight.game.RunUntil([&] { return rival.currentStateAI == AIState::Battle; }, 10));
    // The places lie to the left, to the right and above, so one fixed pose cannot satisfy them
    // all. Each gets 1.5 s for the turn.
    for (const Vec3& place : {Vec3{-3, 6, 0}, Vec3{9, 2, 0}, Vec3{1, 8, 0}}) {
        fight.player().SetPosition(place);
        fight.game.Run(1.5f);
        const Vec3 toPlayer = rival.GetTarget() - rival.BodyPosition();
        EXPECT_LT(Angle(Vec3{rival.GetAnimationDirection(), 0}, toPlayer), 8) << ToText(place);
    }
    EXPECT_EQ(fight.game.Logged("Start Charge"), 0);
}

TEST(AiFighter, EveryKindKeepsHurtingAPlayerWhoStandsInTheOpen) {
    for (const char* enemy : {"punk", "bandit", "ninja", "bruiser", "trapper", "alien", "glitch", "imp",
                              "bosses/oakjaw", "bosses/dustbull", "bosses/rimefang", "bosses/voidcrown"}) {
        SCOPED_TRACE(enemy);
        Encounter fight(enemy);
        fight.campaign.pilot.StartFight();
        float damage = 0;
        // Adds up the health lost in each frame, then refills it and puts the player back. The
        // player can then neither die nor be knocked out of reach, and the loss has to be read
        // before the refill.
        fight.game.afterFrame = [&] {
            Player& player = fight.player();
            damage += player.MaxLive() - player.Live();
            player.Live(player.MaxLive());
            player.SetPosition({0, 5, 0});
        };
        for (int half = 0; half < 2; ++half) {
            fight.game.Run(30);
            // The exchange clears the sum, so the second half minute needs damage of its own and
            // an enemy that stops after its opening fails.
            EXPECT_GT(std::exchange(damage, 0), 0) << "half " << half;
        }
    }
}

TEST(AiFighter, FightsOnlyWhileItSeesThePlayer) {
    Encounter fight("punk", "", {8, 14});
    fight.campaign.pilot.StartFight();
    fight.game.Run(5);
    EXPECT_EQ(fight.preset->currentStateAI, AIState::Idle);

    // Under 3 units from where the enemy started, against roughly 19 or more when the player is
    // far below.
    fight.player().SetPosition({6, 12, 0});
    EXPECT_TRUE(fight.RunUntilLogged("Active BATTLE", 5));
    // With its sight cut to 5 and the player moved more than 20 units from its starting place, it
    // has to give up the fight.
    fight.rival->distanceEye = 5;
    fight.player().SetPosition({-8, -3, 0});
    EXPECT_TRUE(fight.RunUntilLogged("Active IDLE", 8));
}

TEST(AiFighter, OnlyTheSkilledStepOutOfThePlayersAim) {
    // One value on each side of 0.5; only the higher one may produce the log line of a dodge.
    for (const float skill : {0.4f, 0.8f}) {
        Encounter fight("punk");
        fight.rival->mindAI = skill;
        fight.player().ChargeEnergySpeed(0);
        fight.player().mobParameter->isArmor = true;
        FightPilot& pilot = fight.campaign.pilot;
        pilot.StartFight();
        for (int hold = 0; hold < 3; ++hold) {
            pilot.Hold();
            // The aim is passed as a function, so it can follow the rival as it moves.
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

    // Group 1 holds the beam and group 0 the ball, so this moment marks the start of the super
    // attack.
    ASSERT_TRUE(fight.game.RunUntil([&] { return fight.rival->weaponActionGroup1->isActive; }, 40));
    EXPECT_TRUE(Near(fight.rival->BodyPosition(), place.Position(), 2));
    // Read once the beam is out, so that damage from earlier balls does not count as the beam's.
    const float health = fight.player().Live();
    EXPECT_TRUE(fight.RunUntilLogged("End Super Attack", 6));
    EXPECT_LT(fight.player().Live(), health);
    EXPECT_TRUE(fight.rival->weaponActionGroup0->isActive);
}

TEST(AiFighter, OnlyABotsAimFreezes) {
    for (const auto& [enemy, tracks] : {std::pair{"punk", false}, {"bandit", true}}) {
        SCOPED_TRACE(enemy);
        Encounter fight(enemy);
        // A fixed charge goal of 88 percent lies beyond both moments sampled below, 45 and 85
        // percent, so the ball is still held at each.
        fight.preset->attackEnergyRange = {88, 88};
        fight.campaign.pilot.StartFight();
        ASSERT_TRUE(fight.RunUntilLogged("Start Charge Attack"));
        ASSERT_TRUE(fight.game.RunUntil([&] { return fight.rival->EnergyFraction() > 0.45f; }, 5));

        const Vec3 before = fight.rival->GetTarget();
        // Straight above the enemy, a direction clearly different from the first aim, so a frozen
        // aim and a tracking one can be told apart.
        fight.player().SetPosition(fight.rival->node().Position() + kUp * 4.0f);
        ASSERT_TRUE(fight.game.RunUntil([&] { return fight.rival->EnergyFraction() > 0.85f; }, 5));
        // The bandit must point at where the player is now, the punk at where the target was at 45
        // percent.
        const Vec3 aimedAt = tracks ? fight.rival->GetTarget() : before;
        EXPECT_LT(Angle(fight.rival->weaponActionGroup0->targetDirection, aimedAt - fight.rival->BodyPosition()), 10);
    }
}

TEST(AiFighter, AHitSpoilsItsChargeButKeepsTheBallAndAimsABeamThatFollowsAtThePlayer) {
    {
        Encounter fight("punk");
        PresetFighter& rival = *fight.preset;
        rival.chanceSuperAttack = 0;  // any beam comes from the spoilt charge
        rival.impactWaitTimer = 2;    // so long a pause that the held charge fills meanwhile
        // The cast to a reference throws if the first weapon is of another type, so the test
        // cannot go on with the wrong one.
        auto& ball = dynamic_cast<EnergyBallAction&>(*rival.weaponActionGroup0);
        const WeaponAction& beam = *rival.weaponActionGroup1;
        fight.campaign.pilot.StartFight();
        ASSERT_TRUE(fight.game.RunUntil([&] { return ball.isActiveAction && rival.EnergyFraction() > 0.5f; }, 20));

        // Kept to compare identity: after the hit it must be the very same ball, not a new one.
        const Ref<BlastBullet> held = ball.currentbullet;
        const float energy = rival.Energy();
        rival.mobParameter->Damage(1);
        fight.game.Step();
        EXPECT_EQ(ball.currentbullet, held);
        EXPECT_GE(rival.Energy(), energy);

        // The player has moved on by the time the beam fires.
        fight.player().SetPosition(rival.node().Position() + Vec3{0, 6, 0});
        ASSERT_TRUE(fight.game.RunUntil([&] { return beam.isActive; }, 4));
        // The result is ignored on purpose. This lets up to a second of the beam pass, and the
        // check after it tells whether it is still on.
        fight.game.RunUntil([&] { return !beam.isActive; }, 1);
        ASSERT_TRUE(beam.isActive) << "the beam lasts longer than that";
        // Measured a second into the beam, when the aim must have come round to the player's new
        // place.
        EXPECT_LT(Angle(beam.targetDirection, rival.GetTarget() - rival.BodyPosition()), 15);
        EXPECT_TRUE(fight.game.RunUntil([&] { return ball.isActive; }, 10)) << "then it takes its ball again";
    }
}

TEST(AiFighter, WithoutAPresetKeepsItsOwnTuningAndFallsBackOnItsShopItemForAnIcon) {
    Encounter fight("imp", "Bot: {_maxLive: 9}");
    EnemyFighter& rival = *fight.rival;
    EXPECT_EQ(rival.mobParameter->live(), 9);
    EXPECT_EQ(rival.distanceEye, 12);

    ShopParameterData* item = fight.player().parameter;
    ASSERT_TRUE(item);
    // Emptying the record forces the next GetEnemyParameter to fill it again from parameter.
    rival._EnemyParameter = {};
    rival.parameter = item;
    EXPECT_EQ(rival.GetEnemyParameter().parameterP.get(), item);
    rival.parameter = nullptr;
    EXPECT_EQ(rival.GetEnemyParameter().parameterP.get(), item) << "the record keeps what it was given";
}

TEST(EnemyBehaviorManager, TheFirstEntryOfAKeyAndTheFirstManagerOfAScene) {
    TestWorld world;
    // Big appears twice. Its live of 110 comes from the first entry, so the later behaviors/boss
    // does not replace it.
    const auto& first = world.Spawn<EnemyBehaviorManager>(
        "EnemyBehaviorManager: {enemyBehaviors: [[Big, behaviors/big], [Base, behaviors/base], [Big, "
        "behaviors/boss]]}");
    world.Spawn("EnemyBehaviorManager: {enemyBehaviors: [[Boss, behaviors/boss]]}");
    ASSERT_EQ(EnemyBehaviorManager::ins.get(), &first);
    EXPECT_EQ(first.GetEnemyBehaviorData(EnemyBehaviorType::Big)->live, 110);
    EXPECT_EQ(first.GetEnemyBehaviorData(EnemyBehaviorType::Base)->live, 50);
    // Boss is listed only by the second manager, so finding nothing shows that the two tables are
    // not merged.
    EXPECT_FALSE(first.GetEnemyBehaviorData(EnemyBehaviorType::Boss));
    EXPECT_FALSE(first.GetEnemyBehaviorData(EnemyBehaviorType::Custom));
}

TEST(AiFighter, TakesItsPresetAndCanWriteItBack) {
    Encounter fight("bruiser", "Bot: {_maxLive: 7}");
    const EnemyBehaviorData& preset = *EnemyBehaviorManager::ins->GetEnemyBehaviorData(EnemyBehaviorType::Big);
    // The preset overrides the 7 written in the level.
    EXPECT_EQ(fight.rival->mobParameter->live(), preset.live);
    fight.preset->chanceSuperAttack = 77;
    // Writes the fighter's current values into the shared preset, which is why the reference taken
    // above sees the 77.
    fight.preset->SetBehavior();
    EXPECT_EQ(preset.chanceSuperAttack, 77);

    GameLogic::ins->CreateLevel();
    fight.game.Step();
    // A new level brings a manager of its own, and ins must not be left null when the old one
    // goes.
    EXPECT_TRUE(EnemyBehaviorManager::ins) << "the next level's table takes over";
}

}  // namespace
}  // namespace vf
