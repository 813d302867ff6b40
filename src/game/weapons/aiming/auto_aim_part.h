#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class RigidBody;
}

namespace qz {

class CarPhysics;
class QZPart;

/// Turns a part's pillar towards the nearest enemy part in reach, by itself, every frame; it holds the aim for a
/// while after the target leaves the cone, then swings back.
class AutoAimPart : public Component {
 public:
  bool IsAimTarget() const { return m_IsAimTarget; }
  void InitData(float distance, float angle) {
    maxDistance = distance;
    detectionAngle = angle;
  }

  bool IsActiveAutoAim = true;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(AutoAimPart, Component);
  Ref<CarPhysics> OwnCar();
  void TurnBack();

  Ref<RigidBody> _rbPart;
  Ref<SceneObject> _pillarGun;
  float _timeResetAxis = 1.5f;
  float maxDistance = 10.f;
  float detectionAngle = 45.f;  ///< Degrees, full width.
  Ref<QZPart> m_MyPart;
  Ref<CarPhysics> m_CarPhysics;
  float _timeMinus = 0.f;
  Vec3 _rotationStart{0.f};
  LayerMask _detectionLayer;
  bool m_IsAimTarget = false;
};

}  // namespace qz
