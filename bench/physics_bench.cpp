/*
 * Simulates a fight between jointed robots in a walled box and times its steps, then prints a hash
 * of where the robots ended up, and finally times sphere casts in the same scene. The step counter
 * runs on through all timed runs and decides who steers where, so the order of steps is part of
 * the result.
 */
#include <bit>

#include "benchmark.h"
#include "engine/core/math/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/instantiate.h"

namespace {

using namespace engine;

constexpr std::string_view kArena = R"(
components: [{BoxCollider: {center: [0, -0.5, 0], size: [32, 1, 32]}}]
children: [{repeat: 4, turn: 90, components: [{BoxCollider: {center: [0, 4, 15.5], size: [32, 8, 1]}}]}]
)";

// The order of the children matters: the fight swings the first, which has hinge limits, and spins
// the second, which has none.
constexpr std::string_view kRobot = R"(
components: [{RigidBody: {mass: 50}}, {BoxCollider: [2.4, 1, 3]}]
children:
  - position: [0, 0.7, 0]
    components:
      - RigidBody: {mass: 5, maxAngularVelocity: 100}
      - HingeJoint: {connectedBody: .., limits: [-20, 95], massScale: 10}
      - BoxCollider: {center: [0, 1, 0], size: [0.2, 2, 0.2]}
      - BoxCollider: {center: [0, 2.2, 0], size: [0.7, 0.6, 1]}
  - position: [0, 0.1, -2.3]
    components:
      - RigidBody: {mass: 2, maxAngularVelocity: 60}
      - HingeJoint: {connectedBody: .., axis: [0, 1, 0]}
      - BoxCollider: [1.4, 0.15, 0.3]
)";

// Eight robots with a hammer and a blade each ram the walls and one another. The budget is 0.15 ms a step.
BENCHMARK(Physics) {
  Instantiate(bench.Template(kArena));
  const Ref<SceneObject> original = bench.Template(kRobot);
  std::array<Ref<RigidBody>, 8> robots;
  std::array<Vec3, 8> headings;
  for (size_t i = 0; i < robots.size(); ++i) {
    robots[i] = Instantiate(original)->Get<RigidBody>();
    // Spaced 45 degrees apart on a circle of radius 10.
    robots[i]->SetPosition(AngleAxis(45.f * i, kUp) * Vec3(0, 0.5f, 10));
  }

  int step = 0;
  const auto fight = [&] {
    for (size_t i = 0; i < robots.size(); ++i) {
      const Ref<SceneObject> robot = robots[i]->object();
      // Also true at step 0, so each heading is set before its first use.
      if (step % 100 == 0) headings[i] = AngleAxis(Random().Range(0.f, 360.f), kUp) * kForward;
      // Robot 0 chases 3 and robot 6 chases 1. As 3 and 8 share no factor, the chase links all
      // eight in one ring.
      const Vec3 toPrey = WithY(robots[(i + 3) % 8]->Position() - robot->Position(), 0.f);
      // Steps 0 to 299 roam, 300 to 599 chase, and so on in turn.
      const Vec3 heading = step / 300 % 2 == 0 ? headings[i] : Normalized(toPrey);
      robots[i]->MovePosition(robot->Position() + heading * (16.f * Time::kPhysicsStep));
      robots[i]->MoveRotation(RotateTowards(robot->Rotation(), LookRotation(heading), 10.f));
      // Of every 60 steps, 20 push one way and 40 push back more weakly. The 7 steps between
      // neighbours keep the hammers out of time: robot 1 starts a stroke at step 53.
      const float swing = (step + 7 * i) % 60 < 20 ? 30.f : -6.f;
      robot->Child(0)->Get<RigidBody>()->AddTorque(robot->Right() * swing, ForceMode::VelocityChange);
      robot->Child(1)->Get<RigidBody>()->AddTorque(robot->Up() * 2.f, ForceMode::VelocityChange);
    }
    bench.app().Frame(Time::kPhysicsStep);
    ++step;
  };
  // In runs that hold both roaming and a scrum, which cost differently.
  constexpr int kStepsInRun = 600;
  // 600 steps hold one roaming and one chasing phase, so every run has the same mix.
  const auto run = [&] {
    for (int i = 0; i < kStepsInRun; ++i) fight();
  };
  bench.Report("physics_8_robots_step_ms", bench.MedianMs(9, run) / kStepsInRun);

  uint32_t hash = 0;
  for (const Ref<RigidBody>& robot : robots) {
    // Hashes the bits and not rounded values, so a change in the last bit of a single coordinate
    // already gives another hash.
    for (int axis = 0; axis < 3; ++axis) hash = hash * 31 + std::bit_cast<uint32_t>(robot->Position()[axis]);
  }
  bench.Report("physics_8_robots_state", fmt::format("{:08x}", hash));

  const auto cast = [] {
    // 1,000 casts at 0.36 degrees apart sweep one full circle.
    for (int i = 0; i < 1000; ++i) Physics::SphereCast({0, 0.6f, 0}, 0.3f, AngleAxis(0.36f * i, kUp) * kForward);
  };
  bench.Report("physics_1000_sphere_casts_ms", bench.MedianMs(50, cast));
}

}  // namespace
