#include "game/robot/cameras/camera_follow_transform_setter.h"

#include "engine/audio/sound_listener.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/packs/packs_events.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

namespace {
constexpr float kTopDownHeight = 30.f;
constexpr float kTopDownPitch = 55.f;
const Vec3 kTopDownOffset{0.f, 5.f, -22.f};
const Vec3 kFirstPersonLook{0.f, 1.f, 14.f};
const Vec3 kFirstPersonEye{0.f, 4.8f, -3.f};
/// Over the body's origin, which lies at its wheels, along the world's up: a point inside the robot however it lies.
constexpr float kSeatFrom = 1.f;
constexpr float kSeatRadius = 0.3f;
constexpr float kSeatMargin = 0.4f;  ///< Kept from the face of a wall or the floor, so that the near plane stays out.

void Enable(const Ref<VirtualCamera>& camera, bool on) {
  if (camera) camera->SetEnabled(on);
}
}  // namespace

ENGINE_DESCRIBE(CameraFollowTransformSetter) {
  FIELD(minZoom);
  FIELD(maxZoom);
  FIELD(zoomLitmiter);
  FIELD(lerpSpeed);
  FIELD(_cameraMain);
  REQUIRED(mainVCam);
  FIELD(_topDownVCam);
  FIELD(_firstPersonVCam);
  FIELD(_rotateVCam);
  FIELD(_pprefModeCamera);
  FIELD(subVCams);
  FIELD(seatObstacles);
}

void CameraFollowTransformSetter::OnCreate() {
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this,
                                   &CameraFollowTransformSetter::OnModelSpawned);
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelDespawned, this,
                                   &CameraFollowTransformSetter::OnModelDespawned);
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, this, &CameraFollowTransformSetter::OnUnpackStart);
  GameEventHandler::AddActionEvent(CompetitorStatusEventCode::OnCompetitorBeforeDied, this,
                                   &CameraFollowTransformSetter::OnCompetitorBeforeDied);
  if (_pprefModeCamera) _pprefModeCamera->onValueChanged.Add(this, &CameraFollowTransformSetter::OnCameraModeChanged);
}

void CameraFollowTransformSetter::OnDestroy() {
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnModelSpawned, this);
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnModelDespawned, this);
  GameEventHandler::RemoveActionEvent(UnpackEventCode::OnUnpackStart, this);
  GameEventHandler::RemoveActionEvent(CompetitorStatusEventCode::OnCompetitorBeforeDied, this);
  if (_pprefModeCamera) _pprefModeCamera->onValueChanged.RemoveAll(this);
}

Ref<VirtualCamera> CameraFollowTransformSetter::SetViewCamera(int index) {
  const Ref<VirtualCamera> chosen = index == 0 ? mainVCam : index == 1 ? _topDownVCam : _firstPersonVCam;
  for (const Ref<VirtualCamera>& camera : {mainVCam, _topDownVCam, _firstPersonVCam}) Enable(camera, camera == chosen);
  return chosen;
}

Ref<SceneObject> CameraFollowTransformSetter::CreatePointView(Ref<SceneObject> body, Vec3 localPosition,
                                                              std::string name) {
  const Ref<SceneObject> point = SceneObject::Create(std::move(name), body);
  point->SetLocalPosition(localPosition);
  return point;
}

void CameraFollowTransformSetter::OnCameraModeChanged(const ValueDataChanged<int>& change) {
  if (_qZRobotPlayer) ShowChosenView(change.newValue);
}

Ref<VirtualCamera> CameraFollowTransformSetter::ShowChosenView(int index) {
  const bool fromTheSeat = index != 0 && index != 1;
  return SetViewCamera(fromTheSeat && _qZRobotPlayer && _qZRobotPlayer->IsDead() ? 0 : index);
}

int CameraFollowTransformSetter::ChosenView() const { return _pprefModeCamera ? _pprefModeCamera->value() : 0; }

Ref<SceneObject> CameraFollowTransformSetter::Body(const Ref<QZRobot>& robot) const {
  return robot ? robot->ChassisInstanceTransform() : nullptr;
}

