#pragma once

#include "engine/core/math/curve.h"
#include "game/foundation/prelude.h"

namespace engine {
class UiRect;
}

namespace qz {

/// A pointer that swings along an arc over coloured zones; the zone under it when stopped gives the multiplier.
class MultiplyRewardArc : public Component {
 public:
  /// One zone, in order from the arc's left end.
  struct SegmentInfo {
    float weight = 1.f;  ///< Its share of the arc, against the sum of all weights.
    float multiplier = 1.f;

    ENGINE_RECORD(SegmentInfo);
  };

  /// Restarts the swing from the left end; its first step runs inside the call.
  virtual void StartRun();
  /// Freezes the pointer where it was drawn last.
  virtual void StopRun() { isRunning = false; }
  /// The zone under the pointer at the last step; 1 before any.
  float MultiplierResult() const { return multiplierResult; }
  bool IsSwinging() const { return isRunning; }

  const std::vector<SegmentInfo>& Segments() const { return segments; }
  void SetSegments(std::vector<SegmentInfo> zones) { segments = std::move(zones); }
  float RunSpeed() const { return runSpeed; }
  void SetRunSpeed(float passesPerSecond) { runSpeed = passesPerSecond; }

  /// The quadratic curve at `u`, held within [0, 1].
  static Vec3 GetBezierPos(Vec3 start, Vec3 control, Vec3 end, float u);
  /// Points away from the inside of an arc that bulges upwards.
  static Vec3 GetNormalAtBezierPoint(Vec3 start, Vec3 control, Vec3 end, float u);
  /// The multiplier of the zone that holds arc parameter `a`: zones share the parameter by weight, and a boundary
  /// belongs to the zone on its left. None without weights.
  std::optional<float> ZoneAt(float a) const;

 protected:
  virtual Routine CR_StartRun();

  Ref<UiRect> arcBound;  ///< Its corners span the arc.
  std::vector<SegmentInfo> segments;
  Ref<SceneObject> arrowImg;
  float runSpeed = 1.f;              ///< Passes from end to end each second.
  Curve runCurve = Curve::Linear();  ///< From the swing's phase to the place on the arc.

  bool isRunning = false;
  float multiplierResult = 1.f;

 private:
  ENGINE_TYPE(MultiplyRewardArc, Component);

  RoutineHandle run;
};

}  // namespace qz
