#include "engine/physics/primitive_colliders.h"
#include "game/match/boss/trigger_to_lock_car_physics.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/robot_fixture.h"

namespace qz {
namespace {

using CarLock = RobotTest;

// A car that drives into the lock stops driving and the lock sees no one after it, until it is let go.
TEST_F(CarLock, HoldsTheFirstCarUntilItIsLetGo) {
  const Ref<QZRobot> robot = Robot("player", true);
  RunFrames(2);
  const Ref<CarPhysics> car = robot->ChassisInstance()->CarPhysics();
  Ref<Collider> body;
  for (const Ref<Collider>& each : car->object()->GetAllInChildren<Collider>())
    if (each->object()->Get<CarPhysics>()) body = each;
  ASSERT_TRUE(body) << "the car's own collider";
  const Ref<SceneObject> gate =
      Spawn("{position: [0, 0, 20], components: [{BoxCollider: {trigger: true}}, TriggerToLockCarPhysics]}");
  const auto lock = gate->Get<TriggerToLockCarPhysics>();

  lock->OnTriggerEnter(body);
  EXPECT_FALSE(car->IsEnabled());
  EXPECT_FALSE(gate->Get<BoxCollider>()->IsEnabled());
  lock->UnlockCarPhysics();
  EXPECT_TRUE(car->IsEnabled());
}

}  // namespace
}  // namespace qz
