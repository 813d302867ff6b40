#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Tells the bus when a camera starts or stops drawing its object: `OnRobotVisibleOnScreen` [visible, object id].
class NotifyOnVisible : public Component {
 protected:
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

 private:
  ENGINE_TYPE(NotifyOnVisible, Component);
};

}  // namespace qz
