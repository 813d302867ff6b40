/*
 * Steps a physics world until a dropped box falls asleep, then checks what keeps it asleep, what
 * wakes it and which bodies never sleep. Most tests first lay a floor, let the fixture's helper
 * bring a box to rest on it, disturb that box and step again. A small component on the box counts
 * contact callbacks, so the tests also see whether sleeping or waking repeats or drops a contact.
 * Gravity is global, so the test that changes it puts it back.
 */
#include "engine/physics/physics_test.h"

namespace engine {
namespace {

/// Counts the contacts it is told of, by kind.
class ContactCount : public Component {
 public:
  int entered = 0, stayed = 0, exited = 0;

 private:
  ENGINE_TYPE(ContactCount, Component);
  void OnContactEnter(const Contact&) override { ++entered; }
  void OnContactStay(const Contact&) override { ++stayed; }
  void OnContactExit(const Contact&) override { ++exited; }
};

ENGINE_DESCRIBE(ContactCount) {}

class SleepingTest : public PhysicsTest {
 protected:
  /// A box dropped on the floor, once it sleeps.
  Ref<RigidBody> Sleeper(Vec3 at = {0, 0.5f, 0}) {
    // Starts 0.2 above the asked place, so the box has to land and settle there. The 200 steps
    // bound the wait, and a box still awake after them fails the expectation below.
    const auto box = Body(at + kUp * 0.2f, "BoxCollider, ContactCount");
    for (int i = 0; i < 200 && !box->IsSleeping(); ++i) Step();
    EXPECT_TRUE(box->IsSleeping());
    return box;
  }

  Ref<SceneObject> floor_;
};

TEST_F(SleepingTest, ARestingBodySleepsReportingItsContactsAndStandsStill) {
  floor_ = Floor();
  const auto box = Sleeper();
  const Vec3 at = box->Position();
  const auto& count = *box->Get<ContactCount>();
  const int stayed = count.stayed;
  Step(100);
  EXPECT_TRUE(box->IsSleeping());
  EXPECT_EQ(box->Position(), at);
  EXPECT_EQ(box->Velocity(), kZero);
  EXPECT_EQ(count.entered, 1);
  EXPECT_EQ(count.exited, 0);
  // A sleeping box still hears one stay for each of the 100 steps, with no new enter or exit.
  EXPECT_EQ(count.stayed, stayed + 100);
}

TEST_F(SleepingTest, WhatHasBeenDrivenOrIsJointedNeverSleeps) {
  floor_ = Floor();
  const auto driven = Body({0, 0.7f, 0});
  Step(5, [&] { driven->MovePosition(driven->Position() + kRight * 0.01f); });
  const auto robot = Robot({6, 1, 0});
  Step(200);
  // The driven box is nearly still by now, so its being awake does not come from leftover motion.
  EXPECT_LT(Length(driven->Velocity()), 0.01f);
  EXPECT_FALSE(driven->IsSleeping());
  for (const auto& body : robot->object()->GetAllInChildren<RigidBody>()) EXPECT_FALSE(body->IsSleeping());
}

TEST_F(SleepingTest, WhatPushesMovesOrChangesASleeperWakesIt) {
  floor_ = Floor();
  const struct {
    std::string_view what;
    std::function<void(Ref<RigidBody>)> disturb;
    // Whether the box should end more than 0.01 from its resting place; a new mass wakes it
    // without moving it.
    bool moves;
  } cases[] = {
      {"a force", [](Ref<RigidBody> box) { box->AddForce(kRight * 50.f, ForceMode::Impulse); }, true},
      {"a velocity", [](Ref<RigidBody> box) { box->SetVelocity(kRight); }, true},
      {"a move", [](Ref<RigidBody> box) { box->MovePosition(box->Position() + kRight * 0.1f); }, true},
      {"a new place", [](Ref<RigidBody> box) { box->object()->SetPosition({3, 2, 0}); }, true},
      {"a new mass", [](Ref<RigidBody> box) { box->SetMass(3.f); }, false},
      {"gravity", [](Ref<RigidBody>) { Physics::SetGravity({20, -9.81f, 0}); }, true},
  };
  for (const auto& [what, disturb, moves] : cases) {
    const auto box = Sleeper();
    const Vec3 at = box->Position();
    disturb(box);
    Step();
    EXPECT_FALSE(box->IsSleeping()) << what;
    Step(5);
    EXPECT_EQ(Distance(box->Position(), at) > 0.01f, moves) << what;
    // Without this the next case's box would be dropped under sideways gravity.
    Physics::SetGravity({0, -9.81f, 0});
    DestroyNow(box->object());
  }
}

TEST_F(SleepingTest, ASleeperWakesWhenSomethingComesNearOrWhatItLiesOnGoes) {
  floor_ = Floor();
  // Another body falling on it.
  const auto box = Sleeper();
  const auto falling = Body({0.3f, 3, 0});
  bool woke = false;
  // Remembered across steps, because the box may be asleep again by the last one.
  Step(60, [&] { woke = woke || !box->IsSleeping(); });
  EXPECT_TRUE(woke);
  // One enter for the floor and one for the falling body: waking does not enter the floor contact
  // again.
  EXPECT_EQ(box->Get<ContactCount>()->entered, 2);
  EXPECT_NEAR(falling->Position().y, 1.5f, 0.05f);
  DestroyNow(falling->object());
  DestroyNow(box->object());

  // A driven body ramming it.
  const auto rammed = Sleeper();
  const auto car = Body({-4, 0.5f, 0}, "BoxCollider", "useGravity: false");
  Step(30, [&] { Drive(car, kRight, 8.f); });
  EXPECT_GT(rammed->Position().x, 0.5f);
  DestroyNow(car->object());
  DestroyNow(rammed->object());

  // A platform that starts to rise under it lifts it.
  const auto platform = Put({10, 0.25f, 0}, "{RigidBody: {kinematic: true}}, {BoxCollider: [4, 0.5, 4]}");
  const auto rider = Sleeper({10, 1, 0});
  Step(25, [&] { platform->Get<RigidBody>()->MovePosition(platform->Get<RigidBody>()->Position() + kUp * 0.02f); });
  // The platform's top is at 0.5, so the rider rests at 1; 25 moves of 0.02 raise it by 0.5 to
  // 1.5.
  EXPECT_NEAR(rider->Position().y, 1.5f, 0.05f);

  // The floor taken away, or switched off.
  for (const bool destroyed : {true, false}) {
    const auto box = Sleeper({-10, 0.5f, 0});
    if (destroyed) {
      DestroyNow(floor_);
    } else {
      floor_->Get<Collider>()->SetEnabled(false);
    }
    Step(20);
    EXPECT_LT(box->Position().y, 0.f) << destroyed;
    DestroyNow(box->object());
    // A floor that was only switched off still exists and has to go before a new one is laid.
    if (!destroyed) DestroyNow(floor_);
    floor_ = Floor();
  }
}

}  // namespace
}  // namespace engine
