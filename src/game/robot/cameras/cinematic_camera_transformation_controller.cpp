/*
 * Plays a cinematic shot as one routine in three stages: a hard cut to an orbiting virtual camera,
 * a blend back during which the main camera keeps facing the robot, and a turn into the follow
 * camera's rotation. OnTransformationStarted decides whether a shot is due and starts it. In the
 * last two stages the routine only computes m_MainCamRotation, and OnLateFrame puts it on the main
 * camera while m_IsLookAtPlayer is set. The HUD objects are looked up at level start and come back
 * through a separate routine.
 */
#include "game/robot/cameras/cinematic_camera_transformation_controller.h"

#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/framework/view/main_camera_find_cache.h"
#include "game/match/hud/health/health_bar_spawner.h"
#include "game/match/match_events.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/controls/player_controller.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"
#include "game/robot/transformer/body_transformer.h"

namespace qz {

ENGINE_DESCRIBE(CinematicCameraTransformationController) {
  FIELD(m_CameraBrain);
  FIELD(m_VirtualCamera);
  FIELD(m_FollowCamera);
  FIELD(m_ConfigSO);
  FIELD(m_FollowOffset);
}

namespace {
constexpr float kHudReturn = 1.f;
constexpr float kOrbitExtra = 0.5f;
constexpr float kBlendBack = 0.5f;
constexpr float kTurnIn = 0.5f;
}  // namespace

void CinematicCameraTransformationController::OnStart() {
  m_MainCamera = MainCameraFindCache::Get();
  // Without a config there are no shots at all.
  m_CinematicCameraFocusTimes = m_ConfigSO ? m_ConfigSO->maxCinematicCameraFocusTimes() : 0;
  if (m_VirtualCamera) m_VirtualCamera->SetEnabled(false);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelStart, this,
                                   &CinematicCameraTransformationController::OnLevelStart);
  GameEventHandler::AddActionEvent(BodyTransformerEventCode::OnTransformationStarted, this,
                                   &CinematicCameraTransformationController::OnTransformationStarted);
}

void CinematicCameraTransformationController::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelStart, this,
                                      &CinematicCameraTransformationController::OnLevelStart);
  GameEventHandler::RemoveActionEvent(BodyTransformerEventCode::OnTransformationStarted, this,
                                      &CinematicCameraTransformationController::OnTransformationStarted);
}

void CinematicCameraTransformationController::OnLevelStart() {
  // Inactive objects are searched too, so controls or bars that are switched off at level start
  // are still found.
  m_PlayerController = FindInScenes<PlayerController>(Inactive::Include);
  m_HealthBarSpawner = FindInScenes<HealthBarSpawner>(Inactive::Include);
}

void CinematicCameraTransformationController::OnTransformationStarted(const EventParams& parameters) {
  if (!parameters.Has(1)) return;
  const Ref<BodyTransformer> transformer = parameters.Find<BodyTransformer>(0);
  if (!transformer) return;
  const Ref<QZRobot> robot = transformer->robot();
  const float duration = parameters.GetNumber(1);
  if (!robot || !IsLocalPlayer(*robot) || duration <= 0.f || robot->IsPreview()) return;
  // Transformations in other states return before the count below, so they use up no shot.
  if (transformer->currentState() != BodyTransformerState::Attack) return;
  const Ref<QZChassis> chassis = robot->ChassisInstance();
  // The count is tested before it drops: with 2 allowed, the first two calls see 2 and 1 and go
  // on, the third sees 0 and stops.
  if (m_CinematicCameraFocusTimes-- <= 0 || !chassis || !chassis->RobotBaseBody()) return;
  focus = Start(FocusTransformation(chassis->RobotBaseBody()->object(), duration));
}

void CinematicCameraTransformationController::ShowHud(bool show) {
  if (m_PlayerController) m_PlayerController->object()->SetActive(show);
  if (m_HealthBarSpawner) m_HealthBarSpawner->object()->SetActive(show);
}

