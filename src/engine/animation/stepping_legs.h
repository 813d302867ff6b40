#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Three joints, each below the one before. Model the leg standing, with its knee bent the way it should fold.
struct Leg {
  ENGINE_RECORD(Leg);

  Ref<SceneObject> hip;  ///< The leg's start bone.
  Ref<SceneObject> knee;
  Ref<SceneObject> foot;
};

/// Walks the legs under a body that something else moves: feet stay planted, then step in two alternating groups. The
/// pose they have when it is enabled is the stance, and they return to it when it is disabled.
class SteppingLegs : public Component {
 public:
  std::vector<Leg> legs;  ///< Pair by pair, left then right, so that diagonal legs step together.
  float stride = 1.f;     ///< The longest step, in the body's own units. A body that outruns it drags its feet.
  float stepHeight = 0.3f;
  float stepTime = 0.18f;  ///< Seconds; a hurrying body takes down to a third of it.

 private:
  ENGINE_TYPE(SteppingLegs, Component);

  struct Foot {
    Quat hipStance;
    Quat kneeStance;
    Vec3 home;     ///< In the body's space.
    Vec3 planted;  ///< In the world.
    Vec3 liftOff;  ///< From its home, in the world, when its step began.
  };

  void OnLateFrame() override;
  void OnDisable() override;

  /// False once a leg has been destroyed or torn off.
  bool IsAttached(const Leg& leg) const;
  void TakeStance();
  /// Which legs are attached, as `RestoreStance` and the frame's steps read it.
  void NoteAttachments();
  void RestoreStance();
  /// From the foot's home to where it is planted, along the body's ground plane.
  Vec3 Strain(const Foot& foot) const;
  void BeginStepIfNeeded(float reach);
  /// Whether no body stands between this object and the joints, so that smoothing the bodies above it poses them.
  bool JointsHangOnItAlone();

  std::vector<Foot> feet_;
  std::vector<uint8_t> attached_;  ///< By leg, as last noted.
  Vec3 lastPosition_;
  int group_ = 0;     ///< The one that stepped last.
  float step_ = 1.f;  ///< How far its step has come.
  // What `JointsHangOnItAlone` last found, and for which joints, while no object has a new parent or component.
  std::vector<Ref<SceneObject>> jointsChecked_;
  uint64_t jointsCheckedAt_ = UINT64_MAX;
  bool jointsHangOnItAlone_ = false;
  std::vector<const SceneObject*> jointsLines_;  ///< Only during that check: what it has walked through.
};

}  // namespace engine
