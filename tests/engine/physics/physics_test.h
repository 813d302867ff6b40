/*
 * Gives the physics tests a fixture that fills a scene through content text and moves time on by
 * whole physics steps. What the spawning helpers put in can be queried at once, while forces and
 * velocities take effect as frames are run. Positions are given in world space, also for an object
 * put under a parent.
 */
#pragma once

#include "engine/content/content.h"
#include "engine/core/time.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/scene/instantiate.h"
#include "support/engine_test.h"

namespace engine {

#define EXPECT_VEC_NEAR(actual, expected, tolerance) EXPECT_TRUE(::engine::IsNear(actual, expected, tolerance))

// A NaN in either vector makes the comparison false, so it fails the test instead of passing
// unnoticed.
inline testing::AssertionResult IsNear(Vec3 a, Vec3 b, float tolerance) {
  if (Distance(a, b) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", a.x, a.y, a.z, b.x, b.y, b.z);
}

/// Time passes a physics step at a time.
class PhysicsTest : public EngineTest {
 protected:
  /// Calls `before` ahead of each step.
  void Step(int count = 1, const std::function<void()>& before = {}) {
    for (int i = 0; i < count; ++i) {
      if (before) before();
      // Frames are run until the physics clock has moved, so a frame that rounding leaves short of
      // a step is followed by another.
      for (const float then = Time::PhysicsNow(); Time::PhysicsNow() == then;) app().Frame(Time::kPhysicsStep);
    }
  }

  /// `components` is the inside of a content list.
  Ref<SceneObject> Put(Vec3 position, std::string_view components, Ref<SceneObject> parent = nullptr) {
    const Ref<SceneObject> object = Spawn(fmt::format("components: [{}]", components), parent);
    object->SetPosition(position);
    return object;
  }
  Ref<RigidBody> Body(Vec3 position, std::string_view collider = "BoxCollider", std::string_view fields = "") {
    return Put(position, fmt::format("{{RigidBody: {{{}}}}}, {}", fields, collider))->Get<RigidBody>();
  }
  /// Its top is at height 0.
  Ref<SceneObject> Floor() { return Put({0, -0.5f, 0}, "{BoxCollider: [200, 1, 200]}"); }
  Ref<RigidBody> Robot(Vec3 position) {
    const Ref<SceneObject> robot = Spawn("use: physics/robot");
    robot->SetPosition(position);
    return robot->Get<RigidBody>();
  }

  /// One step of driving as the game does it.
  static void Drive(Ref<RigidBody> body, Vec3 direction, float speed = 16.f) {
    body->MovePosition(body->Position() + Normalized(direction) * (speed * Time::kPhysicsStep));
    body->MoveRotation(RotateTowards(body->Rotation(), LookRotation(direction), 10.f));
  }
};

}  // namespace engine
