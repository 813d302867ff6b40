#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Counts the taps on the button of its own object, across runs, and reports each with the count.
class ButtonClickAnalyticsEmitter : public Component {
 public:
  void OnButtonClick();
  /// Kept under "ButtonClickAnalyticsEmitter_<name>_ClickTimes".
  int clickTimes() const;
  void SetClickTimes(int times);

  std::string buttonName;

 private:
  ENGINE_TYPE(ButtonClickAnalyticsEmitter, Component);
  void OnStart() override;
  void OnDestroy() override;
  std::string Key() const { return "ButtonClickAnalyticsEmitter_" + buttonName + "_ClickTimes"; }
};

}  // namespace qz
