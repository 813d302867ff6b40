/*
 * Two small listeners that each switch one virtual camera off on a match event, leaving the view
 * to the cameras that are still enabled. Neither switches its camera on again.
 */
#include "game/robot/cameras/pre_fight_cameras.h"

#include "engine/camera/virtual_camera.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/match_events.h"

namespace qz {

ENGINE_DESCRIBE(CameraWaitPvp) { REQUIRED(waitVCam); }

void CameraWaitPvp::OnCreate() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnCountToFightSFX, this, &CameraWaitPvp::OnCountToFight);
}

void CameraWaitPvp::OnDestroy() { GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnCountToFightSFX, this); }

void CameraWaitPvp::OnCountToFight() {
  if (waitVCam) waitVCam->SetEnabled(false);
}

ENGINE_DESCRIBE(ReadySetFightVCamController) {
  REQUIRED(readyVCam);
  FIELD(delay);
}

void ReadySetFightVCamController::OnCreate() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnSwitchFromReadyCamToFightCam, this,
                                   &ReadySetFightVCamController::OnSwitchToFight);
}

void ReadySetFightVCamController::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnSwitchFromReadyCamToFightCam, this);
}

void ReadySetFightVCamController::OnSwitchToFight() {
  // The camera is checked when the delay is over, not when it starts, since it may have gone in
  // the meantime.
  After(delay, [this] {
    if (readyVCam) readyVCam->SetEnabled(false);
  });
}

}  // namespace qz
