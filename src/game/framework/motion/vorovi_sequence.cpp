/*
 * Starts groups of animations from a coroutine, waiting a set time after each group. Backwards,
 * each wait comes before its group, which mirrors the starting times. One run handle serves both
 * directions, so a new play stops the old run first.
 */
#include "game/framework/motion/vorovi_sequence.h"

#include "engine/tween/tween.h"

namespace qz {

ENGINE_DESCRIBE(VORoviInfo) {
  FIELD(anims);
  FIELD(waitForSeconds);
}

ENGINE_DESCRIBE(VORoviSequence) {
  FIELD(delay);
  FIELD(animInfos);
}

engine::Wait VORoviSequence::WaitFor(float seconds) const {
  return isIgnoreTimeScale ? RealSeconds(seconds) : Seconds(seconds);
}

void VORoviSequence::SetEachTo(bool end) {
  for (const VORoviInfo& step : animInfos) {
    for (const Ref<VORoviBase>& anim : step.anims) {
      if (!anim) continue;
      // A step may hold a nested sequence or a value tween; what still runs is stopped first, or
      // it would overwrite the value set next.
      anim->StopRoutines();
      tween::Kill(anim);
      end ? anim->SetToEnd() : anim->SetToStart();
    }
  }
}

void VORoviSequence::SetToStart() { SetEachTo(false); }
void VORoviSequence::SetToEnd() { SetEachTo(true); }

void VORoviSequence::Play(std::function<void()> onComplete) {
  run.Stop();
  run = Start(CR_Play(std::move(onComplete)));
}

void VORoviSequence::InversePlay(std::function<void()> onComplete) {
  run.Stop();
  run = Start(CR_InversePlay(std::move(onComplete)));
}

Routine VORoviSequence::CR_Play(std::function<void()> onComplete) {
  if (delay > 0.f) co_await WaitFor(delay);
  for (size_t i = 0; i < animInfos.size(); ++i) {
    // Copied: a tween's callback may change the list while this waits.
    const VORoviInfo step = animInfos[i];
    for (const Ref<VORoviBase>& anim : step.anims) {
      if (anim) anim->Play();
    }
    if (step.waitForSeconds > 0.f) co_await WaitFor(step.waitForSeconds);
  }
  if (onComplete) onComplete();
}

// With waits of 0.5 and 0.2 and no delay, forwards starts the steps at 0 and 0.5 and completes at
// 0.7; backwards starts the last at 0.2 and the first at 0.7, then completes at once.
Routine VORoviSequence::CR_InversePlay(std::function<void()> onComplete) {
  if (delay > 0.f) co_await WaitFor(delay);
  for (size_t i = animInfos.size(); i-- > 0;) {
    // The list may have shrunk during a wait, so an index past its new end is passed over.
    if (i >= animInfos.size()) continue;
    const VORoviInfo step = animInfos[i];
    if (step.waitForSeconds > 0.f) co_await WaitFor(step.waitForSeconds);
    for (const Ref<VORoviBase>& anim : step.anims) {
      if (anim) anim->InversePlay();
    }
  }
  if (onComplete) onComplete();
}

}  // namespace qz
