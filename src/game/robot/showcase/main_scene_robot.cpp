/*
 * Drives the small behaviours of the main screen: the swing of the robot's stand, the choice among
 * three cameras, the jump to the build screen after a match, a steady turn and the single-touch
 * switch. The components don't call each other; the cameras and the jump work through
 * GameEventHandler. For the jump, OnCreate only reads the state kept by PerRun, and Remind,
 * started later, takes it away, so the next load of the scene doesn't open the build screen again.
 */
#include "game/robot/showcase/main_scene_robot.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/boss/boss_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/motion/common_coroutine.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/garage/garage_events.h"
#include "game/garage/tabs/gear_tab_button.h"
#include "game/garage/tabs/gear_tab_selection.h"
#include "game/home/button_type.h"
#include "game/home/home_events.h"
#include "game/home/play/selecting_mode_ui_flow.h"
#include "game/items/item_manager_so.h"

namespace qz {

ENGINE_DESCRIBE(MainSceneRobot) {
  FIELD(rotateDuration);
  FIELD(rotateAngle);
  FIELD(curve);
}
ENGINE_DESCRIBE(MainSceneCameraController) {
  FIELD(mainCamera);
  FIELD(shopCamera);
  FIELD(playModeCamera);
}
ENGINE_DESCRIBE(MainSceneRemindUpgrade) {}
ENGINE_DESCRIBE(AutoRotate) {
  FIELD(speed);
  FIELD(rotationAxis);
}

void MainSceneRobot::SetYaw(float yaw) {
  const Vec3 euler = object()->LocalEuler();
  object()->SetLocalEuler({euler.x, yaw, euler.z});
}

void MainSceneRobot::OnStart() {
  originAngleY = object()->LocalEuler().y;
  SetYaw(originAngleY - 45.f);
  Start(Swing());
}

// Each pass covers twice rotateAngle and then flips the sign. With a start yaw of 10 and
// rotateAngle at 45, the yaw runs from -35 to 55 and back to -35, without end.
Routine MainSceneRobot::Swing() {
  float sign = 1.f;
  // The yaw is tracked here: reading it back from the rotation would wrap past 180 degrees.
  float from = originAngleY - 45.f;
  for (;;) {
    const float to = from + sign * rotateAngle * 2.f;
    co_await CommonCoroutine::LerpAnimation(
        rotateDuration, curve, [this, from, to](float f) { SetYaw(from + Clamp(f, 0.f, 1.f) * (to - from)); });
    from = to;
    sign = -sign;
  }
}

void MainSceneCameraController::OnCreate() {
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickOnAnyButton, this, &MainSceneCameraController::FocusMain);
  GameEventHandler::AddActionEvent(GarageEvent::Show, this, &MainSceneCameraController::FocusMain);
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonCharacter, this,
                                   &MainSceneCameraController::FocusShop);
  // The garage rooms open from the home screen and go back to it.
  GameEventHandler::AddActionEvent(GarageEvent::Hide, this, &MainSceneCameraController::FocusMain);
}

// Both focus methods give the play mode camera -1, which puts it below the other two.
void MainSceneCameraController::FocusMain() {
  if (mainCamera) mainCamera->priority = 1;
  if (shopCamera) shopCamera->priority = 0;
  if (playModeCamera) playModeCamera->priority = -1;
}

void MainSceneCameraController::FocusShop() {
  if (shopCamera) shopCamera->priority = 1;
  if (mainCamera) mainCamera->priority = 0;
  if (playModeCamera) playModeCamera->priority = -1;
}

namespace {
struct RemindState {
  bool clicked = false;
  Ref<ItemManagerSO> parts;
};
}  // namespace

bool& MainSceneRemindUpgrade::HasClickedUpgradeBtn() { return PerRun<RemindState>().clicked; }
Ref<ItemManagerSO>& MainSceneRemindUpgrade::UpgradeableParts() { return PerRun<RemindState>().parts; }

void MainSceneRemindUpgrade::OnCreate() {
  // The player left the match for the build screen: the chooser, boss map or arena list that was open when the match
  // began does not come back over it.
  if (!HasClickedUpgradeBtn()) return;
  // The clicked flag stays set here, because Remind still has to read it once the component
  // starts.
  SelectingModeUIFlow::Flags& flags = SelectingModeUIFlow::RunFlags();
  flags.HasExitedSceneWithPlayModeUIShowing = false;
  flags.HasExitedSceneWithBossUIShowing = false;
  flags.HasExitedSceneWithBattleBetUIShowing = false;
}

Routine MainSceneRemindUpgrade::Remind() {
  co_await Seconds(0.001f);
  // The list is taken before the flag is checked, so a list left without a click is dropped too
  // and can't steer a later visit.
  const Ref<ItemManagerSO> parts = std::exchange(UpgradeableParts(), nullptr);
  if (!std::exchange(HasClickedUpgradeBtn(), false)) co_return;
  GameEventHandler::Invoke(BossFightEventCode::OnBossMapClosed);
  GameEventHandler::Invoke(BattleBetEventCode::OnBattleBetClosed);
  // The build screen opens where the upgrade is, not on the tab it was last left on.
  if (const Ref<GearTabSelection> tabs = parts ? ObjectFindCache<GearTabSelection>::Get() : nullptr) {
    for (const Ref<GearTabButton>& tab : tabs->GetAllSubTabButtons()) {
      if (tab && tab->ItemManagerSO() == parts) tabs->SetDefaultReloadButton(tab);
    }
  }
  // Sent last, so that the default tab is already chosen when the listeners react.
  GameEventHandler::Invoke(MainSceneEventCode::OnManuallyClickButton, ButtonType::Character);
}

ENGINE_DESCRIBE(DisableMultipleTouch) {}

void DisableMultipleTouch::OnCreate() { Input::SetMultiTouchEnabled(false); }

void AutoRotate::OnFrame() {
  const float degrees = speed * Time::RealDelta();
  // Multiplying on the right turns about the object's own axis. At 30 degrees a second, a frame of
  // 0.02 seconds adds 0.6 degrees. The axis needs a length above zero, since normalizing divides
  // by it.
  object()->SetLocalRotation(object()->LocalRotation() * AngleAxis(degrees, glm::normalize(rotationAxis)));
}

}  // namespace qz
