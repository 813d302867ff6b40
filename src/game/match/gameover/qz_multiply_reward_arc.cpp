/*
 * Swings a pointer to and fro along a curved gauge and keeps the multiplier of the zone it stands
 * over. The mode and the promotion flag choose one list of weighted zones, which supplies the
 * labels, the zone widths and the results alike. The swing is a routine that takes one step a
 * frame until isRunning is cleared from outside it.
 */
#include "game/match/gameover/qz_multiply_reward_arc.h"

#include "engine/text/text.h"
#include "engine/ui/ui_rect.h"
#include "game/home/mode_variable.h"
#include "game/match/gameover/multiplier_rewards_data_so.h"

namespace qz {

ENGINE_DESCRIBE(QZMultiplyRewardArc) {
  FIELD(m_CurrentMode);
  REQUIRED(m_DataSO);
  FIELD(m_Texts);
}

namespace {

// A missing mode counts as Normal, and every mode other than Normal takes the battle zones.
const MultiplierRewardsDataSO::SegmentConfigMode& ZonesOf(const MultiplierRewardsDataSO& data,
                                                          const Ref<ModeVariable>& mode) {
  const bool duel = !mode || mode->value() == Mode::Normal;
  return duel ? data.config().SingleModeSegment() : data.config().BattleModeSegment();
}

}  // namespace

const std::vector<MultiplyRewardArc::SegmentInfo>& QZMultiplyRewardArc::NomalSegments() const {
  return ZonesOf(*m_DataSO, m_CurrentMode).NomalSegments;
}

const std::vector<MultiplyRewardArc::SegmentInfo>& QZMultiplyRewardArc::PromotedSegments() const {
  return ZonesOf(*m_DataSO, m_CurrentMode).PromotedSegments;
}

Routine QZMultiplyRewardArc::CR_StartRun() {
  // Has to be set before GetSegmentInfos, which picks its list by this flag; both then hold for
  // the whole run.
  m_IsPromoted = m_DataSO->IsAbleToShowPromotedRewards();
  const std::vector<SegmentInfo> zones = GetSegmentInfos();
  for (size_t i = 0; i < m_Texts.size() && i < zones.size(); ++i) {
    if (m_Texts[i]) m_Texts[i]->SetText(fmt::format("x{}", zones[i].multiplier));
  }
  isRunning = true;
  // The arc's ends and top, in the space in which the pointer moves.
  const Ref<SceneObject> space = arrowImg->Parent();
  const auto corners = arcBound->WorldCorners();  // Bottom left, top left, top right, bottom right.
  const auto local = [&](Vec3 p) { return space ? space->PointToLocal(p) : p; };
  const Vec3 bottomLeft = local(corners[0]), topLeft = local(corners[1]), bottomRight = local(corners[3]);
  const float z = object()->LocalPosition().z;
  const Vec3 start(bottomLeft.x, bottomLeft.y, z);
  const Vec3 end(bottomRight.x, bottomLeft.y, z);
  const Vec3 control(object()->LocalPosition().x, topLeft.y, z);
  float t = 0.f;
  while (isRunning) {
    t += Time::Delta() * runSpeed;
    // A triangle wave with period 2: t = 0.5 gives 0.5, t = 1 gives 1, t = 1.5 gives 0.5 again and
    // t = 2 is back at 0.
    const float phase = 1.f - std::abs((t - 2.f * std::floor(t / 2.f)) - 1.f);
    const float a = runCurve.Evaluate(phase);
    const float at = std::clamp(a, 0.f, 1.f);
    arrowImg->SetLocalPosition(GetBezierPos(start, control, end, at));
    // The slope is taken over 0.01 of the curve, backwards in the second half, so that it keeps a
    // length at both ends: 0 to 0.01 at the start, 0.99 to 1 at the end.
    const float lo = at <= 0.5f ? at : std::clamp(at - 0.01f, 0.f, 1.f);
    const float hi = at <= 0.5f ? std::clamp(at + 0.01f, 0.f, 1.f) : at;
    const Vec3 d = GetBezierPos(start, control, end, lo) - GetBezierPos(start, control, end, hi);
    arrowImg->SetRotation(LookRotation(kForward, Cross(d, kForward)));
    float total = 0.f;
    for (const SegmentInfo& zone : zones) total += zone.weight;
    // The share reached where the zone was found, or the whole arc's when the pointer stands past the last one.
    float share = 0.f;
    for (const SegmentInfo& zone : zones) {
      // Shares add up to each zone's far edge: weights 1, 2, 1 give 0.25, 0.75 and 1, so a = 0.5
      // lands in the second zone.
      share += total > 0.f ? zone.weight / total : 0.f;
      if (a <= share) {
        multiplierResult = zone.multiplier;
        if (OnChangeMultiplier) OnChangeMultiplier(multiplierResult);
        break;
      }
    }
    m_CurrentWeight = share;
    co_await NextFrame();
  }
}

}  // namespace qz
