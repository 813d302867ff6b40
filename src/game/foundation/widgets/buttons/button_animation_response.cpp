/*
 * Passes presses and releases of a button on to hooks that a subclass overrides, and scales the
 * object as one such answer. Both events go through `isInteractable()` first, so the hooks need no
 * check of their own.
 */
#include "game/foundation/widgets/buttons/button_animation_response.h"

#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/widgets/animation_config.h"

namespace qz {

ENGINE_DESCRIBE(ButtonAnimationResponse) { FIELD(m_Button).Note("Its own object's when not given."); }

ENGINE_DESCRIBE(ScaleButtonAnimationResponse) {
  FIELD(m_MouseDownScale);
  REQUIRED(m_AnimationConfigSO).Note("Only its duration is used.");
}

void ButtonAnimationResponse::OnCreate() {
  // An authored button wins over the object's own. If neither exists the reference stays null, and
  // `isInteractable()` then answers false.
  if (!m_Button) m_Button = Get<Button>();
}

bool ButtonAnimationResponse::isInteractable() const {
  return m_Button && m_Button->interactable() && m_Button->IsEnabled();
}

void ButtonAnimationResponse::OnPointerDown(const PointerEvent&) {
  if (isInteractable()) OnPointerDown_Internal();
}

void ButtonAnimationResponse::OnPointerUp(const PointerEvent&) {
  if (isInteractable()) OnPointerUp_Internal();
}

// The ease is the tween's own: the config gives only the length.
void ScaleButtonAnimationResponse::ScaleTo(Vec3 scale) {
  // Ends the tween already running on the object, so that a quick release does not leave the
  // shrink and the return both driving the scale.
  tween::Kill(object());
  tween::Scale(object(), scale, m_AnimationConfigSO->duration());
}

void ScaleButtonAnimationResponse::OnPointerDown_Internal() { ScaleTo(m_MouseDownScale); }
// Release goes to a scale of one, whatever the object's scale was before the press.
void ScaleButtonAnimationResponse::OnPointerUp_Internal() { ScaleTo(kOne); }

}  // namespace qz
