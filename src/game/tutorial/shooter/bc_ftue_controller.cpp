/*
 * Plays the shooting tutorial as a fixed chain: a camera move, a drive to a marker, a fight with
 * one target, then the load of the main scene. Tween callbacks and routines start each stage,
 * while m_Step_1 and m_Step_2 tell the frame update which stage's guide line to draw. Reaching the
 * marker ends the drive and starts the fight routine. From there the target's health event takes
 * over: the blow that empties it sets the fight flag and starts the scene load. The player's robot
 * must be built before its aim, car or body can be used.
 */
#include "game/tutorial/shooter/bc_ftue_controller.h"

#include "engine/camera/virtual_camera.h"
#include "engine/effects/lines/line_renderer.h"
#include "engine/effects/particle_effect.h"
#include "engine/render/materials/material.h"
#include "engine/tween/tween.h"
#include "game/ai/ai_bot_controller.h"
#include "game/ai/team/bot_controller.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/loading/loading_screen_ui.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/robot/aiming/aim_controller.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/tutorial/shooter/bc_ftue_so.h"
#include "game/weapons/aiming/circle_line_renderer.h"

namespace qz {

namespace {

/// Where the camera that rides behind the player's aim sits, and how it looks down.
constexpr Vec3 kWinCameraPosition{0.f, 4.5f, 7.5f};
constexpr Vec3 kWinCameraRotation{38.f, 180.f, 0.f};
constexpr float kScrollEnd = -999.f;
// From an offset of 0, reaching -999 in 300 seconds moves the texture by 3.33 units a second.
constexpr float kScrollSeconds = 300.f;

// Inactive children are searched too, so an aim controller that is switched off is still found.
// Null when the robot has no chassis instance.
Ref<AimController> AimControllerOf(const QZRobot& robot) {
  const Ref<QZChassis> chassis = robot.ChassisInstance();
  return chassis ? chassis->GetInChildren<AimController>(Inactive::Include) : nullptr;
}

/// Distances are measured along the floor: a body's origin need not lie at the height of the marker.
float GroundDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

// Accepts a null robot and a robot with no chassis yet; both give null, which callers must test.
Ref<CarPhysics> CarOf(const Ref<QZRobot>& robot) {
  const Ref<QZChassis> chassis = robot ? robot->ChassisInstance() : nullptr;
  return chassis ? chassis->CarPhysics() : nullptr;
}

}  // namespace

ENGINE_DESCRIBE(BCFTUEController) {
  FIELD(m_WidthLine);
  REQUIRED(m_PlayerRobot);
  REQUIRED(m_EnemyRobot);
  REQUIRED(m_CameraPath_1);
  REQUIRED(m_CameraPath_2);
  REQUIRED(m_StepPoint_1);
  FIELD(m_PlayerControllerCanvasGroup);
  FIELD(m_BubbleDragToMoveCanvasGroup);
  FIELD(m_BubbleCombat1CanvasGroup);
  FIELD(m_BubbleCombat2CanvasGroup);
  REQUIRED(m_CameraPath);
  FIELD(m_WinCamera);
  FIELD(m_EntranceLightCircleVFX);
  FIELD(m_WaitAppearVFX);
  FIELD(m_AppearBurstVF);
  FIELD(m_MarkerReachedSound);
  FIELD(m_TargetAppearSound);
  FIELD(m_LineMaterialPrefab);
  REQUIRED(m_BCFTUESO);
}

void BCFTUEController::OnStart() {
  m_BCFTUESO->ActiveDefautWeapon();
  ShowControls(false);
  // The camera jumps to the first path point and rests there for a second. The move to the second
  // point takes one more, so set-up begins about two seconds after the start. Only the position is
  // tweened; the rotation stays that of the first point.
  const Ref<SceneObject> eye = m_CameraPath->object();
  eye->SetPosition(m_CameraPath_1->Position());
  eye->SetRotation(m_CameraPath_1->Rotation());
  tween::Move(eye, m_CameraPath_2->Position(), 1.f)
      .Delay(1.f)
      .Ease(Ease::InCirc)
      .OnComplete(this, &BCFTUEController::OnCameraMoved);
}

void BCFTUEController::OnCameraMoved() {
  Start(SetUp());
  // The view passes on to the cameras that follow the player's robot.
  m_CameraPath->SetEnabled(false);
}

Routine BCFTUEController::SetUp() {
  co_await NextFrame();
  // Comes first because the aim controller looked up below sits under the chassis instance.
  m_PlayerRobot->BuildRobot(true);
  m_PlayerRobot->SetTeamId(1);
  if (const Ref<AimController> aim = AimControllerOf(*m_PlayerRobot)) {
    if (m_WinCamera) {
      // As a child of the aim object the camera turns with the player's aim; its place and tilt
      // are then set relative to it.
      m_WinCamera->object()->SetParent(aim->object(), Keep::LocalPose);
      m_WinCamera->object()->SetLocalPosition(kWinCameraPosition);
      m_WinCamera->object()->SetLocalRotation(FromEuler(kWinCameraRotation));
    }
    // The circles are collected once and hidden until the marker is reached.
    if (m_CircleLineRenderer.empty()) {
      m_CircleLineRenderer = aim->CircleLineRenderers();
      SetAimCirclesShown(false);
    }
  }
  GameEventHandler::Invoke(BCLogFTUEEventCode::StartMovement);
  ShowControls(false);
  Play(m_EntranceLightCircleVFX, true);
  co_await Seconds(2.f);
  if (m_BubbleDragToMoveCanvasGroup) m_BubbleDragToMoveCanvasGroup->Show();
  // Driving is allowed and the line drawn one second before the controls show.
  SetPlayerCanMove(true);
  BuildGuideLine();
  co_await Seconds(1.f);
  ShowControls(true);
}

void BCFTUEController::BuildGuideLine() {
  const Ref<SceneObject> body = m_PlayerRobot->ChassisInstanceTransform();
  // Without a body no line is made and m_Step_1 stays false, so the drive step does not begin.
  if (!body) return;
  m_LineObject = SceneObject::Create("GuideLine", body);
  m_LineObject->SetLocalPosition(Vec3(0.f, 0.1f, 0.f));
  // A quarter turn about X brings the object's local Z axis to the vertical, to go with the Local
  // facing set below.
  m_LineObject->SetRotation(FromEuler(Vec3(90.f, 0.f, 0.f)));
  m_LineRenderer = m_LineObject->Add<LineRenderer>();
  // Two placeholders; the frame update replaces them with the robot's and the goal's positions.
  // Those are world positions, hence worldSpace.
  m_LineRenderer->points = {kZero, kZero};
  m_LineRenderer->SetWidth(m_WidthLine);
  m_LineRenderer->worldSpace = true;
  m_LineRenderer->facing = LineFacing::Local;
  m_LineRenderer->textureMode = RibbonTexture::Tile;
  if (m_LineMaterialPrefab) {
    // The scroll and the later red tint change the material, so they work on a copy and leave the
    // shared asset as it is.
    m_LineMaterial = CloneAsset(m_LineMaterialPrefab);
    m_LineRenderer->SetSharedMaterial(m_LineMaterial);
    // The callback holds its own reference and tests it, as it runs long after this method
    // returns.
    const Ref<Material> material = m_LineMaterial;
    m_ScrollTween = tween::Value(m_LineMaterial, m_LineMaterial->offset.x, kScrollEnd, kScrollSeconds,
                                 [material](float x) {
                                   if (material) material->offset.x = x;
                                 })
                        .Ease(Ease::Linear)
                        .Loops(kForever, LoopType::Incremental);
  }
  // Set last: from the next update on, the drive step may rely on the line object and its
  // renderer.
  m_Step_1 = true;
}

std::vector<Vec3> BCFTUEController::OnFloor(Vec3 from, Vec3 to) const {
  // A body's origin may sit below the floor, so the line is drawn just above the marker, which stands on it.
  const float height = m_StepPoint_1->Position().y + kLineLift;
  // Only the height is replaced. With the marker at height 0, a robot at (2, -0.3, 5) gives the
  // point (2, kLineLift, 5).
  return {Vec3(from.x, height, from.z), Vec3(to.x, height, to.z)};
}

void BCFTUEController::OnFrame() {
  UpdateDriveStep();
  UpdateFightStep();
}

void BCFTUEController::UpdateDriveStep() {
  // Runs only between the end of BuildGuideLine and the arrival at the marker.
  if (!m_Step_1 || m_Step_2 || !m_LineRenderer) return;
  const Vec3 from = m_LineObject->Position();
  const Vec3 to = m_StepPoint_1->Position();
  m_LineRenderer->points = OnFloor(from, to);
  // Everything below happens once, because clearing m_Step_1 closes the guard above.
  if (GroundDistance(from, to) > kMarkerReach) return;
  GameEventHandler::Invoke(BCLogFTUEEventCode::EndMovement);
  GameEventHandler::Invoke(BCLogFTUEEventCode::StartCombat);
  if (m_BubbleDragToMoveCanvasGroup) m_BubbleDragToMoveCanvasGroup->Hide();
  ShowControls(false);
  m_Step_1 = false;
  Play(m_EntranceLightCircleVFX, false);
  Play(m_WaitAppearVFX, true);
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlaySFX(m_MarkerReachedSound);
  // The robot is held during the pause before the target appears; StartFightStep lets it go again.
  SetPlayerCanMove(false);
  SetAimCirclesShown(true);
  Start(StartFightStep());
}

void BCFTUEController::UpdateFightStep() {
  if (!m_Step_2 || !m_LineRenderer) return;
  const Ref<SceneObject> target = m_EnemyRobot->ChassisInstanceTransform();
  // Either robot may lack a body for a while; the line then keeps its last points.
  if (!m_PlayerRobot->ChassisInstanceTransform() || !target) return;
  const Vec3 from = m_LineObject->Position();
  const Vec3 to = target->Position();
  m_LineRenderer->points = OnFloor(from, to);
  // Close to the target the line gets zero width instead of being switched off, so it comes back
  // as soon as the player drives away.
  m_LineRenderer->SetWidth(GroundDistance(from, to) > kTargetLineHideDistance ? m_WidthLine : 0.f);
}

Routine BCFTUEController::StartFightStep() {
  co_await Seconds(1.f);
  ShowControls(true);
  if (m_BubbleCombat1CanvasGroup) m_BubbleCombat1CanvasGroup->Show();
  // From here the frame update may aim the line at the target; it still waits until the target has
  // a body.
  m_Step_2 = true;
  Play(m_AppearBurstVF, true);
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlaySFX(m_TargetAppearSound);
  m_EnemyRobot->BuildRobot(true);
  // With its bot controller disabled and its aim inactive, the target is there to be shot at. Both
  // are fetched after the build, since the aim controller is found through the chassis.
  if (const Ref<BotController> bot = m_EnemyRobot->BotController()) bot->SetEnabled(false);
  if (const Ref<AimController> aim = AimControllerOf(*m_EnemyRobot)) aim->SetIsActive(false);
  m_EnemyRobot->SetMaxHealth(m_BCFTUESO->EnemyHealth);
  m_EnemyRobot->SetHealth(m_BCFTUESO->EnemyHealth);
  // Added after the starting health is set, so that the set-up itself is not taken for a hit.
  m_EnemyRobot->OnHealthChanged.Add(this, &BCFTUEController::OnEnemyHealthChanged);
  m_EnemyRobot->SetTeamId(0);
  m_EnemyRobot->object()->SetActive(true);
  // The tint goes on the lesson's own copy: the guide line turns red for the fight.
  if (m_LineMaterial) m_LineMaterial->color = Color(1.f, 0.f, 0.f, 1.f);
  SetPlayerCanMove(true);
}

void BCFTUEController::OnEnemyHealthChanged(const Competitor::HealthChangedEventData& data) {
  // Only the blow that brings the target down ends the fight; a dead target may hear of its health again.
  if (data.CurrentHealth > 0.f || m_EnemyDefeated) return;
  m_EnemyDefeated = true;
  GameEventHandler::Invoke(BCLogFTUEEventCode::EndCombat);
  // The new bubble takes the old one's place: fading both at once would print one text over the other.
  if (m_BubbleCombat1CanvasGroup) m_BubbleCombat1CanvasGroup->HideImmediately();
  if (m_BubbleCombat2CanvasGroup) m_BubbleCombat2CanvasGroup->Show();
  SetPlayerCanMove(false);
  if (m_LineObject) m_LineObject->SetActive(false);
  ShowControls(false);
  // The flag is set before the delayed scene load begins, so the fight already counts as done
  // during the wait.
  m_BCFTUESO->FTUEFightPPref->SetValue(true);
  Start(LoadMainScene());
}

Routine BCFTUEController::LoadMainScene() {
  // Leaves four seconds for the closing bubble.
  co_await Seconds(4.f);
  LoadingScreenUI::Load(SceneManager::LoadSceneAsync(SceneName::MainScene, SceneMode::Single, true, true), 2.f);
}

void BCFTUEController::OnDestroy() {
  // Killed before the material is destroyed, because the tween writes to that material's offset.
  m_ScrollTween.Kill();
  // The line's copy of its material is the lesson's own.
  DestroyAsset(m_LineMaterial);
}

// The canvas group is optional; without one the lesson runs on and this does nothing.
void BCFTUEController::ShowControls(bool shown) {
  if (!m_PlayerControllerCanvasGroup) return;
  shown ? m_PlayerControllerCanvasGroup->Show() : m_PlayerControllerCanvasGroup->Hide();
}

void BCFTUEController::SetAimCirclesShown(bool shown) {
  for (const Ref<CircleLineRenderer>& circle : m_CircleLineRenderer) {
    if (circle) circle->object()->SetActive(shown);
  }
}

void BCFTUEController::SetPlayerCanMove(bool canMove) {
  // Has no effect until the robot has a chassis with a car, so it must follow BuildRobot.
  if (const Ref<CarPhysics> car = CarOf(m_PlayerRobot)) car->SetCanMove(canMove);
}

void BCFTUEController::Play(Ref<ParticleEffect> effect, bool playing) {
  if (!effect) return;
  if (playing) {
    // The object is activated before playing, as an effect may be kept inactive in the scene.
    // Stopping leaves the object active.
    effect->object()->SetActive(true);
    effect->Play();
  } else {
    effect->Stop();
  }
}

}  // namespace qz
