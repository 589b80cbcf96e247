// Grunts and civilians in the real main scene.

#include <map>

#include "combat/body/character_ik_anim.h"
#include "combat/fighters/player.h"
#include "combat/health/mob_parameter.h"
#include "combat/projectiles/blast_bullet.h"
#include "enemies/props/enemy_armor.h"
#include "enemies/props/shield_bullet.h"
#include "enemies/simple/civilian.h"
#include "enemies/simple/enemy_default.h"
#include "enemies/simple/lookout.h"
#include "engine/animation/animator.h"
#include "engine/canvas/label.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/asset_store.h"
#include "game/main/game_logic.h"
#include "harness/campaign.h"
#include "harness/staged_level.h"
#include "support/test_world.h"

namespace vf {
namespace {

// Where the grunt stands by default. Several tests also centre a slab here for a bystander.
constexpr Vec2 kLedge{4.4f, 0.6f};

std::string OnLedge(const std::string& grunt, Vec2 position = kLedge, const std::string& overrides = "") {
    return LevelWithLedge("templates/enemies/grunts/" + grunt, position, overrides);
}

/// The menu of a level with one grunt in it.
struct Outpost {
    // As the level is built around a single grunt, the first EnemyDefault found is that one. The
    // Ref turns null once the grunt is removed, which tests use to wait for its end.
    explicit Outpost(const std::string& level) : game(WithOnlyLevel(level)), campaign(game, 1) {
        campaign.SkipToLevel(1);
        grunt = Find<EnemyDefault>();
    }

    template <class T>
    T* Find() const {
        return game.world().FindFirst<T>();
    }
    static Player& player() { return *GameLogic::ins->gamePlayer; }
    // Static and without arguments, so it can be handed to RunUntil as it is.
    static bool IsPlayerHurt() { return player().Live() < player().MaxLive(); }

    void ArmPlayer(const std::string& weapon) const {
        // The skin must be among the files before GetResource asks for it. SetPlayer then changes
        // the player, so a reference taken before this call should not be used after it.
        game.world().Assets().Files().Add(
            "templates/skins/armed",
            Concat("{extends: templates/skins/hero, Player: {defaultWeaponAction0: templates/weapons/", weapon, "}}"));
        GameLogic::ins->SetPlayer(GameLogic::ins->GetResource("templates/skins/armed"));
    }

