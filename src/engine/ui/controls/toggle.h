#pragma once

#include "engine/content/action_list.h"
#include "engine/ui/controls/control.h"

namespace engine {

/// A control that each tap switches on or off.
class Toggle : public Control, public ClickHandler {
 public:
  bool isOn() const { return isOn_; }
  /// Raises `onChanged` if that is a change.
  void SetOn(bool on);
  void SetOnSilently(bool on);
  void OnPointerClick(const PointerEvent& event) override;

  ActionList<bool> onChanged;

 protected:
  void OnEnable() override;

 private:
  ENGINE_TYPE(Toggle, Control);

  bool isOn_ = false;
  Ref<SceneObject> whenOn_;   ///< Active only while it is on.
  Ref<SceneObject> whenOff_;  ///< Active only while it is off.
};

}  // namespace engine
