/*
 * Runs a progress from 0 to 1 or back and hands it to a callback that a subclass installs. Both
 * play methods kill the running tween, then StartLerp installs the callback and Lerp shows the
 * start and builds the tween, whose updates go through Apply. The SetTo methods use neither the
 * curve nor the tween.
 */
#include "game/framework/motion/vorovi.h"

#include "engine/tween/tween.h"

namespace qz {

ENGINE_DESCRIBE(VORoviBase) {
  FIELD(isIgnoreTimeScale);
  ACTION(SetToStart);
  ACTION(SetToEnd);
  builder.Action("Play", static_cast<void (VORoviBase::*)()>(&VORoviBase::Play));
  builder.Action("InversePlay", static_cast<void (VORoviBase::*)()>(&VORoviBase::InversePlay));
}

ENGINE_DESCRIBE(VORoviTween) {
  FIELD(duration);
  FIELD(animationCurve);
  FIELD(defaultIsStart);
}

void VORoviTween::OnCreate() {
  if (!hasFirstRun) defaultIsStart ? SetToStart() : SetToEnd();
}

void VORoviTween::OnDisable() {
  // Like a routine, a play ends with its object's activity; disabling only the component leaves it.
  if (!object()->IsActive()) runHandle.Kill();
}

void VORoviTween::SetProgress(float progress) {
  hasFirstRun = true;
  SetAnimationCallBack();
  if (AnimationCallBack) AnimationCallBack(progress);
}

void VORoviTween::Play(std::function<void()> onComplete) {
  runHandle.Kill();
  StartLerp(false, std::move(onComplete));
}

void VORoviTween::InversePlay(std::function<void()> onComplete) {
  runHandle.Kill();
  StartLerp(true, std::move(onComplete));
}

void VORoviTween::Rewind() {
  runHandle.Kill();
  SetToStart();
}

void VORoviTween::StartLerp(bool isInverse, std::function<void()> onComplete) {
  // An inactive object starts nothing: the earlier play is already killed by then, and onComplete
  // is dropped uncalled.
  if (!object()->IsActive()) return;
  SetAnimationCallBack();
  runHandle = Lerp(isInverse, std::move(onComplete));
}

void VORoviTween::Apply(bool isInverse, float time) const {
  if (!AnimationCallBack) return;
  const float t = animationCurve.Evaluate(time);
  // The curve is read forwards and its result mirrored, so a curve that gives 0.1 at time 0.25
  // gives progress 0.9 when inverse.
  AnimationCallBack(isInverse ? 1.f - t : t);
}

Tween VORoviTween::Lerp(bool isInverse, std::function<void()> onComplete) {
  hasFirstRun = true;
  const auto finish = [this, isInverse, onComplete = std::move(onComplete)] {
    Apply(isInverse, 1.f);
    if (onComplete) onComplete();
  };
  if (duration <= 0.f) {
    finish();
    return {};
  }
  Apply(isInverse, 0.f);
  const auto begin = [this, isInverse](bool) -> tween::Show {
    return [this, isInverse](const tween::Progress& at) { Apply(isInverse, at.time); };
  };
  // Linear because Apply already bends the time by animationCurve; another ease would bend it
  // twice.
  return tween::Custom(this, duration, begin).Ease(Ease::Linear).Unscaled(isIgnoreTimeScale).OnComplete(this, finish);
}

ENGINE_DESCRIBE(VORoviFloat) {}
ENGINE_DESCRIBE(VORoviVector2) {}
ENGINE_DESCRIBE(VORoviVector3) {}

}  // namespace qz
