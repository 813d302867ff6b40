#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Joystick;
}

namespace qz {

class CarPhysics;
class DoubleTapToReverse;

/// Tilts a rocket body's nozzles with its speed and turn, and lights the boosters when they lean far enough.
class RocketMovementWithPhysicsRotation : public Component {
 private:
  ENGINE_TYPE(RocketMovementWithPhysicsRotation, Component);
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;
  void OnStartReversing();

  std::vector<Ref<SceneObject>> rocketParts;
  std::vector<Ref<SceneObject>> m_Jets;
  std::vector<Ref<SceneObject>> m_JetsBooster;
  std::vector<Vec3> m_DefaultRotateJets;  ///< Each nozzle's rest, in Euler degrees.
  Ref<DoubleTapToReverse> m_DoubleTapToReverse;
  Ref<Joystick> m_Joystick;
  Ref<CarPhysics> m_CarPhysics;
  float m_MaxForceBooster = 80.f;  ///< Degrees of lean from which the boosters burn.
};

}  // namespace qz
