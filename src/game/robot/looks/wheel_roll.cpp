#include "game/robot/looks/wheel_roll.h"

namespace qz {

namespace {

/// Degrees. At more than half the gap between two spokes, a wheel seems to stand still or to turn backwards.
constexpr float kMostTurnInAFrame = 14.f;

}  // namespace

ENGINE_DESCRIBE(WheelRoll) {
  REQUIRED(model);
  FIELD(radius);
}

void WheelRoll::OnStart() { lastPosition = object()->Position(); }

void WheelRoll::OnLateFrame() {
  const SceneObject& wheel = *object();
  const Vec3 position = wheel.Position();
  const float travelled = glm::dot(position - std::exchange(lastPosition, position), wheel.Forward());
  if (travelled == 0.f) return;
  const float worldRadius = radius * wheel.WorldScale().y;
  if (worldRadius <= 0.f) return;
  const float degrees = Clamp(glm::degrees(travelled / worldRadius), -kMostTurnInAFrame, kMostTurnInAFrame);
  SceneObject& turned = *model;
  turned.SetLocalRotation(turned.LocalRotation() * AngleAxis(degrees, kRight));
}

}  // namespace qz
