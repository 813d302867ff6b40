/*
 * Moves a depth between 0 and 1 with the control's state and scales the target to match.
 */
#include "engine/ui/motion/press_scale.h"

#include "engine/core/reflection/describe.h"
#include "engine/core/time.h"
#include "engine/ui/controls/control.h"

namespace engine {

ENGINE_DESCRIBE(PressScale) {
  SHORT_FORM(target);
  FIELD_AS(target_, "target").required = true;
  FIELD_AS(scale_, "scale");
  FIELD_AS(duration_, "duration");
}

void PressScale::OnEnable() { control_ = Get<Control>(); }

void PressScale::OnFrame() {
  const float goal = control_ && control_->state() == ControlState::Pressed ? 1.f : 0.f;
  if (goal != depth_) Show(duration_ > 0.f ? MoveTowards(depth_, goal, Time::RealDelta() / duration_) : goal);
}

void PressScale::Show(float depth) {
  // The depth is recorded even with no target. An unchanged depth leaves the scale alone; a depth
  // of 0.5 with 0.92 gives 0.96.
  if (std::exchange(depth_, depth) != depth && target_) target_->SetLocalScale(kOne * Lerp(1.f, scale_, depth));
}

}  // namespace engine
