/*
 * Records contact callbacks as short words and compares the sequences after running the physics.
 * ContactDiary sits on either side of a contact and notes collisions and triggers in one list, so
 * order shows as well as content. The tests cover a solid touch and its end, triggers with layers,
 * and a trigger that turns itself off from within its own callback.
 */
#include "engine/physics/contact.h"

#include <gmock/gmock.h>

#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/test_world.h"

namespace vf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what it hears, leaving out repeats.
class ContactDiary : public Component, public ContactListener {
    VF_TYPE(ContactDiary, Component)
public:
    std::vector<std::string> entries;
    // Replaced at each CollisionEntered, so it holds the touch that began last.
    Collision first;
    Event<> onEnter;

private:
    void Note(const char* entry) {
        // Only a run of stays is shortened: touch, stay, stay, part becomes touch, stay, part. Two
        // enters in a row are both kept, which the last test relies on.
        if (entries.empty() || entries.back() != entry || entry != std::string("stay")) entries.emplace_back(entry);
    }
    void CollisionEntered(const Collision& collision) override {
        first = collision;
        Note("touch");
    }
    void CollisionStayed(const Collision&) override { Note("stay"); }
    void CollisionExited(const Collision&) override { Note("part"); }
    void TriggerEntered(Collider&) override {
        Note("enter");
        // Comes after the note, since a handler may switch the node off.
        onEnter.Invoke();
    }
    void TriggerStayed(Collider&) override { Note("stay"); }
    void TriggerExited(Collider&) override { Note("exit"); }
    bool WantsStays() const override { return true; }
};

// Lets YAML bind onEnter, as the last test does.
VF_DESCRIBE(ContactDiary) { VF_FIELDS(onEnter); }

TEST(Contact, BothSidesHearOfOneTouchThroughSleepAndOfItsEnd) {
    TestWorld world;
    auto& ground = world.Spawn<ContactDiary>("ContactDiary: {}\nBoxCollider: {size: [9, 2, 9], bounciness: 0}");
    auto& ball = world.Spawn<ContactDiary>(
        "ContactDiary: {}\nRigidBody: {}\nposition: [0, 2, 0]\nchildren: {Shape: {SphereCollider: {}}}");
    world.Run(5);
    // Each side gets a normal that points towards itself: up for the ball, down for the ground.
    // The ball's collider is on a child, yet the diary beside the body hears of it.
    EXPECT_TRUE(Near(ball.first.normal, kUp));
    EXPECT_TRUE(Near(ground.first.normal, -kUp));
    EXPECT_TRUE(Near(ball.first.point, kUp, 0.1f));
    EXPECT_EQ(ground.first.collider->Body(), ball.node().Get<RigidBody>());

    ball.node().Get<RigidBody>()->Velocity(kUp * 9.0f);
    // At 9 upwards the ball is still over 2 metres up after 0.3 s, so it can't land and add a
    // second touch.
    world.Run(0.3f);
    EXPECT_THAT(ground.entries, ElementsAre("touch", "stay", "part"));
    EXPECT_EQ(ball.entries, ground.entries);
}

TEST(Contact, ATriggerNoticesBodiesOnItsPartnerLayersAndBlocksNothing) {
    TestWorld world;
    auto& area = world.Spawn<ContactDiary>("ContactDiary: {}\nlayer: Area\nBoxCollider: {size: 2, isTrigger: true}");
    const std::string faller = "\nContactDiary: {}\nRigidBody: {}\nSphereCollider: {}\nposition: [0, 3, 0]";
    auto& walker = world.Spawn<ContactDiary>("layer: Mover" + faller);
    auto& limb = world.Spawn<ContactDiary>("layer: Player" + faller);
    // This box lies inside the area on a layer the area notices, but it has no body, so it must
    // add no entry.
    world.Spawn("layer: Mover\nBoxCollider: {size: 0.1, center: [0.9, 0, 0]}");
    world.Run(2);
    // The exit shows that the walker fell right through.
    EXPECT_THAT(area.entries, ElementsAre("enter", "stay", "exit"));
    EXPECT_EQ(walker.entries, area.entries);
    EXPECT_THAT(limb.entries, IsEmpty());
}

TEST(Contact, ATriggerThatIsSwitchedOffByItsFirstTouchGetsNoSecondAndStartsAfresh) {
    TestWorld world;
    // Two boxes in the same place, so the ball overlaps both in the same step and a second enter
    // would be due.
    world.Spawn("children: {A: {BoxCollider: {}}, B: {BoxCollider: {}}}");
    auto& ball = world.Spawn<ContactDiary>(R"yaml(
RigidBody: {isKinematic: true}
SphereCollider: {isTrigger: true}
ContactDiary:
  onEnter: .:Node.SetActive(false)
)yaml");
    world.Run(0.1f);
    EXPECT_THAT(ball.entries, ElementsAre("enter"));
    // Switching back on counts as a new start: the overlap is reported again, once, with no exit
    // in between.
    ball.node().SetActive(true);
    world.Run(0.1f);
    EXPECT_THAT(ball.entries, ElementsAre("enter", "enter"));
}

}  // namespace
}  // namespace vf
