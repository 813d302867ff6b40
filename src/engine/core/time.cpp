/*
 * Answers questions about time from the one set of clocks that belongs to the run. Inside a
 * physics step, game time and both deltas switch to the step's own values, so the same calling
 * code works in a step and in a frame.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

detail::Clocks& Clocks() { return PerRun<detail::Clocks>(); }

}  // namespace

float Time::Now() { return static_cast<float>(Clocks().GameNow()); }
float Time::Delta() { return InPhysicsStep() ? kPhysicsStep : Clocks().delta; }
float Time::RealNow() { return static_cast<float>(Clocks().realNow); }
float Time::RealDelta() { return InPhysicsStep() ? kPhysicsStep : Clocks().realDelta; }
float Time::PhysicsNow() { return static_cast<float>(Clocks().physicsNow); }
bool Time::InPhysicsStep() { return Clocks().inPhysicsStep; }
int Time::FrameCount() { return Clocks().frameCount; }
float Time::Scale() { return Clocks().scale; }

float Time::StepFraction() {
  return std::clamp(static_cast<float>(Clocks().now - Clocks().physicsNow) / kPhysicsStep, 0.f, 1.f);
}

bool StepPace::Due() {
  const detail::Clocks& clocks = Clocks();
  if (clocks.frameCount == frame_ || clocks.realNow < next_) return false;
  frame_ = clocks.frameCount;
  // Counting on from the last due time keeps the average pace when frames don't line up with
  // steps; the maximum drops whatever a long frame missed.
  next_ = std::max(next_ + Time::kPhysicsStep, clocks.realNow);
  return true;
}

void Time::SetScale(float scale) {
  constexpr float kMaxScale = 100.f;
  // Written as a negated range so that NaN is refused too.
  if (!(scale >= 0.f && scale <= kMaxScale)) return LogError("A time scale of {} is refused", scale);
  Clocks().scale = scale;
}

}  // namespace engine
