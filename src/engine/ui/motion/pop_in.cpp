/*
 * Eases the object's scale from `from_` to 1 while it is shown, and sets it back once its group is
 * hidden.
 */
#include "engine/ui/motion/pop_in.h"

#include "engine/core/math/ease.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/time.h"
#include "engine/ui/ui_group.h"

namespace engine {

ENGINE_DESCRIBE(PopIn) {
  FIELD_AS(from_, "from");
  FIELD_AS(duration_, "duration");
}

void PopIn::OnEnable() {
  group_ = GetInParents<UiGroup>();
  progress_ = 0.f;
  object()->SetLocalScale(kOne * from_);
}

void PopIn::OnLateFrame() {
  const float goal = !group_ || group_->alpha() > 0.f ? 1.f : 0.f;
  if (progress_ == goal) return;
  // Hiding jumps to 0, so the next showing plays in full; over 0.25 seconds, a frame of 0.025 adds
  // 0.1.
  progress_ = goal > 0.f && duration_ > 0.f ? MoveTowards(progress_, goal, Time::RealDelta() / duration_) : goal;
  object()->SetLocalScale(kOne * LerpUnclamped(from_, 1.f, ApplyEase(Ease::OutBack, progress_)));
}

}  // namespace engine
