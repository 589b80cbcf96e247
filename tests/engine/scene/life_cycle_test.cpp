/*
 * Pins down the order and timing of everything that happens to a node: callbacks, physics steps,
 * routines, events, pooling and scene changes. Most tests spawn probes, which write each callback
 * into the world's one trace; a test steps the world and takes the text, which also empties it, so
 * each comparison covers only what happened since the last. Physics runs in fixed steps of 0.02 s,
 * while a test frame lasts 1/60 s.
 */
#include "engine/data/describe.h"
#include "engine/scene/pool.h"
#include "engine/scene/probe.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/scene_loader.h"
#include "support/test_world.h"

namespace vf {
namespace {

class SteppingProbe : public Probe {
    VF_TYPE(SteppingProbe, Probe)
    void PhysicsStep() override {
        Note("physics");
        node().Position(node().Position() + kRight);
    }
    void FrameStep() override { Note("frame"); }
    void LateStep() override { Note("late"); }
};

VF_DESCRIBE(SteppingProbe) {}

Routine NoteEachFrame(Probe* probe) {
    for (;;) {
        probe->Note("routine");
        co_await NextFrame{};
    }
}

TEST(LifeCycle, RunsInOrderFromCreationToDestruction) {
    TestWorld world;
    Trace& trace = world->Get<Trace>();
    // All nodes are created before any is switched on. C is inactive and leaves no trace, neither
    // now nor when the root is destroyed.
    const Ref<Node> root = &world.Spawn("children: {A: {SteppingProbe: }, B: {Probe: }, C: {active: false, Probe: }}");
    EXPECT_EQ(trace.Take(), "A:created B:created A:on B:on ");

    auto* probe = root->Find("A")->Get<Probe>();
    // A routine runs at once up to its first `co_await`, so its first note comes before the
    // component has even started.
    probe->StartRoutine(NoteEachFrame(probe));
    EXPECT_EQ(trace.Take(), "A:routine ");
    world->Step(0.03f);
    EXPECT_EQ(trace.Take(), "A:started B:started A:physics A:frame A:routine A:late ");

    // Takes effect only at the end of the next step: the nodes still get their frame, the
    // reference still holds, and then all are switched off before the first is destroyed. That
    // step brings no physics, as 0.01 s left over and 0.001 s do not make 0.02 s.
    root->Destroy();
    EXPECT_TRUE(root);
    world->Step(0.001f);
    EXPECT_EQ(trace.Take(), "A:frame A:routine A:late A:off B:off A:destroyed B:destroyed ");
    EXPECT_FALSE(root);
}

TEST(LifeCycle, ALongFrameIsCappedAndNoPhysicsRunsAtScaleZero) {
    TestWorld world;
    const Node& node = world.Spawn("SteppingProbe:");
    // The ten seconds are cut to 0.05 s, which holds two physics steps of 1 m each. At scale zero
    // the clock stands still as well, so it still reads 0.05 at the end.
    world->Step(10);
    EXPECT_EQ(node.Position().x, 2);
    Time::Scale(0);
    world.Run(1);
    EXPECT_EQ(node.Position().x, 2);
    EXPECT_NEAR(Time::Now(), 0.05, 1e-6);
}

TEST(LifeCycle, WhatMovesInPhysicsStepsIsDrawnAtAnEvenPace) {
    TestWorld world;
    Node& node = world.Spawn("{SteppingProbe: , children: {Hat: {position: [0, 1, 0]}}}");
    world.Step(3);
    // With 50 physics steps to 60 frames, some frames have no step at all. The drawn position has
    // to even this out to 50/60 m a frame, and a child has to be carried along with its parent.
    for (int frame = 0; frame < 12; ++frame) {
        const Vec3 before = node.Child(0).DrawnPosition();
        world.Step();
        EXPECT_TRUE(Near(node.Child(0).DrawnPosition() - before, {50.0f / 60, 0, 0}));
    }
    // A position set from outside the physics steps is a jump and must not be smoothed.
    node.Position({100, 0, 0});
    EXPECT_TRUE(Near(node.DrawnPosition(), {100, 0, 0}));
}

Routine Wait(Probe* probe, float seconds) {
    co_await Seconds{seconds};
    probe->Note("waited");
}

Routine WaitTwice(Probe* probe) {
    co_await Wait(probe, 0.25f);
    co_await Wait(probe, 0.25f);
    probe->Note("done");
}

TEST(Routines, NestAndWaitInGameTime) {
    TestWorld world;
    auto& probe = world.Spawn("children: {A: {Probe: }}").Child(0).Add<Probe>();
    world.Step();
    world->Get<Trace>().Take();
    Time::Scale(0.5f);
    const RoutineHandle routine = probe.StartRoutine(WaitTwice(&probe));
    probe.CallAfter("Ping", 0.4f);
    // At half speed 59 frames make 0.49 s of game time: the first wait ends at 0.25 s and the call
    // comes at 0.4 s. Frame 60 reaches 0.5 s, and the outer routine goes on in the same frame in
    // which the inner one ends.
    world.Step(59);
    EXPECT_EQ(world->Get<Trace>().Take(), "A:waited A:ping ");
    world.Step();
    EXPECT_EQ(world->Get<Trace>().Take(), "A:waited A:done ");
    EXPECT_FALSE(routine.IsRunning());
}

Routine EndOwnNode(Probe* probe, void (*end)(Node&)) {
    co_await NextFrame{};
    end(probe->node());
    // The probe must outlive the call that ends its node, because the routine runs on to its next
    // `co_await`. Only there does it stop for good.
    probe->speed = 1;
    co_await NextFrame{};
    ADD_FAILURE() << "the routine outlived its node";
}

TEST(Routines, EndWithTheirNodeEvenFromInside) {
    const auto destroy = [](Node& node) { node.Destroy(); };
    // Switching off ends the routine, and switching on again right away must not bring it back.
    const auto flicker = [](Node& node) {
        node.SetActive(false);
        node.SetActive(true);
    };
    // The plus turns each lambda into a plain function pointer; without it the two have different
    // types and cannot share a list.
    for (void (*end)(Node&) : {+destroy, +flicker}) {
        TestWorld world;
        auto& probe = world.Spawn<Probe>("Probe:");
        const RoutineHandle routine = probe.StartRoutine(EndOwnNode(&probe, end));
        world.Step(4);
        EXPECT_FALSE(routine.IsRunning());
    }
}

Routine FollowOther(Probe* probe) {
    co_await NextFrame{};
    probe->other->Ping();
}

TEST(Routines, FollowingAnEmptyReferenceIsLoggedAndTheGameGoesOn) {
    TestWorld world;
    auto& probe = world.Spawn<Probe>("Probe:");
    probe.StartRoutine(FollowOther(&probe));
    world.Step(3);
    EXPECT_EQ(world.TakeErrors(), std::vector<std::string>{"Probe on test1: followed an empty vf::Ref<vf::Probe>"});
}

TEST(Events, ListenersMayChangeWhileItFires) {
    TestWorld world;
    Node& root = world.Spawn("{Probe: {onValue: $C:Probe.Take}, children: {A: {Probe: }, B: {Probe: }, C: {Probe: }}}");
    const auto probes = root.GetAllInChildren<Probe>();
    Event<float>& event = probes[0]->onValue;
    // While the event fires, this listener removes itself and B's, and adds one for C. B, still
    // waiting for its turn, is no longer called, and C's ping has to wait for the next firing.
    event.Add(probes[1], [&] {
        event.RemoveAllOf(probes[1]);
        event.Remove(probes[2], &Probe::Ping);
        event.Add(probes[3], &Probe::Ping);
    });
    event.Add(probes[2], &Probe::Ping);
    Trace& trace = world->Get<Trace>();
    trace.Take();

    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(trace.Take(), "C:1 C:2 C:ping ");
    // Clears only the listeners added in code. The one written in the YAML still answers with 3,
    // and is not part of the count checked below.
    event.RemoveAll();
    event.Invoke(3);
    EXPECT_EQ(trace.Take(), "C:3 ");

    event.Add(probes[1], &Probe::Ping);
    probes[1]->node().Destroy();
    world.Step();
    EXPECT_EQ(event.ListenerCount(), 0U);
}

TEST(Pool, ACalledOffReturnDoesNotTakeTheNextUserAway) {
    const TestWorld world;
    world.Define("ball", "Probe:");
    const Node* ball = &world->Assets().Require<Node>("ball");
    Node* first = Pool::Spawn(ball);
    Pool::DespawnAfter(*first, 0.5f);
    Pool::Despawn(*first);
    // The second return must do nothing. If the pool held the node twice, both of the next two
    // calls would hand out the same one.
    Pool::Despawn(*first);
    EXPECT_EQ(Pool::Spawn(ball), first);
    EXPECT_NE(Pool::Spawn(ball), first);
    // Runs past the 0.5 s of the delayed return, which the early return has called off; otherwise
    // it would switch off the node under its new user.
    world.Run(1);
    EXPECT_TRUE(first->IsActive());
}

TEST(Scenes, AHeldLoadWaitsAndKeptNodesSurvive) {
    const TestWorld world;
    world.Define(world->Settings().scenes[0], "children: {Kept: , Lost: }");
    world.Define(world->Settings().scenes[1], "children: {New: }");
    auto& scenes = world->Get<SceneLoader>();
    scenes.LoadNow(0);
    world->SceneRoot().Find("Kept")->KeepAcrossScenes();
    const auto load = scenes.LoadAsync(1);
    // Holds the load at `kLoaded` however many frames pass, with the old scene still in place; the
    // change of scene comes in the step after this is allowed again.
    load->allowActivation = false;
    world.Step(5);
    EXPECT_EQ(load->progress, SceneLoad::kLoaded);
    EXPECT_TRUE(world->SceneRoot().Find("Lost"));

    load->allowActivation = true;
    world.Step();
    EXPECT_EQ(scenes.CurrentIndex(), 1);
    EXPECT_TRUE(world->SceneRoot().Find("Kept") && world->SceneRoot().Find("New"));
    EXPECT_FALSE(world->SceneRoot().Find("Lost"));
}

}  // namespace
}  // namespace vf
