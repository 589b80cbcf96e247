/*
 * Builds animators from YAML scenes, advances the world by set times and checks what the animation
 * did to the scene. Results are read from node positions, a Probe's speed, or the Trace log of
 * raised events. Taking the log before the part under test discards earlier entries. Parameters
 * and goals are set first and take effect in the following step.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_clip.h"
#include "engine/scene/probe.h"
#include "support/test_world.h"

namespace vf {
namespace {

TEST(Animator, ALongFrameSkipsNoEvent) {
    TestWorld world;
    auto& animator = world.Spawn<Animator>(R"yaml(
Probe:
children:
  Rig:
    Animator:
      speed: 50
      clip: {length: 1, loop: true, events: {0: Note(a), 0.5: [Note(b), ..:Probe.Take(3)], 1: Note(c)}}
)yaml");
    animator.node().Parent()->Name("P");
    world->Get<Trace>().Take();
    // At speed 50 this frame covers 0.045 x 50 = 2.25 seconds of a looping one-second clip: two
    // full rounds and a quarter. At each wrap the end event c comes before the start event a.
    world->Step(0.045f);
    EXPECT_EQ(world->Get<Trace>().Take(), "P:started P:a P:b P:3 P:c P:a P:b P:3 P:c P:a ");
}

// Hidden has no clip, so in it the properties fall back to their resting values, here a speed of
// 2. Shown is entered over 0.5 seconds but left without a fade.
constexpr const char* kPanel = R"yaml(
Probe: {speed: 2}
Animator:
  machine:
    parameters: {isActive: false, Bump: trigger}
    states:
      Hidden: {transitions: [{to: Shown, when: isActive, fade: 0.5}]}
      Shown:
        clip: {name: shown, tracks: {.:Probe.speed: 10}}
        transitions: [{to: Hidden, when: not isActive}]
      Bump:
        clip: {ease: Linear, tracks: {.:Node.position: {0: 0, 1: [4, 0, 0]}}, events: {1: Ping}}
        transitions: [{to: Hidden, after: 0.9, fade: 0.2}]
    anyState: [{to: Bump, when: Bump}]
)yaml";

TEST(Animator, FadesBetweenStatesAndBackToRestingValues) {
    TestWorld world;
    auto& animator = world.Spawn<Animator>(kPanel);
    const Probe& probe = *animator.node().Get<Probe>();
    animator.SetBool("isActive", true);
    world.Run(0.25f);
    // Halfway through the fade the value is halfway too: 2 + (10 - 2) x 0.5 = 6.
    EXPECT_NEAR(probe.speed, 6, 0.01f);
    world.Run(0.3f);
    EXPECT_EQ(probe.speed, 10);

    world.Define("other", "{type: AnimationClip, tracks: {.:Probe.speed: 20}}");
    animator.OverrideClip("shown", &world->Assets().Require<AnimationClip>("other"));
    world.Step();
    EXPECT_EQ(probe.speed, 20);
    animator.SetBool("isActive", false);
    world.Step();
    EXPECT_EQ(probe.speed, 2);

    // Parameter names are case-sensitive; the wrong capital is reported as one error.
    animator.SetBool("IsActive", true);
    EXPECT_EQ(world.TakeErrors().size(), 1U);
}

TEST(Animator, ATriggerIsUsedUpAndAStateLeftNearItsEndStillRaisesItsLastEvent) {
    TestWorld world;
    auto& animator = world.Spawn<Animator>(kPanel);
    animator.SetTrigger("Bump");
    world.Run(0.5f);
    EXPECT_TRUE(Near(animator.node().Position(), {2, 0, 0}));
    world->Get<Trace>().Take();
    // Bump is left at 0.9 and fades for 0.2, so its clip still passes 1 and raises Ping. One ping
    // in two seconds, ending in Hidden, shows that the trigger didn't fire again.
    world.Run(2);
    EXPECT_EQ(animator.StateName(), "Hidden");
    EXPECT_EQ(world->Get<Trace>().Take(), "test1:ping ");
}

TEST(Animator, BlendsOnAPlane) {
    TestWorld world;
    auto& animator = world.Spawn<Animator>(R"(
Animator:
  machine:
    parameters: {X: 0, Y: 0}
    states:
      Aim:
        blend: [X, Y]
        points:
          - {at: [1, 0], clip: {tracks: {.:Node.position: [1, 0, 0]}}}
          - {at: [-1, 0], clip: {tracks: {.:Node.position: [-1, 0, 0]}}}
          - {at: [0, 1], clip: {tracks: {.:Node.position: [0, 1, 0]}}}
)");
    // Each clip moves the node to its own blend point, so the position shows the weights directly.
    // Aims outside the triangle are drawn to its nearest point: (0, 5) to the top corner, (-1, 1)
    // to the middle of the left edge.
    const std::pair<Vec2, Vec3> cases[] = {{{1, 0}, kRight}, {{0, 5}, kUp}, {{-1, 1}, {-0.5f, 0.5f, 0}}};
    for (const auto& [aim, expected] : cases) {
        animator.SetFloat("X", aim.x);
        animator.SetFloat("Y", aim.y);
        world.Step();
        EXPECT_TRUE(Near(animator.node().Position(), expected));
    }
}

TEST(Animator, AHandReachesItsGoalWithoutStretchingTheArm) {
    TestWorld world;
    auto& animator = world.Spawn<Animator>(R"(
Animator: {leftHand: $Hand}
children: {Arm: {children: {Forearm: {position: [0, -1, 0], children: {Hand: {position: [0, -1, 0]}}}}}})");
    // Two segments of length 1 reach 2 at most. The first goal is about 1.16 away and is met
    // exactly; the second, 9 away, leaves the arm straight with the hand at 2.
    const std::pair<Vec3, Vec3> cases[] = {{{1, 0.5f, 0.3f}, {1, 0.5f, 0.3f}}, {{0, 0, 9}, {0, 0, 2}}};
    for (const auto& [goal, expected] : cases) {
        animator.SetHandGoal(Animator::Hand::Left, goal, kNoRotation, 1);
        world.Step();
        EXPECT_TRUE(Near(animator.leftHand->Position(), expected, 0.01f));
    }
}

}  // namespace
}  // namespace vf
