#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Whether a `LazyTransform` eases towards its targets or applies them at once.
ENGINE_ENUM(LazyTransformUpdateMode, Lazy, Immediately);

/// Moves, turns and scales its object towards targets rather than at once: each frame it covers the share
/// (frame time / `delayTime`) of what is left, and settles exactly on the target.
class LazyTransform : public Component {
 public:
  using UpdateMode = LazyTransformUpdateMode;

  Vec3 LocalPosition() const { return lPosition; }
  Quat LocalRotation() const { return lRotation; }
  Vec3 LocalScale() const { return lScale; }
  Vec3 Position() const { return wPosition; }
  Quat Rotation() const { return wRotation; }
  Vec3 Scale() const { return wScale; }
  void SetLocalPosition(Vec3 v);
  void SetPosition(Vec3 v);
  void SetLocalRotation(Quat v);
  void SetRotation(Quat v);
  void SetLocalScale(Vec3 v);
  void SetScale(Vec3 v);
  /// Ends every ease where the object stands.
  void Stop();
  /// The local scale that gives the object this scale in the world, along its own axes.
  Vec3 World2LocalScale(Vec3 v) const;

  bool positionDirty = false, rotationDirty = false, scaleDirty = false;
  float delayTime = 0.5f;  ///< Seconds: the time constant of the ease.
  UpdateMode updateMode = UpdateMode::Lazy;

 private:
  ENGINE_TYPE(LazyTransform, Component);
  void OnLateFrame() override;
  void EasePosition(float delta);
  void EaseRotation(float delta);
  void EaseScale(float delta);

  Vec3 lPosition{0.f};
  Quat lRotation{0.f, 0.f, 0.f, 0.f};
  Vec3 lScale{0.f};
  Vec3 wPosition{0.f};
  Quat wRotation{0.f, 0.f, 0.f, 0.f};
  Vec3 wScale{0.f};
  bool keepWPositionTarget = true;
  bool keepWRotationTarget = true;
  bool keepWScaleTarget = true;
};

}  // namespace qz