Routine CinematicCameraTransformationController::FocusTransformation(Ref<SceneObject> followPoint, float duration) {
  ShowHud(false);
  // Started ahead of the checks below, so the HUD returns even if the shot gives up early. For a
  // duration of 2 it is back after 3 seconds, while the shot's own stages add up to 2.5 + 0.5 +
  // 0.5 = 3.5.
  Start(ShowHudLater(duration + kHudReturn));
  co_await EndOfFrame();
  if (!followPoint || !m_VirtualCamera || !m_CameraBrain) co_return;
  const CameraBlend saved = m_CameraBrain->defaultBlend;
  // The cut must be in place before the camera is enabled, so that the view jumps to the orbit
  // instead of gliding there. The saved blend goes back once the return blend has had its time.
  m_CameraBrain->defaultBlend = CameraBlend{.style = BlendStyle::Cut};
  m_VirtualCamera->SetEnabled(true);
  m_VirtualCamera->follow = followPoint;
  // The callback below writes the camera's position and rotation itself on each step.
  m_VirtualCamera->followMode = FollowMode::None;
  const Ref<SceneObject> orbit = m_VirtualCamera->object();
  co_await LerpUnscale_CR(duration + kOrbitExtra, [this, orbit, followPoint](float t) {
    if (!followPoint) return;
    // Half a turn over the whole share: at t = 0.5 the offset has turned 90 degrees about the up
    // axis, its height of about 7.6 unchanged. Going through PointToWorld makes the orbit move and
    // turn with the robot body.
    const Vec3 offset = AngleAxis(t * 180.f, kUp) * m_FollowOffset;
    orbit->SetPosition(followPoint->PointToWorld(offset));
    const Vec3 look = followPoint->Position() - orbit->Position();
    // A zero vector has no direction to look along, so the last rotation stays.
    if (Length(look) > 0.f) orbit->SetRotation(LookRotation(look));
  });
  m_IsLookAtPlayer = true;
  // Set before the orbit camera goes off, so that its switch-off eases over half a second.
  m_CameraBrain->defaultBlend = CameraBlend{.style = BlendStyle::EaseInOut, .time = kBlendBack};
  m_VirtualCamera->SetEnabled(false);
  // The share is ignored here. The lerp serves as a tick that aims afresh from wherever the blend
  // has carried the main camera.
  co_await LerpUnscale_CR(kBlendBack, [this, followPoint](float) {
    if (!followPoint || !m_MainCamera) return;
    const Vec3 look = followPoint->Position() - m_MainCamera->object()->Position();
    if (Length(look) > 0.f) m_MainCamRotation = LookRotation(look);
  });
  const Quat from = m_MainCamRotation;
  // Read once, so the turn heads for a fixed rotation. Without a follow camera both ends are equal
  // and the view holds still.
  const Quat to = m_FollowCamera ? m_FollowCamera->object()->Rotation() : from;
  m_CameraBrain->defaultBlend = saved;
  // Ends on the follow camera's rotation as read above, so that letting go of the override
  // afterwards does not swing the view.
  co_await LerpUnscale_CR(kTurnIn, [this, from, to](float t) { m_MainCamRotation = Slerp(from, to, t); });
  m_IsLookAtPlayer = false;
}

Routine CinematicCameraTransformationController::ShowHudLater(float seconds) {
  co_await RealSeconds(seconds);
  ShowHud(true);
}

void CinematicCameraTransformationController::OnLateFrame() {
  // Only the rotation is overridden; the position is left to the blend.
  if (m_IsLookAtPlayer && m_MainCamera) m_MainCamera->object()->SetRotation(m_MainCamRotation);
}

Routine CinematicCameraTransformationController::LerpUnscale_CR(float duration, std::function<void(float)> callback) {
  float t = 0.f;
  // A duration of zero reports 1 straight away and skips the loop, so nothing is divided by zero.
  callback(duration > 0.f ? t / duration : 1.f);
  while (t < duration) {
    co_await NextFrame();
    t += Time::RealDelta();
    // The last step may overshoot: with a duration of 0.5 and frames of 0.2 the shares are 0, 0.4,
    // 0.8 and 1.2, then the closing 1. Callbacks must bear a share above 1.
    callback(t / duration);
  }
  callback(1.f);
}

}  // namespace qz