void CameraFollowTransformSetter::OnModelSpawned(const EventParams& params) {
  if (!object()->IsActive()) return;
  const Ref<QZRobot> robot = params.Find<QZRobot>(0);
  if (!robot) return;
  if (IsLocalPlayer(*robot)) {
    _qZRobotPlayer = robot;
    const Ref<SceneObject> body = Body(robot);
    if (_audioListenerPlayer) DestroyComponentNow(_audioListenerPlayer);
    _audioListenerPlayer = body ? body->GetOrAdd<SoundListener>() : nullptr;
    ThirdPersonView(robot);
    FirstPersonView(robot);
    TopDownView(robot);
    if (params.TryGet<bool>(2).value_or(false)) {
      FaceAlong(robot->object()->Euler().y);
      Start(StartOfMatch());
    } else if (std::exchange(seesWreck, false)) {
      ShowChosenView(ChosenView());
    }
    for (const Ref<VirtualCamera>& camera : subVCams) {
      if (!camera) continue;
      camera->lookAt = body;
      camera->follow = body;
    }
  }
  if (std::ranges::find(followTargets, robot) == followTargets.end()) followTargets.push_back(robot);
}

void CameraFollowTransformSetter::ThirdPersonView(Ref<QZRobot> robot) {
  if (!mainVCam) return;
  mainVCam->lookAt = Body(robot);
  mainVCam->follow = Body(robot);
}

void CameraFollowTransformSetter::FirstPersonView(Ref<QZRobot> robot) {
  const Ref<SceneObject> body = Body(robot);
  if (!body || !_firstPersonVCam) return;
  _pointLootAtFirstPerson = CreatePointView(body, kFirstPersonLook, "PointLookAtFirstPerson");
  _pointFollowFirstPerson = CreatePointView(body, kFirstPersonEye, "PointFollowFirstPerson");
  _firstPersonVCam->lookAt = _pointLootAtFirstPerson;
  _firstPersonVCam->follow = _pointFollowFirstPerson;
}

void CameraFollowTransformSetter::TopDownView(Ref<QZRobot> robot) {
  const Ref<SceneObject> body = Body(robot);
  if (!body || !_topDownVCam) return;
  if (_pointTopDownView) Destroy(_pointTopDownView);
  _pointTopDownView =
      CreatePointView(body, {0.f, kTopDownHeight / robot->object()->LocalScale().x, 0.f}, "PointTopDown");
  _topDownVCam->lookAt = _pointTopDownView;
  _topDownVCam->follow = _pointTopDownView;
}

void CameraFollowTransformSetter::OnModelDespawned(const EventParams& params) {
  const Ref<QZRobot> robot = params.Find<QZRobot>(0);
  if (robot && robot == _qZRobotPlayer && mainVCam) mainVCam->follow = nullptr;
  std::erase(followTargets, robot);
  _pointLootAtFirstPerson = nullptr;
  _pointFollowFirstPerson = nullptr;
  Enable(_rotateVCam, false);
}

Routine CameraFollowTransformSetter::StartOfMatch() {
  SetViewCamera(0);
  mainVCam->damping = kZero;
  mainVCam->yawDamping = 0.f;
  co_await Seconds(1.f);
  mainVCam->damping = Vec3(1.f);
  mainVCam->yawDamping = 5.f;
  Start(DelaySetUpTopDownCamera());
  ShowChosenView(ChosenView());
}

void CameraFollowTransformSetter::HandleOffsetWolrdSpaceInBodyVCam() {
  if (!_topDownVCam) return;
  const Vec3 main = mainVCam->object()->Euler();
  _topDownVCam->object()->SetEuler({kTopDownPitch, main.y, main.z});
  _topDownVCam->followOffset = AngleAxis(main.y, kUp) * kTopDownOffset;
  _topDownVCam->followMode = FollowMode::World;
  // Aimed at its point, high above the robot, it would look at the horizon: it keeps the pitch it was given.
  _topDownVCam->aims = false;
}

Routine CameraFollowTransformSetter::DelaySetUpTopDownCamera() {
  HandleOffsetWolrdSpaceInBodyVCam();
  co_await Seconds(0.2f);
  if (_topDownVCam) _topDownVCam->aims = false;
}

Bounds CameraFollowTransformSetter::GetBounds() const {
  // Robots destroyed since they joined are passed over.
  bool first = true;
  Vec3 min{0.f}, max{0.f};
  for (const Ref<QZRobot>& robot : followTargets) {
    const Ref<SceneObject> body = Body(robot);
    if (!body) continue;
    const Vec3 at = body->Position();
    min = first ? at : glm::min(min, at);
    max = first ? at : glm::max(max, at);
    first = false;
  }
  return Bounds::FromMinMax(min, max);
}