    HeadlessGame game;
    Campaign campaign;
    Ref<EnemyDefault> grunt;
};

TEST(Grunt, EveryKindTurnsToThePlayerAndKeepsAttackingOnceTheFightHasBegun) {
    for (const char* kind : {"gunner", "patrol_gunner", "shield_thrower", "armoured", "flyer"}) {
        for (const float side : {-1.0f, 1.0f}) {
            SCOPED_TRACE(Concat(kind, " at ", side));
            // The sign mirrors the ledge, so both turning directions are tried.
            Outpost fight(OnLedge(kind, {kLedge.x * side, kLedge.y}));
            int attacks = 0;
            fight.grunt->onShotAction.Add([&](Vec3 target) {
                ++attacks;
                const Node& grunt = fight.grunt->node();
                // A positive dot product means that the target is less than 90 degrees off the way
                // the grunt faces.
                EXPECT_GT(Dot(grunt.Forward(), target - grunt.Position()), 0);
            });
            fight.game.Run(4);
            // Still on the menu, where the player must be left alone for these 4 s.
            EXPECT_EQ(attacks, 0);

            fight.campaign.pilot.StartFight();
            fight.game.Run(16);
            EXPECT_GE(attacks, 3);
            EXPECT_TRUE(fight.IsPlayerHurt());
        }
    }
}

TEST(Grunt, ItsOutlineFlaresAsItStartsAnAttackAndFadesAtOnce) {
    Outpost fight(OnLedge("gunner"));
    const MobParameter& body = *fight.grunt->mobParameter;
    const auto outline = [&] {
        const Material& skin = body.skinnedMeshRenderers.front()->DrawnMaterial();
        // Alpha is set to 1 so that only the colour and the width are compared.
        return std::pair{skin.GetColor("_OutlineColor").WithAlpha(1), skin.GetFloat("_Outline")};
    };
    const auto resting = outline();
    std::optional<std::pair<Color, float>> flare;
    // Recorded inside the event, because the flare fades too fast to be sure of catching it from
    // outside.
    fight.Find<Lookout>()->onAlert.Add([&] { flare = outline(); });
    fight.campaign.pilot.StartFight();
    ASSERT_TRUE(fight.game.RunUntil([&] { return flare.has_value(); }, 10));
    // Already a frame into its fade.
    EXPECT_NEAR(flare->first.r, body.selectOutlineColor.r, 0.1f);
    EXPECT_NEAR(flare->second, body.outlineWigth, 1);
    // Guards the check above: with its tolerance of 1, a thin outline that never flared might
    // otherwise pass.
    EXPECT_GT(flare->second, 1.5f * resting.second);
    fight.game.Run(0.3f);
    EXPECT_EQ(outline(), resting);
}

TEST(Grunt, TheGunnersFreeHandReachesForTheBarrelAsHeAims) {
    Outpost fight(OnLedge("gunner"));
    fight.campaign.pilot.StartFight();
    fight.game.Run(2);
    auto* found = fight.grunt->node().Get<CharacterIkAnim>();
    ASSERT_TRUE(found);
    CharacterIkAnim& reach = *found;
    const auto gap = [&] { return Distance(reach.characterAnim->leftHand->Position(), reach.pointLIk->Position()); };
    const float held = gap();
    // Lets go of the barrel. The gap after this shows how far the hand hangs by itself, which is
    // what the aiming gap is measured against.
    reach.nextWeightL = 0;
    fight.game.Run(1);
    EXPECT_LT(held, gap() - 0.3f) << "the arm hangs once it lets go";
}

TEST(Grunt, HoldsFireWhileThePlayerIsBehindCover) {
    Outpost fight(OnLedge("gunner") + Placed("Scenery/Cover", "templates/scenery/meadow/wall", {2.2f, 2}));
    fight.campaign.pilot.StartFight();
    EXPECT_FALSE(fight.game.RunUntil([&] { return fight.grunt->isAction; }, 6));
    // Over to the other side of the wall, which stands at x = 2.2. That the grunt now acts shows
    // that the cover held it back, not some other cause.
    fight.player().SetPosition({7, 4, 0});
    EXPECT_TRUE(fight.game.RunUntil([&] { return fight.grunt->isAction; }, 3));
}

TEST(Walker, TheTradingPostsRunnerKeepsToItsFloorButOneWhoseBeatPassesTheEdgeRunsOff) {
    // Its beat reaches a metre past the end of the slab.
    const std::string nearTheEdge =
        OnLedge("gunner", {-6, -3}) + Placed("Scenery/Street", "templates/scenery/meadow/slab", kLedge) +
        Placed("Bystander", "templates/enemies/civilians/running", {kLedge.x + 2.5f, kLedge.y});
    for (const auto& [level, runsOff] :
         {std::pair{std::string("extends: levels/canyon/trading_post"), false}, {nearTheEdge, true}}) {
        SCOPED_TRACE(runsOff);
        Outpost fight(level);
        // Where the feet were while it ran. One that is thrown may land lower; one that runs must not.
        std::map<const WaypointWalker*, float> ranAt;
        float worstDrop = 0;
        int runningFrames = 0;
        fight.game.afterFrame = [&] {
            for (const WaypointWalker* walker : fight.game.world().SceneRoot().GetAllInChildren<WaypointWalker>()) {
                if (!walker->IsStanding() || !walker->anim->GetBool("isMove")) {
                    ranAt.erase(walker);
                    continue;
                }
                ++runningFrames;
                // try_emplace leaves an existing entry alone, so seen holds the height at which
                // the run began, and the drop is measured from there and not from the frame
                // before.
                const auto [seen, isNew] = ranAt.try_emplace(walker, walker->node().Position().y);
                if (!isNew) worstDrop = std::max(worstDrop, seen->second - walker->node().Position().y);
            }
        };
        fight.campaign.pilot.StartFight();
        for (int second = 0; second < 15; ++second) {
            fight.game.Run(1);
            Outpost::player().Live(Outpost::player().MaxLive());  // the fight goes on for as long as it takes
        }
        // Without enough running, the level where nobody may fall would pass for lack of anything
        // to measure.
        EXPECT_GT(runningFrames, 100);
        EXPECT_EQ(worstDrop > 0.5f, runsOff) << worstDrop;
    }
}

TEST(Grunt, ThePlayerBeatsEveryKindWithEveryFirstWeapon) {
    for (const char* kind : {"gunner", "shield_thrower", "armoured", "flyer"}) {
        for (const char* weapon : {"energy_ball", "volley", "dash"}) {
            SCOPED_TRACE(Concat(weapon, " against ", kind));
            Outpost fight(OnLedge(kind));
            fight.ArmPlayer(weapon);
            // Rules out beams, so that the weapon under test has to win by itself.
            fight.campaign.pilot.skill.beamChance = 0;
            // Fetched before the fight, while the grunt still carries it. It must outlive the
            // grunt and end up deactivated.
            const Ref<CarriedProp> prop = fight.Find<CarriedProp>();
            fight.campaign.pilot.Fight();
            EXPECT_TRUE(GameLogic::ins->isDoneTask);
            EXPECT_TRUE(fight.game.RunUntil([&] { return !fight.grunt; }, 15));
            EXPECT_TRUE(prop && prop->isDeactive);
            // After the win the campaign must still be able to go on to a fight.
            fight.campaign.ReachFight();
        }
    }
}

TEST(RuneArmour, WearsARuneOnlyForABallThatReachesItAndKeepsItsWearerWholeUntilTheFourth) {
    // Without beams the armour must break and the grunt fall. With beams throughout, only the
    // checks made in each frame apply.
    for (const int beamChance : {0, 100}) {
        SCOPED_TRACE(beamChance);
        Outpost fight(OnLedge("armoured"));
        const EnemyArmor& armour = *fight.Find<EnemyArmor>();
        const MobParameter& body = *fight.grunt->mobParameter;
        // Where each ball in flight was at the end of the last frame; a flight that ends within reach of the ward
        // may have worn a rune.
        std::map<const BlastBullet*, Vec3> flying;
        int reached = 0;
        // A ball that was flying last frame and is not now has ended its flight. If its last
        // position was within 2.5 of the armour, it counts as one that may have worn a rune, so
        // reached is an upper limit.
        fight.game.afterFrame = [&] {
            std::map<const BlastBullet*, Vec3> now;
            for (const BlastBullet* ball : fight.game.world().SceneRoot().GetAllInChildren<BlastBullet>(false)) {
                if (ball->isMove) now[ball] = ball->node().Position();
            }
            // These balls may have been destroyed since, so the pointers serve only as keys and
            // must not be followed.
            for (const auto& [ball, position] : flying) {
                if (!now.contains(ball) && Distance(position, armour.node().Position()) < 2.5f) ++reached;
            }
            flying = std::move(now);
            // live counts up here: it may not exceed the balls that have arrived, so it has to
            // start at 0 and can rise by no more than one for each.
            EXPECT_LE(armour.live, reached);
            // The grunt is tested first because body belongs to it and must not be read once it is
            // gone.
            if (fight.grunt && armour.isLive()) {
                EXPECT_EQ(body.live(), body.maxLive);
            }
        };
        fight.campaign.pilot.skill.beamChance = beamChance;
        fight.campaign.pilot.Fight();
        if (beamChance > 0) continue;  // held on into beams, the player's attacks only light up the ward
        EXPECT_FALSE(armour.isLive());
        EXPECT_TRUE(GameLogic::ins->isDoneTask);
    }
}

TEST(RuneArmour, TwoWearersMayShareALevel) {
    Outpost fight(OnLedge("armoured") + Placed("Twin", "templates/enemies/grunts/armoured", {6.5f, kLedge.y}));
    // Passes once a level with two armoured grunts has loaded and one has been found.
    EXPECT_TRUE(fight.grunt);
}

TEST(ThrownShield, KnocksThePlayerDownAndComesBackToTheHand) {
    Outpost fight(OnLedge("shield_thrower"));
    ShieldBullet& shield = *fight.Find<ShieldBullet>();
    shield.offsetDistance = 0;
    fight.campaign.pilot.StartFight();
    // The throw itself has to do the damage within 5 s, since the player does nothing in the
    // meantime.
    ASSERT_TRUE(fight.game.RunUntil(Outpost::IsPlayerHurt, 5));
    EXPECT_TRUE(fight.player().mobParameter->isUnconscious);
    EXPECT_TRUE(shield.isDoneTask);

    ASSERT_TRUE(fight.game.RunUntil([&] { return shield.isActiveShield; }, 2));
    // Back in the hand means attached to its old parent again and on the enemies' layer, as well
    // as being active.
    EXPECT_EQ(shield.node().Parent(), shield.parentT.get());
    EXPECT_EQ(shield.node().Layer(), LayerIndex("EnemyObject"));
}

TEST(ThrownShield, TakesMostOfABallFromTheFrontWhileItIsHeld) {
    // Fires one ball at a grunt with 100 health and returns the health it lost. Perfect aim
    // removes chance, so the two kinds can be compared.
    const auto damageOfOneBall = [](const std::string& kind) {
        Outpost fight(OnLedge(kind, {kLedge.x, 0}, "Lookout: {patience: 100}, MobParameter: {live: 100}"));
        FightPilot& pilot = fight.campaign.pilot;
        pilot.skill.aimErrorDegrees = 0;
        pilot.StartFight();
        fight.game.Run(1.5f);
        pilot.Hold();
        pilot.Shoot(*fight.grunt->mobParameter);
        return 100 - fight.grunt->mobParameter->live();
    };
    // The gunner has no shield and sets the measure. The strict comparison also fails if both lose
    // nothing, so a miss cannot pass.
    EXPECT_LT(damageOfOneBall("shield_thrower"), damageOfOneBall("gunner") / 3);
}

TEST(Civilian, ShoutsAndStaysOnTheLedgeHoweverHighThePlayerFlies) {
    struct Case {
        const char* kind;
        const char* shout;
        TypeFace face;
        bool moves;
    };
    for (const Case& c :
         {Case{"running", "Help!", TypeFace::Fear, true}, Case{"praying", "Spare me!", TypeFace::Crying, false},
          Case{"taunting", "Boo!", TypeFace::Default, false}}) {
        SCOPED_TRACE(c.kind);
        // The gunner is kept away at (-6, -3), which leaves the slab to the bystander.
        Outpost fight(OnLedge("gunner", {-6, -3}) + Placed("Scenery/Street", "templates/scenery/meadow/slab", kLedge) +
                      Placed("Bystander", Concat("templates/enemies/civilians/", c.kind), kLedge));
        const Civilian& civilian = *fight.Find<Civilian>();
        fight.campaign.pilot.StartFight();
        // More than 13 above the ledge, so a civilian that tried to follow or face the player
        // upwards would leave the ground or tip over.
        fight.player().SetPosition({5, 14, 0});
        float walked = 0;
        Vec3 last = civilian.node().Position();
        fight.game.afterFrame = [&] {
            const Vec3 now = civilian.node().Position();
            // The exchange returns the last position while storing the new one, so the steps add
            // up to the whole path, there and back, and not to the distance from the start.
            walked += Distance(std::exchange(last, now), now);
        };
        fight.game.Run(20);
        // Over 30 units in 20 s takes an average above 1.5 per second, so small shuffling does not
        // count as running.
        EXPECT_EQ(walked > 30, c.moves) << walked;
        EXPECT_TRUE(civilian.IsStanding());
        EXPECT_NEAR(last.y, kLedge.y, 0.1f);
        EXPECT_EQ(civilian.face->Shown(), c.face);
        EXPECT_EQ(civilian.textMp->text, c.shout);
        EXPECT_TRUE(civilian.textGo->IsActive());
    }
}

TEST(Civilian, KnockedFlatWhenThePlayerDiesGetsUpWhereItLies) {
    Outpost fight(OnLedge("gunner", {-6, -3}) + Placed("Scenery/Street", "templates/scenery/meadow/slab", kLedge) +
                  Placed("Bystander", "templates/enemies/civilians/praying", kLedge) +
                  Placed("Onlooker", "templates/enemies/civilians/taunting", {kLedge.x - 2, kLedge.y}));
    fight.campaign.pilot.StartFight();
    fight.game.Run(0.5f);
    std::vector<Civilian*> civilians = fight.game.world().SceneRoot().GetAllInChildren<Civilian>();
    ASSERT_EQ(civilians.size(), 2u);
    for (Civilian* civilian : civilians) {
        civilian->mobParameter->isRagdol(true);
        // Puts the fallen body 1.5 to the side of its node. If the node stayed where it was, the
        // check below would be off by far more than 0.05.
        civilian->mobParameter->MainBone()->node().Position(civilian->node().Position() + Vec3{1.5f, 0.3f, 0});
    }
    fight.game.Step();
    // No frame is run after this, so the civilians must have been moved to their bodies by the
    // time the call returns.
    fight.player().mobParameter->Damage(1e6f);
    for (const Civilian* civilian : civilians) {
        EXPECT_NEAR(civilian->node().Position().x, civilian->mobParameter->MainBonePosition().x, 0.05f)
            << civilian->node().Name();
    }
}

}  // namespace
}  // namespace vf
