/*
 * Lays chain links along a curve drawn by three handles, and plays the opening of a lock.
 * PlaceChainNodes spaces the links by distance along the curve, not by its parameter, which would
 * bunch them where the curve runs slowly. ChainUpdater repeats this every frame, so the links
 * follow moving handles. LockedChainController works apart from both and only animates the lock
 * and its chains.
 */
#include "game/match/boss/unlock/chain_controller.h"

#include "engine/animation/animator.h"
#include "engine/effects/particle_effect.h"
#include "engine/tween/tween.h"

namespace qz {

ENGINE_DESCRIBE(ChainController) {
  FIELD(spacing);
  REQUIRED(startHandlePoint);
  REQUIRED(midHandlePoint);
  REQUIRED(endHandlePoint);
  FIELD(chainNodes);
}

// A quadratic Bézier curve: it starts and ends on the outer handles and is only pulled towards the
// middle one. At t = 0.5 the weights are 0.25, 0.5 and 0.25.
Vec3 ChainController::GetInterpolatedPosition(float t) const {
  const Vec3 p0 = startHandlePoint->Position();
  const Vec3 p1 = midHandlePoint->Position();
  const Vec3 p2 = endHandlePoint->Position();
  const float u = 1.f - t;
  return u * u * p0 + 2.f * u * t * p1 + t * t * p2;
}

float ChainController::CalculateCurveLength(int sampleCount) const {
  float length = 0.f;
  Vec3 previous = GetInterpolatedPosition(0.f);
  for (int i = 1; i <= sampleCount; ++i) {
    const Vec3 next = GetInterpolatedPosition(static_cast<float>(i) / static_cast<float>(sampleCount));
    length += Distance(previous, next);
    previous = next;
  }
  return length;
}

// The target is a share of the whole length, not a distance in world units: 0.5 gives the first of
// the 1000 steps at which half the curve is walked. A share above 1 gives the curve's end.
float ChainController::FindCurveParameterAtDistance(float targetDistance) const {
  constexpr int kSamples = 1000;
  const float total = CalculateCurveLength(kSamples);
  float walked = 0.f;
  Vec3 previous = GetInterpolatedPosition(0.f);
  for (int j = 1; j <= kSamples; ++j) {
    const Vec3 next = GetInterpolatedPosition(static_cast<float>(j) / kSamples);
    walked += Distance(previous, next);
    previous = next;
    if (targetDistance * total <= walked) return static_cast<float>(j) / kSamples;
  }
  return 1.f;
}

void ChainController::PlaceChainNodes() {
  const float length = CalculateCurveLength(100);
  const Vec3 forward = object()->Forward();
  // A link turns along the curve: its forward is the chain's, its up the way to the next link.
  const auto face = [&](const Ref<SceneObject>& link, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    if (Length(along) <= 0.f) return;
    const Vec3 up = Cross(along, forward);
    // A step parallel to the chain's forward gives a cross product near zero and no usable up, so
    // the link keeps its rotation.
    if (Length(up) > 1e-6f) link->SetRotation(LookRotation(forward, Normalized(up)));
  };
  for (size_t i = 0; i < chainNodes.size(); ++i) {
    if (!chainNodes[i]) continue;
    const float distance = static_cast<float>(i) * spacing;
    // With spacing 0.5 and length 4, link 2 sits at distance 1, a share of 0.25. Handles all in
    // one place give length 0, and the test avoids dividing by it.
    const float t = length > 0.f ? FindCurveParameterAtDistance(distance / length) : 0.f;
    chainNodes[i]->SetPosition(GetInterpolatedPosition(t));
    // A link can be turned only once its successor is placed, so each pass turns the one before.
    if (i > 0 && chainNodes[i - 1]) face(chainNodes[i - 1], chainNodes[i - 1]->Position(), chainNodes[i]->Position());
  }
  // The last link has no successor and takes the direction of the step that leads to it.
  if (chainNodes.size() >= 2 && chainNodes.back() && chainNodes[chainNodes.size() - 2]) {
    face(chainNodes.back(), chainNodes[chainNodes.size() - 2]->Position(), chainNodes.back()->Position());
  }
}

ENGINE_DESCRIBE(ChainUpdater) { FIELD(chainControllers); }

void ChainUpdater::OnFrame() {
  for (const Ref<ChainController>& chain : chainControllers) {
    if (chain) chain->PlaceChainNodes();
  }
}

ENGINE_DESCRIBE(LockedChainController) {
  FIELD(animator);
  FIELD(sparkFX);
  FIELD(chains);
  ACTION(Play);
  ACTION(OnBreakTheLock);
}

void LockedChainController::Play() {
  if (animator) animator->SetTrigger("Unlock");
  OnBreakTheLock();
  // The lock springs open and the chains drop away.
  tween::PunchScale(object(), Vec3(0.4f), 0.3f, 6, 1.f).Unscaled();
  for (const Ref<SceneObject>& chain : chains) {
    if (!chain) continue;
    tween::Scale(chain, 0.f, 0.45f).Ease(Ease::InBack).Unscaled();
  }
  // The delay of 0.35 lets the 0.3-second punch finish first, as both tweens drive the same
  // object's scale.
  tween::Scale(object(), 0.f, 0.35f).Delay(0.35f).Ease(Ease::InBack).Unscaled();
}

void LockedChainController::OnBreakTheLock() {
  if (sparkFX) sparkFX->Play();
}

}  // namespace qz
