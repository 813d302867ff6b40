#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/variables/variable.h"

namespace engine {
class SoundListener;
class VirtualCamera;
}  // namespace engine

namespace qz {

class PPrefIntVariable;
class QZRobot;

/// Points the match's cameras at the local player's robot: the third-person view that widens as the robots spread,
/// the top-down and the first-person views that the player chooses, the ears on the robot, and a shot of its death.
class CameraFollowTransformSetter : public Component {
 public:
  /// 0 third person, 1 top down, anything else first person. Answers the camera switched on.
  Ref<VirtualCamera> SetViewCamera(int index);
  /// As `SetViewCamera`, but while the player's robot lies wrecked the view from its seat gives way to the third
  /// person's.
  Ref<VirtualCamera> ShowChosenView(int index);
  static Ref<SceneObject> CreatePointView(Ref<SceneObject> body, Vec3 localPosition, std::string name);
  void ThirdPersonView(Ref<QZRobot> robot);
  void FirstPersonView(Ref<QZRobot> robot);
  void TopDownView(Ref<QZRobot> robot);
  /// Around the bodies of every robot that is followed.
  Bounds GetBounds() const;
  const std::vector<Ref<QZRobot>>& FollowTargets() const { return followTargets; }

 private:
  ENGINE_TYPE(CameraFollowTransformSetter, Component);
  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroy() override;

  void OnModelSpawned(const EventParams& params);
  void OnModelDespawned(const EventParams& params);
  void OnUnpackStart();
  void OnCompetitorBeforeDied(const EventParams& params);
  void OnCameraModeChanged(const ValueDataChanged<int>& change);
  Routine StartOfMatch();
  Routine DelaySetUpTopDownCamera();
  void HandleOffsetWolrdSpaceInBodyVCam();
  /// Turns the view to look along the arena's axis nearest `heading` (degrees), as the robot faces at its spawn.
  void FaceAlong(float heading);
  Routine DeathShot(Ref<SceneObject> point, Vec3 where);
  /// The stored camera mode.
  int ChosenView() const;
  Ref<SceneObject> Body(const Ref<QZRobot>& robot) const;
  /// Puts the seat's eye where the body carries it, or nearer the robot where the floor or a wall stands there.
  void KeepSeatInView(const Ref<SceneObject>& body);

  float minZoom = -12.f;
  float maxZoom = -20.f;
  float zoomLitmiter = 50.f;  ///< Units of spread along X at which the view is widest.
  float lerpSpeed = 1.f;
  Ref<SceneObject> _cameraMain;
  Ref<VirtualCamera> mainVCam;
  Ref<VirtualCamera> _topDownVCam;
  Ref<VirtualCamera> _firstPersonVCam;
  Ref<VirtualCamera> _rotateVCam;
  Ref<PPrefIntVariable> _pprefModeCamera;
  LayerMask seatObstacles;  ///< What the seat's eye never looks from behind: the floor and the walls.
  std::vector<Ref<VirtualCamera>> subVCams;
  Ref<SoundListener> _audioListenerPlayer;
  Ref<QZRobot> _qZRobotPlayer;
  std::vector<Ref<QZRobot>> followTargets;
  Ref<SceneObject> _pointTopDownView;
  Ref<SceneObject> _pointLootAtFirstPerson;
  Ref<SceneObject> _pointFollowFirstPerson;
  float viewYaw = 0.f;     ///< Degrees the view is turned from the authored one.
  bool seesWreck = false;  ///< The player's robot died and is not yet rebuilt.
};

}  // namespace qz
