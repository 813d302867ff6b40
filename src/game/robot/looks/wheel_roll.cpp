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
  const Vec3 position = object()->Position();
  const float travelled = glm::dot(position - std::exchange(lastPosition, position), object()->Forward());
  const float worldRadius = radius * object()->WorldScale().y;
  if (travelled == 0.f || worldRadius <= 0.f) return;
  const float degrees = Clamp(glm::degrees(travelled / worldRadius), -kMostTurnInAFrame, kMostTurnInAFrame);
  model->SetLocalRotation(model->LocalRotation() * AngleAxis(degrees, kRight));
}

}  // namespace qz
