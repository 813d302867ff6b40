#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Turns a wheel's model about X by the distance that the wheel travels. It changes only what is seen.
class WheelRoll : public Component {
 private:
  ENGINE_TYPE(WheelRoll, Component);
  void OnStart() override;
  void OnLateFrame() override;

  Ref<SceneObject> model;
  float radius = 0.5f;  ///< Before scaling.
  Vec3 lastPosition{0.f};
};

}  // namespace qz
