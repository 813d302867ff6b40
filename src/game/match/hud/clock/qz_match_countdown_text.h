#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Text;
}

namespace qz {

class QZLevelController;

/// The time left in the fight, as minutes and seconds, from the level start to its end.
class QZMatchCountdownText : public Component {
 protected:
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;

 private:
  ENGINE_TYPE(QZMatchCountdownText, Component);
  void HandleLevelStart();
  void HandleLevelEnded();

  Ref<Text> countdownText;
  Ref<QZLevelController> levelController;
};

}  // namespace qz
