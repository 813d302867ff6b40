#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Text;
}

namespace qz {

class TimeBasedRewardSO;

/// Shows a timer's count-down, once a second while it is enabled.
class TimeBasedTextUpdater : public Component {
 public:
  std::string preContent;  ///< Put before the time.
  Ref<TimeBasedRewardSO> timeBasedRewardSO;

 private:
  ENGINE_TYPE(TimeBasedTextUpdater, Component);
  void OnEnable() override;
  void OnDisable() override { updateCoroutine.Stop(); }
  Routine ShowTime();

  Ref<Text> timerText;
  bool getTimeInMinute = false;  ///< "05:09" in place of "00h05m09s".
  RoutineHandle updateCoroutine;
};

}  // namespace qz
