/*
 * Checks how bodies move under forces, rest on scenery, take on the colliders beneath them and
 * refuse bad values. Expected speeds and resting heights are worked out from mass, size and a step
 * of 0.02 seconds, so a change to how a step integrates will show up as a wrong number. Forces
 * wait for the next step, while a change of place or of hierarchy must be seen by a query straight
 * away.
 */
#include "engine/physics/joints.h"
#include "engine/physics/physics_test.h"

namespace engine {
namespace {

using RigidBodyTest = PhysicsTest;
// With no gravity and no angular drag, only the test's own pushes change the motion, and the limit
// on spin is far above what they give.
constexpr std::string_view kAdrift = "mass: 2, useGravity: false, angularDrag: 0, maxAngularVelocity: 100";

// With mass 2, a unit cube's moment of inertia is 2 / 6 = 1/3. A force of 1 over 0.02 s gives a
// speed of 0.01 and a spin of 0.06; an impulse gives 0.5 and 3. The other two modes leave mass
// out, and the last leaves out time as well.
TEST_F(RigidBodyTest, EachForceModeCountsMassAndTimeItsOwnWay) {
  const struct {
    ForceMode mode;
    float speed, spin;
  } cases[] = {{ForceMode::Force, 0.01f, 0.06f},
               {ForceMode::Impulse, 0.5f, 3.f},
               {ForceMode::Acceleration, 0.02f, 0.02f},
               {ForceMode::VelocityChange, 1.f, 1.f}};
  for (const auto& [mode, speed, spin] : cases) {
    const auto body = Body(kZero, "BoxCollider", kAdrift);
    body->AddForce(kRight, mode);
    body->AddTorque(kUp, mode);
    body->SetVelocity(kZero);  // Does not cancel what is waiting for the step.
    // The second step shows that a push is spent in the first: a force that stayed on would reach
    // 0.02, not 0.01.
    Step(2);
    EXPECT_VEC_NEAR(body->Velocity(), kRight * speed, 1e-5f);
    EXPECT_VEC_NEAR(body->AngularVelocity(), kUp * spin, spin * 0.01f);
    DestroyNow(body->object());
  }
}

TEST_F(RigidBodyTest, PushesOffCentreSpinAndExplosionsFadeAndLift) {
  // The collider's offset puts the centre of mass at z 3, so the push at 3.5 has an arm of 0.5.
  // That gives a torque of 0.5 and, over an inertia of 1/3, a spin of 1.5.
  const auto struck = Body({0, 20, 0}, "{BoxCollider: {center: [0, 0, 3]}}", kAdrift);
  // Its near face is 5 from the blast, half of the radius, so half of the 10 arrives. The lift of
  // 5 equals that distance, which is why the push climbs at 45 degrees.
  const auto near = Body({5.5f, 0, 0}, "BoxCollider", kAdrift);
  // Its near face is at 10.5, just outside the radius of 10.
  const auto far = Body({0, 0, 11}, "BoxCollider", kAdrift);
  struck->AddForceAtPosition(kRight, {0, 20, 3.5f}, ForceMode::Impulse);
  for (const auto& body : {near, far}) body->AddExplosionForce(10, kZero, 10, 5, ForceMode::VelocityChange);
  Step();
  EXPECT_VEC_NEAR(struck->AngularVelocity(), kUp * 1.5f, 0.02f);
  EXPECT_VEC_NEAR(near->Velocity(), Normalized(Vec3(1, 1, 0)) * 5.f, 1e-3f);
  EXPECT_EQ(far->Velocity(), kZero);
}

TEST_F(RigidBodyTest, ABodyWeighsTheCollidersItCarriesAsTheyComeAndGo) {
  const auto body = Body({0, 20, 0}, "BoxCollider", kAdrift);
  const auto spinAfterAPushAt = [&](float forward) {
    // Each push starts from rest, so the spin measured comes from that push alone.
    body->SetVelocity(kZero);
    body->SetAngularVelocity(kZero);
    body->AddForceAtPosition(kRight, body->object()->Position() + kForward * forward, ForceMode::Impulse);
    Step();
    return Length(body->AngularVelocity());
  };
  EXPECT_NEAR(spinAfterAPushAt(0.f), 0.f, 1e-4f);
  const auto arm = Put({0, 20, 3}, "BoxCollider", body->object());
  // Two equal boxes at 0 and 3 along Z balance at 1.5. A push there must not turn the body, while
  // one at its own origin now does.
  EXPECT_NEAR(spinAfterAPushAt(1.5f), 0.f, 1e-3f) << "the centre lies between the two";
  EXPECT_GT(spinAfterAPushAt(0.f), 0.1f);
  DestroyNow(arm);
  EXPECT_NEAR(spinAfterAPushAt(0.f), 0.f, 1e-4f) << "and goes back once the arm is gone";
}

TEST_F(RigidBodyTest, SettingsChangeLive) {
  Floor();
  const auto body = Body({0, 50, 0});
  body->SetDrag(2.f);
  Step(200);
  // Each step adds 9.81 * 0.02 = 0.196 of speed and then keeps 1 - 2 * 0.02 = 0.96 of the whole,
  // which settles at 0.196 * 0.96 / 0.04 = 4.71.
  EXPECT_NEAR(body->Velocity().y, -4.71f, 0.02f);
  body->SetKinematic(true);
  const Vec3 held = body->Position();
  Step(5);
  EXPECT_EQ(body->Position(), held);
  body->SetKinematic(false);
  // With detection off the body is missing from queries and the floor no longer holds it, so it
  // falls through.
  body->SetDetectCollisions(false);
  body->SetPosition({0, 0.5f, 0});
  EXPECT_EQ(Physics::OverlapSphere({0, 0.5f, 0}, 0.1f).size(), 0u);
  Step(50);
  EXPECT_LT(body->Position().y, -1.f);
}

TEST_F(RigidBodyTest, EveryShapeTumblesToRest) {
  Floor();
  // The height at which the centre comes to rest: half the box's side, the sphere's radius, and
  // the capsule's radius as it ends up lying on its side.
  const std::pair<std::string_view, float> shapes[] = {
      {"BoxCollider", 0.5f}, {"{SphereCollider: 0.7}", 0.7f}, {"{CapsuleCollider: {radius: 0.3}}", 0.3f}};
  for (const auto& [shape, height] : shapes) {
    // The angular drag stops the round shapes from rolling on.
    const auto body = Body({0, 4, 0}, shape, "angularDrag: 2");
    body->SetRotation(FromEuler(30, 20, 50));
    Step(300);
    EXPECT_NEAR(body->Position().y, height, 0.01f) << shape;
    EXPECT_VEC_NEAR(body->Velocity(), kZero, 0.05f) << shape;
    DestroyNow(body->object());
  }
}

TEST_F(RigidBodyTest, AStackStands) {
  Floor();
  Ref<RigidBody> top;
  // Each box is set 0.05 farther along X than the one below, so the fifth stands at x 0.2 and must
  // still be there after 500 steps.
  for (int level = 0; level < 5; ++level) top = Body({0.05f * level, 0.5f + level, 0});
  Step(500);
  EXPECT_VEC_NEAR(top->Position(), Vec3(0.2f, 4.5f, 0), 0.05f);
}

TEST_F(RigidBodyTest, OnlyAContinuousBulletIsStoppedByAThinWall) {
  Put({0, 0, 10}, "{BoxCollider: [20, 20, 0.1]}");
  const auto plain = Body({-2, 0, 0}, "{SphereCollider: 0.1}", "useGravity: false");
  const auto careful = Body({2, 0, 0}, "{SphereCollider: 0.1}", "useGravity: false, continuous: true");
  // At 150 a bullet covers 3 in a step, from z 9 to 12, and so jumps the wall, which is 0.1 thick.
  // The continuous one stops at 10 - 0.05 - 0.1 = 9.85, where its surface meets the wall.
  for (const auto& bullet : {plain, careful}) bullet->SetVelocity({0, 0, 150});
  Step(10);
  EXPECT_GT(plain->Position().z, 20.f);
  EXPECT_NEAR(careful->Position().z, 9.85f, 0.01f);
}

TEST_F(RigidBodyTest, CollidersJoinTheNearestBodyAsTheHierarchyChanges) {
  Floor();
  const auto body = Body({0, 3, 0});
  const auto leg = Put({0, 2, 0}, "BoxCollider", body->object());
  const auto legCollider = leg->Get<Collider>();
  Step(100);
  // The leg hangs 1 below the body and stands on the floor at 0.5, which holds the body at 1.5.
  EXPECT_NEAR(body->Position().y, 1.5f, 0.02f);
  EXPECT_EQ(legCollider->Body(), body);

  leg->Add<RigidBody>();  // Torn off, but still a child.
  EXPECT_EQ(legCollider->Body(), leg->Get<RigidBody>());
  leg->Move({5, 0, 0});
  Step(100);
  EXPECT_NEAR(body->Position().y, 0.5f, 0.02f);
  EXPECT_VEC_NEAR(leg->Position(), Vec3(5, 0.5f, 0), 0.05f);

  // The leg's collider goes back to the body above it in the hierarchy, although it now stands 5
  // away.
  DestroyComponentNow(leg->Get<RigidBody>());
  EXPECT_EQ(legCollider->Body(), body);
  EXPECT_EQ(Physics::Raycast({5, 5, 0}, kDown)->body, body);
  // With no body above it the collider becomes scenery, so it stays where it is when the body is
  // moved off.
  leg->SetParent(nullptr);
  EXPECT_FALSE(legCollider->Body());
  body->SetPosition({0, 9, 0});
  Step();
  EXPECT_EQ(Physics::Raycast({5, 5, 0}, kDown)->collider, legCollider);
  leg->SetParent(body->object());
  EXPECT_EQ(legCollider->Body(), body);

  // A body on an object between the two, and the object between moved under another body.
  const Ref<SceneObject> middle = Put({0, 2, 0}, "", body->object());
  leg->SetParent(middle);
  EXPECT_EQ(legCollider->Body(), body);
  // The nearest body upward wins, so a new one in between takes the collider over and gives it
  // back when it is removed.
  middle->Add<RigidBody>();
  EXPECT_EQ(legCollider->Body(), middle->Get<RigidBody>());
  DestroyComponentNow(middle->Get<RigidBody>());
  EXPECT_EQ(legCollider->Body(), body);
  const auto other = Body({8, 3, 0});
  middle->SetParent(other->object());
  EXPECT_EQ(legCollider->Body(), other);
}

TEST_F(RigidBodyTest, ACollidersPlaceOnItsBodyFollowsWhatLiesBetweenThem) {
  const auto body = Body(kZero, "BoxCollider", kAdrift);
  const auto arm = Put({3, 0, 0}, "", body->object());
  // Positions are in world space, so the hand sits right at the arm's origin, and scaling the arm
  // later makes it grow without shifting it.
  const auto hand = Put({3, 0, 0}, "SphereCollider", arm)->Get<Collider>();
  body->SetVelocity({0, 0, 5});
  Step();
  const Vec3 moved = body->Position();
  EXPECT_EQ(Physics::Raycast(moved + Vec3(3, 5, 0), kDown)->collider, hand);

  arm->SetLocalPosition({3, 0, 4});
  EXPECT_EQ(Physics::Raycast(moved + Vec3(3, 5, 4), kDown)->collider, hand);
  Step();
  // Asked again after a step, since the body's own motion must carry the collider from its new
  // place and not from the old one.
  EXPECT_EQ(Physics::Raycast(body->Position() + Vec3(3, 5, 4), kDown)->collider, hand);
  arm->SetLocalScale({2, 2, 2});
  // Doubled, the sphere has a radius of 1, so a ray from 5 above its centre travels 4.
  EXPECT_NEAR(Physics::Raycast(body->Position() + Vec3(3, 5, 4), kDown)->distance, 4.f, 1e-3f);
}

TEST_F(RigidBodyTest, ShrinkingToNothingAndGrowingBackIsSound) {
  Floor();
  const auto robot = Robot({0, 0.5f, 0});
  Step(5);
  robot->object()->SetLocalScale(kZero);
  Step(5);
  // Only the floor is found: at zero scale none of the robot's colliders answers.
  EXPECT_EQ(Physics::OverlapSphere(kUp, 5.f).size(), 1u);
  robot->object()->SetLocalScale(kOne);
  robot->SetPosition(kUp);
  Step(100);
  EXPECT_NEAR(robot->Position().y, 0.5f, 0.02f);
  // The fist must come back to its place on the robot, not stay where the collapse left it.
  EXPECT_VEC_NEAR(robot->object()->FindChild("Fist")->LocalPosition(), Vec3(0.7f, 0, 1.8f), 0.02f);
}

// Scenery that has stood still for a while is met where it is put: a slab put under a falling box catches it, and
// once the box has rested there, taking the slab away lets it fall.
TEST_F(RigidBodyTest, SceneryThatIsPutSomewhereIsMetThereAtOnce) {
  const auto slab = Put({50, -20, 0}, "{BoxCollider: [4, 1, 4]}");
  const auto box = Body({0, 12, 0});
  Step(10);
  slab->SetPosition({0, 5, 0});
  Step(100);
  // The slab's top is at 5.5, so the box rests with its centre at 6.
  EXPECT_NEAR(box->Position().y, 6.f, 0.05f);
  // The box is at rest by now, and losing its support must set it moving again.
  slab->SetPosition({0, -50, 0});
  Step(30);
  EXPECT_LT(box->Position().y, 5.f);
}

TEST_F(RigidBodyTest, BadValuesAreRefusedAndChangeNothing) {
  Floor();
  const auto robot = Robot({0, 0.5f, 0});
  Step(5);
  const Vec3 nan(std::nanf(""));
  robot->SetMass(0.f);
  robot->AddForce(nan);
  robot->AddTorque(Vec3(kInfinity));
  robot->AddExplosionForce(1.f, nan, 1.f);
  robot->SetVelocity(nan);
  robot->MovePosition(nan);
  // A quaternion of zero length stands for no rotation and cannot be normalised.
  robot->MoveRotation(Quat(0, 0, 0, 0));
  // This is a plain field with no call that could refuse it, so the value is caught in the steps
  // that follow.
  robot->GetInChildren<HingeJoint>()->targetAngle = nan.x;
  EXPECT_FALSE(Physics::Raycast(nan, kDown));
  Step(5);
  for (const char* what :
       {"mass", "force", "torque", "explosion", "velocity", "position", "rotation", "joint", "cast"}) {
    EXPECT_TRUE(WasLogged(fmt::format("refused an unusable {}", what))) << what;
  }
  EXPECT_VEC_NEAR(robot->Position(), Vec3(0, 0.5f, 0), 0.02f);
  // In content a bad mass throws while the body is being made, whereas the setter logs it and
  // keeps the old value.
  EXPECT_THROW(Body(kZero, "BoxCollider", "mass: 0"), DataError);
}

}  // namespace
}  // namespace engine
