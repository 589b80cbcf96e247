/*
 * Tests the small components that dress a figure: its face, its dissolve, the arm that reaches for
 * a target, smoothed animator parameters and a mesh that follows a bone. Each test spawns one
 * component, changes its target and steps the world. Several of the values approach their target
 * exponentially, which is where the expected 0.63 comes from.
 */
#include <set>

#include "combat/body/animation_float_follow.h"
#include "combat/body/character_ik_anim.h"
#include "combat/body/disolve_animation.h"
#include "combat/body/face.h"
#include "combat/body/update_render_mesh_position.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "support/sandbox.h"

namespace vf {
namespace {

TEST(Face, EachExpressionOfTheFigureIsAnotherTexture) {
    Sandbox world;
    Face& face = *world.AddBody().node().Get<Face>();
    // A set of pointers drops repeats, so five entries mean that no two expressions share a
    // texture.
    std::set<const Texture*> shown;
    for (const TypeFace type : {TypeFace::Default, TypeFace::Angry, TypeFace::Fear, TypeFace::Crying, TypeFace::Dead}) {
        face.SetFace(type);
        shown.insert(face.faceMr->DrawnMaterial().GetTexture("_MainTex"));
    }
    EXPECT_EQ(shown.size(), 5U);
}

TEST(DisolveAnimation, FadesInWithoutOvershootingAndOutAgain) {
    TestWorld world;
    auto& dissolve =
        world.Spawn<DisolveAnimation>("MeshRenderer: {}\nDisolveAnimation: {meshRenderers: [.], speedAnim: 90}");
    dissolve.Active();
    EXPECT_EQ(dissolve.currentDisolve(), 1);
    // At speed 90 a single frame covers the whole way from 1 to 0, and the value has to land on
    // exactly 0 instead of passing it.
    world.Step();
    EXPECT_EQ(dissolve.currentDisolve(), 0);
    dissolve.speedAnim = 1;
    dissolve.Deactive();
    world.Run(1);
    // At speed 1 the gap to the target shrinks by a factor of e each second, so after one second
    // the value is 1 - 1/e, about 0.63.
    EXPECT_NEAR(dissolve.currentDisolve(), 0.63f, 0.02f);
}

TEST(CharacterIkAnim, EasesAHandOntoItsTarget) {
    TestWorld world;
    auto& reach = world.Spawn<CharacterIkAnim>(R"(
extends: templates/figures/fighter_rig
Animator: {rightHand: $HandR}
CharacterIkAnim: {characterAnim: .})");
    world.Run(0.5f);
    const Node& hand = *reach.node().Find("$HandR");
    Node& target = world->CreateNode("Target");
    target.Position(reach.node().Find("$UpperArmR")->Position() + kUp * 0.5f);
    reach.SetFolowRArm(&target, 1);
    world.Step();
    // One frame after the target is set the hand must still be well away, which proves that it
    // eases there and does not snap.
    EXPECT_GT(Distance(hand.Position(), target.Position()), 0.3f);
    world.Run(1);
    EXPECT_TRUE(Near(hand.Position(), target.Position(), 0.03f));
}

TEST(AnimationFloatFollow, KeepsItsPaceInSlowMotion) {
    TestWorld world;
    auto& follow = world.Spawn<AnimationFloatFollow>(R"(
Animator: {machine: {parameters: {Horizontal: 0, Vertical: 0}, states: {Idle: {}}}}
AnimationFloatFollow: {animator: ., speedMoveFollow: 1})");
    // The follow must run on unscaled time. On scaled time one second would count as 0.1 s and
    // Horizontal would reach only about 0.10, not 0.63. Vertical heads for -2, so it reaches -2 *
    // 0.63 = -1.26.
    Time::Scale(0.1f);
    follow.SetPosition({1, -2});
    world.Run(1);
    EXPECT_NEAR(follow.animator->GetFloat("Horizontal"), 0.63f, 0.02f);
    EXPECT_NEAR(follow.animator->GetFloat("Vertical"), -1.26f, 0.04f);
}

TEST(UpdateRenderMeshPosition, TurnsWithItsBoneAtTheMeasuredOffset) {
    TestWorld world;
    auto& mesh = world.Spawn<UpdateRenderMeshPosition>(
        "children: {Bone: {}, Mesh: {position: [1, 0, 0], UpdateRenderMeshPosition: {followT: ../Bone}}}");
    // The offset is measured while the bone is still unturned, so it has to come before the
    // rotation. It is (1, 0, 0); a quarter turn about the y axis carries it to (0, 0, -1) and
    // turns the forward axis to the right.
    mesh.GetOffset();
    mesh.followT->Rotation(Euler(0, 90, 0));
    world.Step();
    EXPECT_TRUE(Near(mesh.node().Position(), {0, 0, -1}));
    EXPECT_TRUE(Near(mesh.node().Forward(), kRight));
}

}  // namespace
}  // namespace vf
