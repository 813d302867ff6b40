#pragma once

#include <array>

#include "engine/camera/camera_pose.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// How a virtual camera keeps to the object it follows.
// clang-format off
ENGINE_ENUM(FollowMode,
            None,    // It stays where scripts or clips put it.
            World,   // The offset lies along the world's axes.
            Yaw,     // The offset turns with the target's heading, but does not tilt.
            Rigid);  // The offset turns and tilts with the target.
// clang-format on

/// A tremble added to a camera's view; its object does not move.
struct CameraNoise {
  ENGINE_RECORD(CameraNoise);

  Vec3 position;           ///< The farthest it strays along the camera's axes.
  Vec3 rotation;           ///< Likewise, in degrees.
  float frequency = 12.f;  ///< Swings a second.
  float amplitudeGain = 1.f;
  float frequencyGain = 1.f;  ///< At 0 the view settles.
};

/// A point of view. The `CameraDirector` shows the running one of the highest priority, and among equals the one
/// enabled last. It moves its own object before the game's `OnLateFrame`; without targets it stays as it is put.
class VirtualCamera : public Component {
 public:
  /// The one that should be shown; empty when none is running.
  static Ref<VirtualCamera> Foremost();

  /// Its object's pose with noise and impulses.
  CameraPose Pose() const;
  /// The vertical field of view on this screen, in degrees.
  float FieldOfView() const;
  /// Skips the damping once, as after a teleport. Enabling it, or a new target, does the same.
  void Snap() { snap_ = true; }
  /// Moves it for this frame unless that is done. The director keeps a disabled camera going while it fades out.
  void Track();
  /// Its own object, what it follows and what it watches: all that must stand between physics steps while it is
  /// tracked and its pose is read. Smoothing only these spares posing every body of the scene. Null where there is
  /// none.
  std::array<Ref<SceneObject>, 3> Subjects() const;

  int priority = 10;
  float fieldOfView = 60.f;  ///< Vertical, in degrees.
  Vec2 lensShift;            ///< As `Lens::lensShift`.
  /// Above 0, the screen's width over height for which `fieldOfView` is meant: on a narrower screen the view grows
  /// taller so that it takes in the same width, and on a wider one it keeps its height.
  float fitAspect = 0.f;

  Ref<SceneObject> follow;
  FollowMode followMode = FollowMode::Yaw;
  Vec3 followOffset{0.f, 0.f, -10.f};
  Vec3 damping;            ///< Seconds to make up 99% of a lag, along each axis of the offset.
  float yawDamping = 0.f;  ///< Likewise for the turn of the offset.

  Ref<SceneObject> lookAt;
  bool aims = true;  ///< When false it keeps its rotation, whatever `lookAt` is.
  Vec3 lookOffset;   ///< Turns as the follow offset does.
  float aimDamping = 0.f;
  /// Aims by tilting alone, facing the way its follow offset looks: the picture never turns as the subject runs ahead
  /// of a lagging camera or as the camera rises over it, so that screen directions keep their meaning on the ground.
  bool keepsHeading = false;

  /// Colliders that must not hide what it watches. While one stands on the sightline, the camera rises over the
  /// watched point, at the same distance, until the view is clear.
  LayerMask obstacles;
  float clearance = 0.8f;    ///< Radius of the sightline that must stay clear.
  float liftDamping = 0.4f;  ///< Seconds to make up 99% of a rise; falling back takes twice as long.

  CameraNoise noise;
  float impulseGain = 1.f;  ///< How much it feels of every `CameraImpulseSource`.

 private:
  ENGINE_TYPE(VirtualCamera, Component);
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override { Track(); }

  void Follow(float seconds, bool snap);
  void Aim(float seconds, bool snap);
  /// Where it may stand, given where it would, so that `obstacles` leave the view clear.
  Vec3 Unblocked(Vec3 wanted, float seconds, bool snap);

  Ref<SceneObject> followed_;
  Ref<SceneObject> watched_;
  Vec3 anchor_;  ///< The damped position of the followed object.
  Quat frame_;   ///< The damped axes of the offsets.
  bool snap_ = true;
  int trackedFrame_ = -1;
  float noisePhase_ = 0.f;
  float noiseStrength_ = 0.f;
  float lift_ = 0.f;  ///< Degrees by which it rises over the watched point to see past obstacles.
};

}  // namespace engine
