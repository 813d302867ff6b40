/*
 * Changes a stage's look as the fight starts and ends, and gives the scene its sky. `StageTheme`
 * is driven by the two level events, which it listens to from creation until destruction. The sky
 * modifier takes no part in those events: it sets its sky on start and destroys it with itself.
 */
#include "game/stage/stage_theme.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/materials/material.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/view/main_camera_find_cache.h"
#include "game/match/match_events.h"

namespace qz {

ENGINE_DESCRIBE(StageTheme) {
  FIELD(isDisabledSkyboxWhenGameStarted);
  FIELD(isEnabledSkyboxWhenGameEnded);
  FIELD(disabledObjectsIngame);
}
ENGINE_DESCRIBE(StageBasedSkyBoxModifier) { REQUIRED(skyBoxMat); }
ENGINE_DESCRIBE(StagePhysics3) {}

void StageTheme::OnCreate() {
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelStart, this, &StageTheme::OnLevelStarted);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelEnded, this, &StageTheme::OnLevelEnded);
}

void StageTheme::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelStart, this, &StageTheme::OnLevelStarted);
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelEnded, this, &StageTheme::OnLevelEnded);
}

void StageTheme::OnLevelStarted() {
  // This flag and the one read at the level's end are independent: with only this one set, the
  // camera goes on clearing to a colour after the fight.
  if (isDisabledSkyboxWhenGameStarted) {
    if (const Ref<Camera> camera = MainCameraFindCache::Get()) camera->clear = CameraClear::Color;
  }
  for (const Ref<SceneObject>& hidden : disabledObjectsIngame) {
    if (hidden) hidden->SetActive(false);
  }
}

void StageTheme::OnLevelEnded() {
  if (isEnabledSkyboxWhenGameEnded) {
    if (const Ref<Camera> camera = MainCameraFindCache::Get()) camera->clear = CameraClear::Sky;
  }
  for (const Ref<SceneObject>& hidden : disabledObjectsIngame) {
    // Every listed object is switched on, even one that was inactive before the fight.
    if (hidden) hidden->SetActive(true);
  }
}

void StageBasedSkyBoxModifier::OnStart() {
  // The sky lasts as long as the scene that the stage stands in, whichever scene is active.
  if (!skyBoxMat) return;
  // The copy is owned here: `OnDestroy` destroys whatever `sky_` holds, so it must never hold the
  // asset itself.
  sky_ = CloneAsset(skyBoxMat);
  Environment::SetSkyMaterial(sky_, object()->scene());
}

void StageBasedSkyBoxModifier::OnDestroy() { DestroyAsset(sky_); }

}  // namespace qz
