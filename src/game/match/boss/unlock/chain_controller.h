#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Animator;
class ParticleEffect;
}  // namespace engine

namespace qz {

/// A chain hung along a curve: links placed at even steps of a quadratic curve through three handles, each turned
/// along it.
class ChainController : public Component {
 public:
  void PlaceChainNodes();
  void UpdateChain() { PlaceChainNodes(); }
  /// The length of the curve as `sampleCount` straight pieces.
  float CalculateCurveLength(int sampleCount) const;
  /// The curve's parameter at a fraction of its length; 1 past its end.
  float FindCurveParameterAtDistance(float targetDistance) const;
  Vec3 GetInterpolatedPosition(float t) const;
  Vec3 GetPositionAtDistance(float t) const { return GetInterpolatedPosition(t); }

  float spacing = 0.25f;  ///< Units along the curve between links.
  Ref<SceneObject> startHandlePoint;
  Ref<SceneObject> midHandlePoint;
  Ref<SceneObject> endHandlePoint;
  std::vector<Ref<SceneObject>> chainNodes;  ///< From the start.

 private:
  ENGINE_TYPE(ChainController, Component);
};

/// Keeps chains on their curves every frame, as their handles move.
class ChainUpdater : public Component {
 protected:
  void OnFrame() override;

 private:
  ENGINE_TYPE(ChainUpdater, Component);

  std::vector<Ref<ChainController>> chainControllers;
};

/// The lock that holds a boss's chains: it breaks with sparks when the robot is claimed.
class LockedChainController : public Component {
 public:
  void Play();
  void OnBreakTheLock();

 private:
  ENGINE_TYPE(LockedChainController, Component);

  Ref<Animator> animator;
  Ref<ParticleEffect> sparkFX;
  std::vector<Ref<SceneObject>> chains;  ///< Fall away as the lock breaks.
};

}  // namespace qz
