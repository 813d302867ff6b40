/*
 * Extends and retracts a crusher body by tweening its scale and position together, so that it
 * seems to grow from a fixed base. OnStart records the resting size and position, and each cycle
 * works from these, so errors do not add up. The end piece is moved to the tip every frame.
 */
#include "game/stage/obstacles/motion/obstacle_helper_long_crusher.h"

#include "engine/tween/tween.h"

namespace qz {

ENGINE_DESCRIBE(Obstacle_HelperLongCrusher) {
  FIELD(m_ScaleAxis);
  FIELD(m_IsLoop);
  FIELD(m_StartDelay);
  FIELD(m_ScaleInDelay);
  FIELD(m_ScaleOutDelay);
  FIELD(m_TargetLength);
  FIELD(m_ScaleInDuration);
  FIELD(m_ScaleOutDuration);
  FIELD(m_ObjectScale);
  FIELD(m_PointRoot);
  FIELD(m_Root);
  ACTION(OnChangeScaleDirection);
}

namespace {
// Relies on the order of the enumerators, a positive and a negative for each axis: Y_Negative is
// 3, so 3 / 2 gives axis 1 and the odd remainder gives -1.
int AxisIndex(Obstacle_HelperLongCrusher::ScaleDirection direction) { return static_cast<int>(direction) / 2; }
float AxisSign(Obstacle_HelperLongCrusher::ScaleDirection direction) {
  return static_cast<int>(direction) % 2 == 0 ? 1.f : -1.f;
}
}  // namespace

Vec3 Obstacle_HelperLongCrusher::Axis() const {
  Vec3 axis(0.f);
  axis[AxisIndex(m_ScaleAxis)] = AxisSign(m_ScaleAxis);
  return axis;
}

void Obstacle_HelperLongCrusher::OnStart() {
  if (!m_ObjectScale) return;
  m_OriginalSize = m_ObjectScale->LocalScale();
  m_OriginalPosition = m_ObjectScale->Position();
  Start(Scaling());
}

void Obstacle_HelperLongCrusher::OnFrame() {
  if (m_Root && m_PointRoot) m_Root->SetPosition(m_PointRoot->Position());
}

Routine Obstacle_HelperLongCrusher::Scaling() {
  co_await Seconds(m_StartDelay);
  bool again = true;
  while (again) {
    // Read before the cycle, so there is at least one cycle, and clearing the flag midway still
    // allows one more.
    again = m_IsLoop;
    co_await Cycle();
  }
}

Routine Obstacle_HelperLongCrusher::Cycle() {
  co_await Seconds(m_ScaleInDelay);
  const int index = AxisIndex(m_ScaleAxis);
  Vec3 size = m_OriginalSize;
  size[index] = m_TargetLength;
  // Scaling works from the centre, so the body shifts by half its growth. A unit-long body going
  // from scale 1 to 5 moves 2, and its base stays at -0.5 while the tip reaches 4.5.
  const Vec3 position = m_OriginalPosition + Axis() * ((m_TargetLength - m_OriginalSize[index]) * 0.5f);
  // Only the move is awaited. Both tweens need the same duration and easing, or the base would
  // drift while they run.
  tween::Scale(m_ObjectScale, size, m_ScaleInDuration).Ease(Ease::OutQuad);
  co_await tween::Move(m_ObjectScale, position, m_ScaleInDuration).Ease(Ease::OutQuad);
  co_await Seconds(m_ScaleOutDelay);
  tween::Scale(m_ObjectScale, m_OriginalSize, m_ScaleOutDuration).Ease(Ease::InQuad);
  co_await tween::Move(m_ObjectScale, m_OriginalPosition, m_ScaleOutDuration).Ease(Ease::InQuad);
}

void Obstacle_HelperLongCrusher::OnChangeScaleDirection() {
  if (!m_ObjectScale) return;
  // Starting from zero keeps repeated calls from adding up the offset below.
  m_ObjectScale->SetLocalPosition(kZero);
  const int index = AxisIndex(m_ScaleAxis);
  const float sign = AxisSign(m_ScaleAxis);
  Vec3 position = m_ObjectScale->Position();
  position[index] -= 0.5f * sign;
  m_ObjectScale->SetPosition(position);
  Vec3 scale(1.f);
  // The body is flat along the axis and lies half a unit back from the centre, ready to grow from
  // there.
  scale[index] = 0.f;
  m_ObjectScale->SetLocalScale(scale);
  if (m_PointRoot) m_PointRoot->SetLocalPosition(Axis() * 0.5f);
  if (m_Root && m_PointRoot) m_Root->SetPosition(m_PointRoot->Position());
}

}  // namespace qz
