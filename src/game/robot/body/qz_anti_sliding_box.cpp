/*
 * Fits a box collider to the footprint of the robot's car and front part, once at start, and ties
 * the box's object to the robot's health. The object is active while health is above 0 and
 * inactive otherwise, and each disabling raises OnDisableBox.
 */
#include "game/robot/body/qz_anti_sliding_box.h"

#include "engine/physics/primitive_colliders.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(QZAntiSlidingBox) {}

void QZAntiSlidingBox::OnStart() {
  chassis = GetInParents<QZChassis>();
  boxCollider = Get<engine::BoxCollider>();
  robot = chassis ? chassis->Robot() : nullptr;
  if (robot) robot->OnHealthChanged.Add(this, &QZAntiSlidingBox::OnHealthChanged);
  CalculateCombinedCollider();
}

// The box's object is switched off at death, so the robot's events are left only when the box goes.
void QZAntiSlidingBox::OnDestroy() {
  if (robot) robot->OnHealthChanged.Remove(this, &QZAntiSlidingBox::OnHealthChanged);
}

void QZAntiSlidingBox::OnDisable() { OnDisableBox.Raise(this); }

void QZAntiSlidingBox::OnHealthChanged(const Competitor::HealthChangedEventData& data) {
  // Works both ways: health rising above 0 switches the box on again.
  object()->SetActive(data.CurrentHealth > 0.f);
}

void QZAntiSlidingBox::CalculateCombinedCollider() {
  if (!boxCollider || !chassis) return;
  // Starts as a point at the box's own origin, so the result always includes that origin.
  Bounds combined{kZero, kZero};
  const auto grow = [&](const Ref<engine::BoxCollider>& collider) {
    // Its own box is left out, or its present size would feed into the result.
    if (collider == boxCollider) return;
    const Bounds world = collider->WorldBounds();
    combined.Encapsulate(Bounds{object()->PointToLocal(world.center), world.size});
  };
  if (Ref<CarPhysics> car = chassis->CarPhysics()) {
    for (const Ref<engine::BoxCollider>& each : car->GetAllInChildren<engine::BoxCollider>(Inactive::Include))
      grow(each);
  }
  // Only the first container of the front slot counts.
  if (const QZChassis::PartContainer* front = chassis->FindContainer(QZPartSlot::Front_1);
      front && !front->Containers.empty() && front->Containers.front()) {
    for (const Ref<engine::BoxCollider>& each :
         front->Containers.front()->GetAllInChildren<engine::BoxCollider>(Inactive::Include)) {
      grow(each);
    }
  }
  const Vec3 own = boxCollider->center();
  // Height and vertical centre stay as set up; only the footprint follows the parts, 5 percent
  // smaller, so a width of 2 becomes 1.9.
  boxCollider->SetCenter(Vec3(combined.center.x, own.y, combined.center.z));
  boxCollider->SetSize(Vec3(combined.size.x * 0.95f, boxCollider->size().y, combined.size.z * 0.95f));
}

}  // namespace qz
