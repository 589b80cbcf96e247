/*
 * Exercises small relay components that turn physics contacts, numbered events or an object's
 * start into callbacks. Each test builds its own world from scene text, hooks lambdas to the
 * relay, moves bodies or raises ids, then compares a count or a string that records the order of
 * calls.
 */
#include "core/relays/active_object.h"
#include "core/relays/collision_action.h"
#include "core/relays/collision_action_no_physic.h"
#include "core/relays/trigger_action.h"
#include "core/studio/numbered_event_list.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/test_world.h"

namespace vf {
namespace {

TEST(TriggerAction, ReportsOneAcceptedEntryUntilAnyAcceptedBodyLeaves) {
    TestWorld world;
    auto& relay = world.Spawn<TriggerAction>("TriggerAction: {tags: [Player]}\nBoxCollider: {isTrigger: true}");
    std::string story;
    relay.SetTriggerEnterAction([&](Collider&) { story += "replaced "; });
    // Setting an action replaces the one set before, so "replaced" must never reach the story.
    relay.SetTriggerEnterAction([&](Collider&) { story += "in "; });
    relay.onTriggerExit.Add([&] { story += "out "; });
    const auto visitor = [&](const char* tag) -> Node& {
        // Visitors start outside the trigger at 9 and are kinematic, so nothing but move() changes
        // their place.
        return world.Spawn(Concat("RigidBody: {isKinematic: true}\nSphereCollider: {}\nposition: 9\ntag: ", tag));
    };
    const auto move = [&](Node& body, float place) {
        body.Position(Vec3(place));
        world.Run(0.1f);
    };
    Node& stranger = visitor("Enemy");
    Node& first = visitor("Player");
    Node& second = visitor("Player");

    move(stranger, 0);
    move(first, 0);
    move(second, 0);
    move(stranger, 9);
    EXPECT_EQ(story, "in ");
    // The second player's entry was silent because the first was already inside, yet its leaving
    // gives "out". The first then leaves without a report and returns with "in". Resetting the
    // relay lets the second player's entry report as well, which makes "in out in in".
    move(second, 9);
    move(first, 9);
    move(first, 0);
    relay.RessetTrigger();
    move(second, 0);
    EXPECT_EQ(story, "in out in in ");
}

TEST(CollisionAction, ReportsEachLandingOnAnAcceptedTag) {
    // The ball lands twice, once from its first fall and once after the upward push below. On
    // ground with a tag that is not listed, neither landing counts.
    for (const auto& [groundTag, landings] : {std::pair{"Terrain", 2}, {"Untagged", 0}}) {
        TestWorld world;
        world.Spawn(Concat("BoxCollider: {bounciness: 0}\nposition: [0, -2, 0]\ntag: ", groundTag));
        auto& relay =
            world.Spawn<CollisionAction>("CollisionAction: {tags: [Terrain]}\nRigidBody: {}\nSphereCollider: {}");
        int heard = 0;
        relay.SetCollisionEnterAction([&](const Collision&) { ++heard; });
        world.Run(1);
        relay.node().Get<RigidBody>()->Velocity(kUp * 4.0f);
        world.Run(2);
        EXPECT_EQ(heard, landings);
    }
}

TEST(CollisionActionNoPhysic, ReportsOnceEachTimeSomethingIsJustAhead) {
    TestWorld world;
    world.Spawn("BoxCollider: {}\nposition: [0, 0, 2]");
    auto& relay = world.Spawn<CollisionActionNoPhysic>("CollisionActionNoPhysic: {radius: 0.5, layerMask: all}");
    int heard = 0;
    relay.SetCollisionEnterAction([&](const CastHit&) { ++heard; });
    // The relay nears the box, backs off to 0 and nears it again: two reports with one logged loss
    // between them. Each place lasts two steps, so staying close must not report again.
    for (const float z : {0.4f, 0.6f, 0.8f, 0.0f, 0.7f}) {
        relay.node().Position({0, 0, z});
        world.Step(2);
    }
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(world.Logged("NO COLISION"), 1);
}

TEST(NumberedEventList, RaisesOnlyTheAskedIdAndKeepsWhatDataBound) {
    TestWorld world;
    auto& list = world.Spawn<Vantor::NumberedEventList>(R"(
NumberedEventList: {eventHandlers: [{id: 2, OnEvent: ./Lamp:Node.ToggleActive}]}
children: {Lamp: {active: false}})");
    std::string story;
    list.AddActionHandler(2, [&] { story += "a"; });
    // Setting replaces the "a" added in code but leaves the binding from the scene data, which
    // still toggles the lamp. Id 7 raises nothing, id 2 gives "b", and the call without an id
    // reaches the handler added without one, giving "c".
    list.SetActionHandler(2, [&] { story += "b"; });
    list.AddActionHandler([&] { story += "c"; });
    list.HandlerInvoke(7);
    list.HandlerInvoke(2);
    list.HandlerInvoke();
    EXPECT_EQ(story, "bc");
    EXPECT_TRUE(list.node().Child(0).IsActive());
}

TEST(ActiveObject, SwitchesItsObjectOnWhenItStarts) {
    TestWorld world;
    const auto& relay = world.Spawn<ActiveObject>("{ActiveObject: {go: ./Sign}, children: {Sign: {active: false}}}");
    EXPECT_FALSE(relay.go->IsActive());
    // Spawning alone does not start the component; the first step does.
    world.Step();
    EXPECT_TRUE(relay.go->IsActive());
}

}  // namespace
}  // namespace vf
