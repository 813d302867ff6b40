/*
 * Drops two bodies through a trigger zone onto a floor and checks which contacts are reported, and
 * that code listeners run before the actions bound to the same contact.
 */
#include "game/foundation/callbacks/contact_callbacks.h"
#include "engine/physics/contact.h"
#include "game/foundation/foundation_test.h"

namespace qz {
namespace {

using ContactCallbackTest = FoundationTest;

TEST_F(ContactCallbackTest, ReportsListedTagsToListenersThenToActions) {
  const auto zone =
      Spawn("{position: [0, 3, 0], components: [{BoxCollider: {size: [9, 1, 9], trigger: true}}, OnTriggerCallback]}")
          ->Get<OnTriggerCallback>();
  const auto floor =
      Spawn("components: [{BoxCollider: {size: [9, 1, 9]}}, {OnCollisionCallback: {tagFilter: [Player]}}]")
          ->Get<OnCollisionCallback>();
  zone->onTriggerEnter.Add(this, [this](Ref<Collider> other) { trace += other->name() + " enters"; });
  Trace(zone->onTriggerEnterEvent, "! ");
  Trace(zone->onTriggerExit, "leaves ");
  floor->onCollisionEnter.Add(this,
                              [this](const Contact& contact) { trace += contact.OtherObject()->name() + " lands"; });

  // The zone keeps its default tags, which let the untagged crate through but not the robot tagged
  // Player. The floor lists Player alone, so it reports the robot and stays silent about the
  // crate.
  Spawn("{name: Crate, position: [-2, 5, 0], components: [BoxCollider, RigidBody]}");
  Spawn("{name: Robot, tag: Player, position: [2, 5, 0], components: [BoxCollider, RigidBody]}");
  RunSeconds(2.f);
  EXPECT_EQ(trace, "Crate enters! leaves Robot lands");
}

}  // namespace
}  // namespace qz
