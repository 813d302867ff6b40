/*
 * Steers the local player's car from the joystick and the brake button. OnFrame turns the stick
 * into a direction on the ground as seen by the camera, then sends the car its acceleration, its
 * rotation and that direction. Two switches hold this back: isActive, which SetActive changes
 * together with the visible controls, and the activity of the object itself, which immobilization
 * and resets change. OnModelSpawned ties the controls to each new car and turns both switches on.
 */
#include "game/robot/controls/player_controller.h"

#include "engine/render/camera.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/graphics/image.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/framework/view/main_camera_find_cache.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/match/match_events.h"
#include "game/robot/controls/hold_button.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/local_player.h"
#include "game/robot/movement/wheel_tank_handle.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

namespace {
/// The tracks scroll backwards at this while the brake is held.
constexpr float kBrakeTrackSpeed = 5.f;
}  // namespace

ENGINE_DESCRIBE(PlayerController) {
  FIELD(enabledColor);
  FIELD(disabledColor);
  REQUIRED(joystick);
  FIELD(brakeButton);
  FIELD(canvasGroupVisibility);
  FIELD(joystickBGImages);
  ACTION(SetActive);
}

void PlayerController::OnCreate() {
  ObjectFindCache<PlayerController>::Add(this);
  if (brakeButton) {
    brakeButton->OnButtonHold.Add(this, &PlayerController::OnBrakeHeld);
    brakeButton->OnButtonRelease.Add(this, &PlayerController::OnBrakeReleased);
  }
  // Bound for the component's whole life and not just while enabled, because spawns and resets
  // must reach it when its object is off in order to switch it back on.
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this, &PlayerController::OnModelSpawned);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnResetBots, this, &PlayerController::OnResetBots);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                   &PlayerController::OnFinalRoundCompleted);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnAnyPlayerDied, this, &PlayerController::OnAnyPlayerDied);
}

void PlayerController::OnDestroy() {
  ObjectFindCache<PlayerController>::Remove(this);
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnModelSpawned, this);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnResetBots, this);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnAnyPlayerDied, this);
}

void PlayerController::OnEnable() { Tint(enabledColor); }

void PlayerController::OnDisable() {
  Tint(disabledColor);
  // OnFrame does not run while this is disabled, so nothing would replace the last push. The stick
  // is released and the car's inputs are cleared instead.
  if (joystick) joystick->Release();
  LetGo();
}

void PlayerController::Tint(Color color) {
  for (const Ref<Image>& image : joystickBGImages) {
    if (image) image->SetColor(color);
  }
}

void PlayerController::LetGo() {
  if (player) player->ClearInputs();
}

// Leaves the object itself on. It fades the controls in or out and stops OnFrame from feeding the
// car.
void PlayerController::SetActive(bool active) {
  isActive = active;
  if (canvasGroupVisibility) active ? canvasGroupVisibility->Show() : canvasGroupVisibility->Hide();
  if (!active) LetGo();
}

void PlayerController::OnModelSpawned(const EventParams& params) {
  const Ref<QZRobot> robot = LocalRobotIn(params, 0);
  const Ref<SceneObject> chassis = params.Find<SceneObject>(1);
  if (!robot || !chassis) return;
  SetActive(true);
  object()->SetActive(true);
  // The old car is unhooked first, or its immobilized events would go on switching the controls of
  // the new one.
  if (player) {
    player->OnCarImmobilized.Remove(this, &PlayerController::OnCarImmobilized);
    player->OnCarRecoveredFromImmobilized.Remove(this, &PlayerController::OnCarRecovered);
  }
  player = chassis->Get<CarPhysics>();
  if (const Ref<WheelTankHandle> tracks = chassis->GetInParents<WheelTankHandle>()) _wheelTankHandle = tracks;
  if (!player) return;
  player->OnCarImmobilized.Add(this, &PlayerController::OnCarImmobilized);
  player->OnCarRecoveredFromImmobilized.Add(this, &PlayerController::OnCarRecovered);
}

void PlayerController::OnCarImmobilized() { object()->SetActive(false); }
void PlayerController::OnCarRecovered() { object()->SetActive(true); }

// isActive is left alone, so controls closed by a death stay idle until SetActive(true), as on the
// next spawn.
void PlayerController::OnResetBots() { object()->SetActive(true); }

void PlayerController::OnFinalRoundCompleted() {
  // With this cleared, a recovery or reset that switches the object on again does not give control
  // back.
  isActive = false;
  LetGo();
  object()->SetActive(false);
}

void PlayerController::OnAnyPlayerDied(const EventParams& params) {
  const Ref<Competitor> competitor = params.Find<Competitor>(0);
  // The event is raised for either side, and only the local player's death closes the controls.
  if (!competitor || !IsLocalPlayer(*competitor)) return;
  SetActive(false);
}

void PlayerController::OnFrame() {
  if (!isActive || !player || !joystick) return;
  horizontal = joystick->horizontal();
  vertical = joystick->vertical();
  // Used as it is when there is no main camera: the stick then maps to the world's x and z axes.
  Vec3 d(horizontal, 0.f, vertical);
  if (const Ref<Camera> camera = MainCameraFindCache::Get()) {
    // Up the screen is, on the ground, where the camera's forward and up both lean: a camera that looks steeply down
    // has almost no forward on the ground, which would bend every push towards the sides.
    const Ref<SceneObject> eye = camera->object();
    const Vec3 right = WithY(eye->Right(), 0.f);
    // For a camera pitched 80 degrees down, forward leaves about 0.17 on the ground and up about
    // 0.98. Both point the same way, so the sum of 1.16 gives a firm heading.
    const Vec3 up = WithY(eye->Forward() + eye->Up(), 0.f);
    // An axis that vanishes when flattened cannot be normalized, so the plain camera transform
    // takes over.
    if (!Approximately(right, kZero) && !Approximately(up, kZero)) {
      d = Normalized(right) * horizontal + Normalized(up) * vertical;
    } else {
      d = eye->DirectionToWorld(d);
    }
  }
  joyStickdir = WithY(d, 0.f);
  const Vec3 right = Normalized(player->object()->Right());
  // Only the direction of the push counts from here on: a stick at 0.3 accelerates as fully as one
  // at 1, and a stick at rest gives zero instead of a division by zero.
  const Vec3 n = Length(joyStickdir) > 1e-5f ? Normalized(joyStickdir) : kZero;
  // Skipped during braking, so the -1 from the brake or a double-tap reverse stays while steering
  // goes on.
  if (!isUsingBrake) player->SetAccelInput(Length(n));
  // The share of the push that lies to the car's right: 0 straight ahead, 0.5 at 30 degrees to the
  // right, 1 at 90, and negative to the left. Straight behind gives 0 as well, which SetInputDir
  // tells apart from ahead.
  player->SetRotationInput(Dot(right, n));
  player->SetInputDir(joyStickdir);
  if (_wheelTankHandle) _wheelTankHandle->RunWheelJoyStick(player->RotationInput());
}

void PlayerController::OnBrakeHeld() {
  if (!player) return;
  isUsingBrake = true;
  // Sent once per hold; the flag above keeps OnFrame from replacing it.
  player->SetAccelInput(-1.f);
  if (_wheelTankHandle) _wheelTankHandle->RunWheel(false, kBrakeTrackSpeed);
}

void PlayerController::OnBrakeReleased() {
  if (!player) return;
  isUsingBrake = false;
  // Takes the -1 off at once, and the next OnFrame puts in the stick's own value.
  player->SetAccelInput(0.f);
  if (_wheelTankHandle) _wheelTankHandle->StopWheel();
}

}  // namespace qz
