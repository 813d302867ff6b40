#pragma once

#include "engine/ui/pointer_event.h"
#include "game/foundation/prelude.h"

namespace engine {
class Button;
}

namespace qz {

class AnimationConfigSO;

/// Answers presses of a button, while the button can be used.
class ButtonAnimationResponse : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  /// The button is interactable and enabled.
  virtual bool isInteractable() const;

 protected:
  void OnCreate() override;
  virtual void OnPointerDown_Internal() {}
  virtual void OnPointerUp_Internal() {}

  Ref<Button> m_Button;  ///< Its own object's when not given.

 private:
  ENGINE_TYPE(ButtonAnimationResponse, Component);
};

/// Shrinks the button a little while it is held.
class ScaleButtonAnimationResponse : public ButtonAnimationResponse {
 protected:
  void OnPointerDown_Internal() override;
  void OnPointerUp_Internal() override;

 private:
  ENGINE_TYPE(ScaleButtonAnimationResponse, ButtonAnimationResponse);
  void ScaleTo(Vec3 scale);

  Vec3 m_MouseDownScale{0.95f};
  Ref<AnimationConfigSO> m_AnimationConfigSO;
};

}  // namespace qz
