#pragma once

#include "game/robot/body/qz_part.h"

namespace qz {

/// A hazard of the stage built as a part: it deals damage like a weapon and is its own base body.
class QZObstaclePart : public QZPart {
 public:
  Ref<RigidBody> RobotBaseBody() const override { return selfRigidbody; }

 private:
  ENGINE_TYPE(QZObstaclePart, QZPart);

  Ref<RigidBody> selfRigidbody;
};

}  // namespace qz
