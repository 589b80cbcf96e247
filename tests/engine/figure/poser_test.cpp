/*
 * Spawns rigs from templates, drives them through Poser fields, Animator parameters or plain
 * movement, and reads the resulting bone positions and rotations. Joint targets and bend
 * directions are checked first, then aiming, the animation states, the trailing scarf and the look
 * of a figure. Tests that animate must step the world between setting a parameter and reading a
 * bone, because the pose follows with time.
 */
#include "engine/figure/poser.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/figure/figure.h"
#include "engine/figure/figure_look.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "support/test_world.h"

namespace vf {
namespace {

// The bone has to exist under root, since the result of Find is used without a check.
Vec3 PositionOf(Node& root, const std::string& bone) { return root.Find("$" + bone)->Position(); }

TEST(Poser, HandsAndFeetGoWhereThePoseSaysAndJointsBendTheRightWay) {
    TestWorld world;
    Node& rig = world.Spawn(R"(
extends: templates/figures/rig
Poser: {hips: [0, -0.3, 0], pelvis: [10, 25, 0], chest: [0, 20, 5], head: [0, -30, 0],
        handR: [0.1, -0.2, 0.3], elbowR: [0, -1, 0], handL: [-5, 0, 0], footL: [-0.2, 0.13, 0.1], kneeL: [0, 0, 1]})");

    // No step comes before this: the pose must hold as soon as the rig is spawned. Hand targets
    // count from the upper arm, foot targets from the rig's origin.
    EXPECT_TRUE(Near(PositionOf(rig, "HandR") - PositionOf(rig, "UpperArmR"), {0.1f, -0.2f, 0.3f}));
    EXPECT_LT(PositionOf(rig, "ForearmR").y, PositionOf(rig, "HandR").y);
    // A target 5 metres away is beyond the arm, so the hand stops at full stretch, 0.64, still in
    // the direction asked for.
    EXPECT_TRUE(Near(PositionOf(rig, "HandL") - PositionOf(rig, "UpperArmL"), {-0.64f, 0, 0}, 0.01f)) << "out of reach";
    EXPECT_TRUE(Near(PositionOf(rig, "FootL"), {-0.2f, 0.13f, 0.1f}));
    // The foot stays level although the hips are lowered and the pelvis is tilted.
    EXPECT_TRUE(Near(rig.Find("$FootL")->Up(), kUp));
    EXPECT_GT(PositionOf(rig, "ShinL").z, 0.25f);
    // The head's angles are not added to those below it: with the pelvis turned 25 and the chest
    // 20, it still ends at -30.
    EXPECT_NEAR(Angle(rig.Find("$Head")->Rotation(), Euler(0, -30, 0)), 0, 0.1f);
    // The ragdoll's hinges count on these signs.
    EXPECT_LT(rig.Find("$ForearmR")->LocalRotation().x * rig.Find("$ForearmR")->LocalRotation().w, 0);
    // A quaternion and its negative are the same rotation, and x * w has the same sign for both.
    // For a turn by an angle about x it is half the sine of that angle, so an elbow bends
    // negatively and a knee positively.
    EXPECT_GT(rig.Find("$ShinL")->LocalRotation().x * rig.Find("$ShinL")->LocalRotation().w, 0);
}

TEST(Poser, ABeamingFighterPointsTheNearerFistAlongAnyAimAndKeepsHisFaceToTheCamera) {
    TestWorld world;
    Node& rig = world.Spawn("extends: templates/figures/fighter_rig");
    Animator& animator = *rig.Get<Animator>();
    animator.SetBool("isShotBeam", true);
    for (const float degrees : {0.0f, 50.0f, 90.0f, 130.0f, 180.0f, 235.0f, 268.0f, 320.0f}) {
        SCOPED_TRACE(degrees);
        // Turns the aim within the screen plane: 0 degrees is right, 90 is up.
        const Vec3 aim = AngleAxis(degrees, kForward) * kRight;
        animator.SetFloat("DirH", aim.x);
        animator.SetFloat("DirV", aim.y);
        // Half a second lets the pose settle from the previous aim, as the same rig stays in the
        // beam state throughout.
        world.Run(0.5f);

        // Facing the camera, his left is on the screen's right.
        const std::string side = aim.x > -0.01f ? "L" : "R";
        const Vec3 shoulder = PositionOf(rig, "UpperArm" + side);
        // Depth is removed before comparing, so only the direction seen on screen has to be within
        // 3 degrees.
        EXPECT_LT(Angle(ProjectOnPlane(PositionOf(rig, "Hand" + side) - shoulder, kForward), aim), 3);
        EXPECT_LT(Angle(ProjectOnPlane(PositionOf(rig, "Focus") - shoulder, kForward), aim), 3);
        EXPECT_LT(Angle(rig.Find("$Head")->Forward(), -kForward), 50);
    }
}

TEST(FigureAnimations, EveryMoveEndsBackInIdle) {
    struct Move {
        const char* rig;
        const char* parameter;
        const char* state;
    };
    const Move kMoves[] = {
        {"fighter", "isLook", "Look"},
        {"fighter", "isMove", "Fly"},
        {"fighter", "isChargeEnergy", "Charge"},
        {"fighter", "isChargeBull", "WindUp"},
        {"fighter", "isMoveBull", "Dash"},
        {"fighter", "isShotBeam", "Beam"},
        {"fighter", "ShotBall", "Throw"},
        {"fighter", "ShotsBall1", "Volley"},
        {"fighter", "ActiveSM", "SuperMode"},
        {"fighter", "LevelUp_P", "PowerUp"},
        {"fighter", "LevelUp_MP", "MuscleUp"},
        {"training", "isMove", "Move"},
        {"training", "isFall", "Fall"},
        {"training", "Punch", "Punch"},
        {"training", "Shoot", "Shoot"},
        {"training", "LevelUp_P2", "Reward"},
        {"grunt", "isMove", "Move"},
        {"grunt", "isFly", "Fly"},
        {"grunt", "isRifle", "Armed"},
        {"grunt", "Action_0", "Swing"},
        {"grunt", "TypePlaying", "Pray"},
        {"grunt", "Inflate", "Helpless"},
        {"grunt", "Impact", "Impact"},
    };
    TestWorld world;
    for (const Move& move : kMoves) {
        SCOPED_TRACE(Concat(move.rig, " ", move.parameter));
        auto& animator = world.Spawn<Animator>(Concat("extends: templates/figures/", move.rig, "_rig"));
        // One call serves switches, triggers and numbers alike, so the table needs no kind for
        // each parameter.
        animator.SetFloat(move.parameter, 1);
        world.Step(3);
        EXPECT_EQ(animator.StateName(), move.state);
        EXPECT_TRUE(IsFinite(PositionOf(animator.node(), "HandR")));

        // Clearing the parameter must bring back Idle within the limit of 2, whether the move is
        // held or plays once.
        animator.SetFloat(move.parameter, 0);
        EXPECT_TRUE(world.RunUntil([&] { return animator.StateName() == "Idle"; }, 2));
        // The moves share one world, so each rig is removed before the next is spawned.
        animator.node().Destroy();
    }
}

TEST(Streamer, AScarfTrailsBehindTheFlightEvenThroughAPause) {
    TestWorld world;
    Node& figure = world.Spawn("{extends: templates/figures/figure, rotation: [0, 180, 0]}");
    // Runs from the first trail bone to the fifth, so it points the way the scarf streams.
    const auto tail = [&] { return PositionOf(figure, "Trail5") - PositionOf(figure, "Trail1"); };
    // The second flight reverses the first, so the scarf has one second to swing right round.
    for (const Vec3& velocity : {Vec3(8, 0, 0), Vec3(-8, 0, 0), Vec3(0, -8, 0)}) {
        for (int frame = 0; frame < 60; ++frame) {
            figure.Position(figure.Position() + velocity * TestWorld::kFrame);
            world.Step();
        }
        EXPECT_LT(Angle(tail(), -velocity), 40);
    }
    const Vec3 before = tail();
    Time::Scale(0);
    // Frames go on while game time stands still; the scarf must neither drop nor jump.
    world.Step(3);
    EXPECT_TRUE(Near(tail(), before, 0.02f));
}

TEST(FigureLook, OneOverrideChangesBodyBuildAndFaceColours) {
    TestWorld world;
    auto& hero = world.Spawn<FigureLook>("extends: templates/figures/figure");
    auto& boss =
        world.Spawn<FigureLook>("{extends: templates/figures/figure, FigureLook: {figure: figures/bosses/cinderhorn}}");

    EXPECT_NE(boss.body->mesh.get(), hero.body->mesh.get());
    EXPECT_GT(boss.body->blendShapeWeight, hero.body->blendShapeWeight);
    // The boss's mesh must hang on bones under its own node, not on those of the hero spawned from
    // the same template.
    for (const Node* bone : boss.body->bones) EXPECT_TRUE(bone && bone->IsWithin(&boss.node()));
    const auto* face = dynamic_cast<SvgTexture*>(boss.face->DrawnMaterial().GetTexture("_MainTex"));
    // The cast gives null for another kind of texture, so this stops the test before face is used
    // below.
    ASSERT_EQ(face, boss.Faces().front().get());
    EXPECT_NE(face, hero.face->DrawnMaterial().GetTexture("_MainTex"));
    EXPECT_EQ(face->replace.at("class=\"eye\""), "style=\"fill:rgb(255,226,58)\"");
}

}  // namespace
}  // namespace vf
