/*
 * Swings an arrow back and forth along a curve across arcBound and keeps the multiplier of the
 * segment it is over in multiplierResult. The loop turns time into a phase, the phase through
 * runCurve into a share of the way, and that share sets the arrow's place, its tilt and its zone
 * alike.
 */
#include "game/framework/motion/multiply_reward_arc.h"

#include "engine/ui/ui_rect.h"

namespace qz {

ENGINE_DESCRIBE(MultiplyRewardArc::SegmentInfo) {
  FIELD(weight);
  FIELD(multiplier);
}

ENGINE_DESCRIBE(MultiplyRewardArc) {
  REQUIRED(arcBound);
  FIELD(segments);
  REQUIRED(arrowImg);
  FIELD(runSpeed);
  FIELD(runCurve);
  ACTION(StartRun);
  ACTION(StopRun);
}

Vec3 MultiplyRewardArc::GetBezierPos(Vec3 start, Vec3 control, Vec3 end, float u) {
  return Lerp(Lerp(start, control, u), Lerp(control, end, u), u);
}

Vec3 MultiplyRewardArc::GetNormalAtBezierPoint(Vec3 start, Vec3 control, Vec3 end, float u) {
  const Vec3 point = GetBezierPos(start, control, end, u);
  // Both ways look back towards the start; the step stays on the curve near either end.
  const Vec3 back = u <= 0.5f ? point - GetBezierPos(start, control, end, u + 0.01f)
                              : GetBezierPos(start, control, end, u - 0.01f) - point;
  return Cross(back, kForward);
}

void MultiplyRewardArc::StartRun() {
  // The old loop tests the same isRunning that the new one sets, so the flag alone would not end
  // it.
  run.Stop();
  run = Start(CR_StartRun());
}

std::optional<float> MultiplyRewardArc::ZoneAt(float a) const {
  float total = 0.f;
  for (const SegmentInfo& segment : segments) total += segment.weight;
  if (total == 0.f) return std::nullopt;
  float share = 0.f;
  for (const SegmentInfo& segment : segments) {
    share += segment.weight / total;
    // Weights 1, 2, 1 give bounds 0.25, 0.75 and 1, so a = 0.5 falls in the second segment; a
    // bound belongs to the segment before it.
    if (share >= a) return segment.multiplier;
  }
  return std::nullopt;
}

Routine MultiplyRewardArc::CR_StartRun() {
  isRunning = true;
  const auto corners = arcBound->WorldCorners();  // Bottom left, top left, top right, bottom right.
  const float z = object()->Position().z;
  const Vec3 start(corners[0].x, corners[0].y, z);
  const Vec3 end(corners[3].x, corners[0].y, z);
  const Vec3 control(object()->Position().x, corners[1].y, z);
  float t = 0.f;
  while (isRunning) {
    t += Time::Delta() * runSpeed;
    const float r = t - 2.f * std::floor(t / 2.f);
    // A triangle wave: t of 0.5, 1 and 1.5 gives 0.5, 1 and 0.5, so there and back takes 2 /
    // runSpeed seconds.
    const float phase = 1.f - std::abs(r - 1.f);
    const float a = runCurve.Evaluate(phase);
    arrowImg->SetPosition(GetBezierPos(start, control, end, a));
    arrowImg->SetRotation(LookRotation(kForward, GetNormalAtBezierPoint(start, control, end, a)));
    if (const auto multiplier = ZoneAt(a)) multiplierResult = *multiplier;
    co_await NextFrame();
  }
}

}  // namespace qz
