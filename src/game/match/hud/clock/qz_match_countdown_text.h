#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Text;
}

namespace qz {

class QZLevelController;

/// The time left in the fight, as minutes and seconds, from the level start to its end.
class QZMatchCountdownText : public Component {
 public:
  /// 59 shows "0:59", 600 shows "10:00"; below 0 shows "0:00".
  static std::string Format(int seconds);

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