void CameraFollowTransformSetter::FaceAlong(float heading) {
  if (!mainVCam) return;
  // The nearest of the arena's axes, so that the stick keeps to the walls' directions on screen.
  const float yaw = std::round(heading / 90.f) * 90.f;
  const Quat turn = AngleAxis(yaw - viewYaw, kUp);
  mainVCam->followOffset = turn * mainVCam->followOffset;
  mainVCam->lookOffset = turn * mainVCam->lookOffset;
  viewYaw = yaw;
  mainVCam->Snap();
}

void CameraFollowTransformSetter::OnFrame() {
  const Ref<SceneObject> body = Body(_qZRobotPlayer);
  if (!body) return;
  // High over the body along the world's up, however the robot is tilted or thrown: a point that turned with the body
  // would swing the view off the arena, or under its floor. The death shot's point stays where it was put.
  if (_pointTopDownView && _pointTopDownView->Parent() == body)
    _pointTopDownView->SetPosition(body->Position() + kUp * kTopDownHeight);
  KeepSeatInView(body);
}

void CameraFollowTransformSetter::KeepSeatInView(const Ref<SceneObject>& body) {
  if (!_pointFollowFirstPerson || _pointFollowFirstPerson->Parent() != body) return;
  // The seat's eye turns with the body; on a robot thrown on its side or back, or backed against a wall, it would
  // look from under the floor or from inside the wall. It comes in, towards the robot, before whatever stands there.
  const Vec3 wanted = body->PointToWorld(kFirstPersonEye);
  const Vec3 from = body->Position() + kUp * kSeatFrom;
  const Vec3 way = wanted - from;
  const float distance = Length(way);
  if (seatObstacles == LayerMask{} || distance < 1e-3f) return _pointFollowFirstPerson->SetPosition(wanted);
  const Vec3 direction = way / distance;
  const auto hit = Physics::SphereCast(from, kSeatRadius, direction, distance, seatObstacles, Triggers::Ignore);
  _pointFollowFirstPerson->SetPosition(hit ? from + direction * std::max(0.f, hit->distance - kSeatMargin) : wanted);
}

void CameraFollowTransformSetter::OnLateFrame() {
  if (followTargets.empty() || !mainVCam) return;
  const float t = Clamp01(GetBounds().size.x / zoomLitmiter);
  const float depth = minZoom + (maxZoom - minZoom) * t;
  // The view draws back along its own heading.
  const Quat turn = AngleAxis(viewYaw, kUp);
  Vec3 offset = Inverse(turn) * mainVCam->followOffset;
  offset.z = Lerp(offset.z, depth, Time::Delta() * lerpSpeed);
  mainVCam->followOffset = turn * offset;
}

void CameraFollowTransformSetter::OnCompetitorBeforeDied(const EventParams& params) {
  const Ref<QZRobot> robot = params.Find<QZRobot>(0);
  if (!robot || !IsLocalPlayer(*robot)) return;
  // From its seat the view would tumble with the wreck, into the floor or behind a wall: until the robot is back, the
  // wreck is seen from behind and above, where the view rises over walls. The seat's view stays where it was.
  if (_firstPersonVCam) {
    _firstPersonVCam->lookAt = nullptr;
    _firstPersonVCam->follow = nullptr;
  }
  if (robot == _qZRobotPlayer) {
    seesWreck = true;
    ShowChosenView(ChosenView());
  }
  if (!_topDownVCam) return;
  // The robot's own object stays where it was built; its body is where it died. The point stands high over the body,
  // along the world's up, however the wreck lies.
  const Ref<SceneObject> self = robot->object();
  const Ref<SceneObject> body = Body(robot);
  const Vec3 where = body ? body->Position() : self->Position();
  _pointTopDownView = CreatePointView(self, kZero, "PointTopDown");
  _pointTopDownView->SetPosition({where.x, self->Position().y + kTopDownHeight, where.z});
  _topDownVCam->lookAt = nullptr;
  _topDownVCam->follow = nullptr;
  Start(DeathShot(_pointTopDownView, where));
}

Routine CameraFollowTransformSetter::DeathShot(Ref<SceneObject> point, Vec3 where) {
  co_await Seconds(1.5f);
  if (!point || !_topDownVCam) co_return;
  _topDownVCam->lookAt = point;
  _topDownVCam->follow = point;
  tween::Move(point, {where.x, point->Position().y, where.z}, 1.f);
}

void CameraFollowTransformSetter::OnUnpackStart() {
  if (_cameraMain) _cameraMain->GetOrAdd<SoundListener>();
}

}  // namespace qz
