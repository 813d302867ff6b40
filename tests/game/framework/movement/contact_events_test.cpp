/*
 * Drives the contact-listing components by calling their contact callbacks directly, so no physics
 * step has to run. The tests spawn a component and some tagged colliders, report begin, stay and
 * end contacts to it, and compare the raised events with the list from GetEnteredObjects. Tag
 * filters, repeated contacts and memory use are covered that way. The last test stands apart and
 * checks how far layer and tag changes reach down a scene tree.
 */
#include "game/framework/movement/contact_events.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "game/foundation/foundation_test.h"
#include "support/allocations.h"

namespace qz {
namespace {

class ContactEventsTest : public FoundationTest {
 protected:
  // Name and tag get the same text, so a filter can act on the tag while the handlers record the
  // name.
  Ref<Collider> Tagged(const std::string& tag) {
    return Spawn(fmt::format("{{name: {0}, tag: {0}, components: [BoxCollider]}}", tag))->Get<Collider>();
  }
  /// The contacts are told to the component as the physics would tell them.
  static Component& Told(Ref<Component> component) { return *component; }
};

TEST_F(ContactEventsTest, TagListsAdmitAndExcludeAtEveryStep) {
  struct Case {
    const char* filters;
    const char* reported;
  };
  // With Player both admitted and excluded nothing gets through: the exclusion drops Player, and
  // Enemy is not on the admitting list.
  for (const auto& [filters, reported] : {Case{"{}", "Player Enemy "}, Case{"{TagFilter: [Player]}", "Player "},
                                          Case{"{TagFilterExclude: [Player]}", "Enemy "},
                                          Case{"{TagFilter: [Player], TagFilterExclude: [Player]}", ""}}) {
    const auto events = Spawn(fmt::format("components: [{{TriggerEvent: {}}}]", filters))->Get<TriggerEvent>();
    std::string entered, stayed, exited;
    events->OnTriggerEnteredEvent.Add(this, [&](Ref<Collider> other) { entered += other->name() + " "; });
    events->OnTriggerStayEvent.Add(this, [&](Ref<Collider> other) { stayed += other->name() + " "; });
    events->OnTriggerExitedEvent.Add(this, [&](Ref<Collider> other) { exited += other->name() + " "; });
    const std::vector<Ref<Collider>> others = {Tagged("Player"), Tagged("Enemy")};
    for (const auto& other : others) Told(events).OnTriggerEnter(other);
    // Each reported name ends in one space, so counting spaces counts names: "Player Enemy " gives
    // 2 and the empty string gives 0.
    const auto admitted = static_cast<size_t>(std::ranges::count(std::string_view(reported), ' '));
    // This has to be read before the exits below, which empty the list again.
    EXPECT_EQ(events->GetEnteredObjects().size(), admitted) << filters;
    for (const auto& other : others) Told(events).OnTriggerStay(other);
    for (const auto& other : others) Told(events).OnTriggerExit(other);
    EXPECT_EQ(entered, reported) << filters;
    EXPECT_EQ(stayed, reported) << filters;
    EXPECT_EQ(exited, reported) << filters;
    EXPECT_TRUE(events->GetEnteredObjects().empty()) << filters;
  }
}

TEST_F(ContactEventsTest, AContactTwiceBegunAndOnceEndedStaysListedOnce) {
  const auto events = Spawn("components: [ColliderEvent]")->Get<ColliderEvent>();
  const Contact touch{.collider = Tagged("Crate")};
  Told(events).OnContactEnter(touch);
  Told(events).OnContactEnter(touch);
  // One end after two begins must leave one entry, since dropping the collider here would lose a
  // contact that is still open.
  Told(events).OnContactExit(touch);
  ASSERT_EQ(events->GetEnteredObjects().size(), 1u);
  EXPECT_EQ(events->GetEnteredObjects()[0].collider, touch.collider);
}

TEST_F(ContactEventsTest, MeetingsThatBeginAndEndInAStepTakeNoMemory) {
  // Both lists are filled in the middle of a physics step.
  if (!engine::AllocationCount::Counts()) GTEST_SKIP() << "the sanitizers keep the allocator";
  const auto solid = Spawn("components: [ColliderEvent]")->Get<ColliderEvent>();
  const auto trigger = Spawn("components: [TriggerEvent]")->Get<TriggerEvent>();
  std::vector<Ref<Collider>> others;
  // The colliders are made before the counter exists, so that spawning them does not count. All
  // eight are then entered before the first one ends, so both lists have to hold eight without
  // allocating.
  for (int i = 0; i < 8; ++i) others.push_back(Tagged(fmt::format("Crate{}", i)));
  const engine::AllocationCount count;
  for (const auto& other : others) {
    Told(solid).OnContactEnter(Contact{.collider = other});
    Told(trigger).OnTriggerEnter(other);
  }
  for (const auto& other : others) {
    Told(solid).OnContactExit(Contact{.collider = other});
    Told(trigger).OnTriggerExit(other);
  }
  EXPECT_EQ(count.made(), 0u);
  EXPECT_TRUE(solid->GetEnteredObjects().empty());
  EXPECT_TRUE(trigger->GetEnteredObjects().empty());
}

TEST_F(ContactEventsTest, LayersAndTagsReachTheWholeSubtreeOnlyWhenAsked) {
  const auto root = Spawn("children: [{name: Arm, children: [{name: Claw}]}]");
  // Without the last argument only the root changes, so Arm still has layer 0. With true the
  // change also reaches Claw, two levels down.
  SceneObjectExt::SetLayer(root, 30);
  EXPECT_EQ(root->FindChild("Arm")->layer(), 0);
  SceneObjectExt::SetLayer(root, 31, true);
  SceneObjectExt::SetTag(root, "Player", true);
  EXPECT_EQ(root->FindChild("Arm/Claw")->layer(), 31);
  EXPECT_EQ(root->FindChild("Arm/Claw")->tag(), "Player");
}

}  // namespace
}  // namespace qz
