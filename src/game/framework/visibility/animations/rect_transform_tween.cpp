#include "game/framework/visibility/animations/rect_transform_tween.h"

#include "engine/ui/ui_rect.h"

namespace qz {

ENGINE_DESCRIBE(RectTransformTween) {
  FIELD(transitionDuration);
  FIELD(hidePosition);
  FIELD(showByDefault);
  REQUIRED(container);
}

namespace {

float Side(float x) { return x >= 0.f ? 1.f : -1.f; }

}  // namespace

void RectTransformTween::MoveContainer() const {
  container->SetAnchoredPosition(hidePosition * Clamp01(normalizedTime));
}

void RectTransformTween::Place(float at) {
  Told();
  slide.Stop();
  normalizedTime = at;
  MoveContainer();
}

void RectTransformTween::SlideTo(float target) {
  Told();
  slide.Stop();
  targetNormalizedTime = target;
  slide = Start(Slide());
}

Routine RectTransformTween::Slide() {
  // Only a slide that leaves one end for the other starts a show or a hide.
  if (normalizedTime == 1.f && targetNormalizedTime == 0.f) onStartShow.Invoke();
  if (normalizedTime == 0.f && targetNormalizedTime == 1.f) onStartHide.Invoke();
  const float direction = Side(targetNormalizedTime - normalizedTime);
  while (Side(targetNormalizedTime - normalizedTime) == direction) {
    co_await NextFrame();
    // With no duration the first step reaches the end.
    normalizedTime += transitionDuration > 0.f ? Time::Delta() * direction / transitionDuration : 2.f * direction;
    MoveContainer();
  }
  normalizedTime = targetNormalizedTime;
  MoveContainer();
  if (normalizedTime == 1.f) onEndHide.Invoke();
  if (normalizedTime == 0.f) onEndShow.Invoke();
}

}  // namespace qz
