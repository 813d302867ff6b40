/*
 * Switches touches at once and tweens the alpha, raising the start and end events from the tween's
 * callbacks. The default state is applied on creation without a tween and without events.
 */
#include "game/framework/visibility/animations/canvas_group_visibility.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_group.h"

namespace qz {

ENGINE_DESCRIBE(CanvasGroupVisibility) {
  FIELD(_CanvasGroup);
  FIELD(_AnimationTime);
  FIELD(_ShowByDefault);
  FIELD(_IsIndependentUpdate);
}

void CanvasGroupVisibility::OnCreate() {
  if (!_CanvasGroup || WasTold()) return;
  _CanvasGroup->SetAlpha(_ShowByDefault ? 1.f : 0.f);
  _CanvasGroup->SetInteractable(_ShowByDefault);
  _CanvasGroup->SetBlocks(_ShowByDefault);
}

void CanvasGroupVisibility::Fade(bool in, float duration) {
  if (!_CanvasGroup) return;
  Told();
  tween::Kill(_CanvasGroup);
  _CanvasGroup->SetInteractable(in);
  _CanvasGroup->SetBlocks(in);
  // No starting alpha is set, so a show that interrupts a hide at 0.4 goes on from 0.4 to 1, and
  // still takes the whole duration.
  const Tween fade = tween::Fade(_CanvasGroup, in ? 1.f : 0.f, duration).Unscaled(_IsIndependentUpdate);
  if (in) {
    fade.OnStart(this, [this] { onStartShow.Invoke(); }).OnComplete(this, [this] { onEndShow.Invoke(); });
  } else {
    fade.OnStart(this, [this] { onStartHide.Invoke(); }).OnComplete(this, [this] { onEndHide.Invoke(); });
  }
}

}  // namespace qz
