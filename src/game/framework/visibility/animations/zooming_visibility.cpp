/*
 * Zooms an object by scale while a canvas group decides whether it is seen and touched. The four
 * public operations meet in Zoom(), which sets touch at once and leaves both events, and the
 * fade-out of a hide, to the tween.
 */
#include "game/framework/visibility/animations/zooming_visibility.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_group.h"

namespace qz {

ENGINE_DESCRIBE(ZoomingVisibility) {
  FIELD(_CanvasGroup);
  FIELD(_AnimationTime);
  FIELD(_ShowByDefault);
}

namespace {

void SetTouchable(UiGroup& group, bool touchable) {
  group.SetInteractable(touchable);
  group.SetBlocks(touchable);
}

}  // namespace

void ZoomingVisibility::OnCreate() {
  // A show or hide requested before creation has already set the group; applying the default here
  // would overwrite it.
  if (!_CanvasGroup || WasTold()) return;
  _CanvasGroup->SetAlpha(_ShowByDefault ? 1.f : 0.f);
  SetTouchable(*_CanvasGroup, _ShowByDefault);
}

void ZoomingVisibility::Zoom(bool in, float duration) {
  if (!_CanvasGroup) return;
  Told();
  if (in) _CanvasGroup->SetAlpha(1.f);
  SetTouchable(*_CanvasGroup, in);
  // An earlier zoom is dropped before the scale is set, or two tweens would drive one object. The
  // new zoom starts from its far end: a hide called when a show has reached 0.4 jumps to 1 and
  // shrinks from there.
  tween::Kill(object());
  object()->SetLocalScale(Vec3(in ? 0.f : 1.f));
  const Tween zoom = tween::Scale(object(), in ? 1.f : 0.f, duration);
  if (in) {
    zoom.OnStart(this, [this] { onStartShow.Invoke(); }).OnComplete(this, [this] { onEndShow.Invoke(); });
  } else {
    zoom.OnStart(this, [this] { onStartHide.Invoke(); }).OnComplete(this, [this] {
      _CanvasGroup->SetAlpha(0.f);
      onEndHide.Invoke();
    });
  }
}

}  // namespace qz
