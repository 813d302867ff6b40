/*
 * Shows and hides a popup with two tweens side by side, one for alpha and one for scale. Each call
 * raises its start event and stops the tweens of the call before, and the animated ones then set
 * both starting values. Touches end as soon as a hide begins. The scale tween closes an animation:
 * its completion raises the end event.
 */
#include "game/framework/visibility/animations/scale_up_visibility.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"

namespace qz {

ENGINE_DESCRIBE(ScaleUpVisibility) {
  REQUIRED(_Container);
  REQUIRED(_CanvasGroup);
  FIELD(_AnimationTime);
  FIELD(easeIn);
  FIELD(easeOut);
  FIELD(_ShowByDefault);
}

void ScaleUpVisibility::SetTouchable(bool touchable) const {
  _CanvasGroup->SetInteractable(touchable);
  _CanvasGroup->SetBlocks(touchable);
}

void ScaleUpVisibility::StopTweens() const {
  fade.Kill();
  scale.Kill();
}

void ScaleUpVisibility::ShowImmediately() {
  Told();
  onStartShow.Invoke();
  StopTweens();
  SetTouchable(true);
  _CanvasGroup->SetAlpha(1.f);
  _Container->object()->SetActive(true);
  _Container->object()->SetLocalScale(kOne);  // After an animated hide it would stay at nothing.
  onEndShow.Invoke();
}

void ScaleUpVisibility::HideImmediately() {
  Told();
  onStartHide.Invoke();
  StopTweens();
  SetTouchable(false);
  _CanvasGroup->SetAlpha(0.f);
  _Container->object()->SetActive(false);
  onEndHide.Invoke();
}

void ScaleUpVisibility::Show() {
  Told();
  onStartShow.Invoke();
  const Ref<SceneObject> content = _Container->object();
  content->SetActive(true);
  StopTweens();
  _CanvasGroup->SetAlpha(0.f);
  // Touches wait until the fade is complete. `Hide` kills this tween, so a popup that is leaving
  // does not get them back from here.
  fade = tween::Fade(_CanvasGroup, 1.f, _AnimationTime).Ease(easeIn).Unscaled().OnComplete(this, [this] {
    SetTouchable(true);
  });
  content->SetLocalScale(kZero);
  scale = tween::Scale(content, 1.f, _AnimationTime).Ease(easeIn).Unscaled().OnComplete(this, [this] {
    onEndShow.Invoke();
  });
}

void ScaleUpVisibility::Hide() {
  Told();
  onStartHide.Invoke();
  SetTouchable(false);
  StopTweens();
  const Ref<SceneObject> content = _Container->object();
  _CanvasGroup->SetAlpha(1.f);
  fade = tween::Fade(_CanvasGroup, 0.f, _AnimationTime).Ease(easeIn).Unscaled();
  content->SetLocalScale(kOne);
  // The content is deactivated only after the shrink, since an inactive object would not be seen
  // shrinking. `Show` activates it again.
  scale = tween::Scale(content, 0.f, _AnimationTime).Ease(easeOut).Unscaled().OnComplete(this, [this] {
    _Container->object()->SetActive(false);
    onEndHide.Invoke();
  });
}

}  // namespace qz
