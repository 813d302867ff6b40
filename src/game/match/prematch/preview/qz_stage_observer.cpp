/*
 * Places a virtual camera on a sphere around its own object, triggers the arena's animation and
 * turns the animation's cues into game events. The start of the component and the end of the arena
 * search both lead to EndSearching, which sets the camera before the animator plays. PlayCamAnim
 * starts the zoom from the camera's current pose. Placement and zoom share one flag, which is true
 * from the first until the second ends and makes a pause count as quitting the view.
 */
#include "game/match/prematch/preview/qz_stage_observer.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/stage/qz_fighting_stage.h"

namespace qz {

ENGINE_DESCRIBE(QZStageObserver) {
  FIELD(currentArenaVar);
  REQUIRED(virtualCam);
  FIELD(horizontalVirtualCam);
  REQUIRED(lookTarget);
  FIELD(sphereRadius);
  FIELD(azimuth);
  FIELD(elevation);
  FIELD(animationDuration);
  FIELD(moveMultiplier);
  FIELD(topDownMoveSpeed);
  FIELD(fovRange);
  FIELD(isPlayAnimInStart);
  FIELD(m_CurrentMode);
  ACTION(PlayCamAnim);
  ACTION(SetBlendTimeToZero);
  ACTION(RevertBlendTime);
  ACTION(EndAnimation);
}

void QZStageObserver::OnCreate() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnEndSearchingArena, this, &QZStageObserver::EndSearching);
  animator = Get<engine::Animator>();
  cameraBrain = FindInScenes<engine::CameraDirector>();
}

void QZStageObserver::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnEndSearchingArena, this, &QZStageObserver::EndSearching);
}

void QZStageObserver::OnStart() { EndSearching(); }

void QZStageObserver::EndSearching() {
  UpdateCamPos();
  if (!animator) return;
  const auto arena = currentArenaVar ? currentArenaVar->value() : nullptr;
  // Index plus one leaves 0 free for a missing arena: index 2 sends 3.
  animator->SetInt("Arena", arena ? arena->index() + 1 : 0);
  animator->SetTrigger("Play");
}

void QZStageObserver::UpdateCamPos() {
  _isRunningViewStage = true;
  const Vec3 p = object()->Position();
  const float a = glm::radians(azimuth);
  const float e = glm::radians(elevation);
  const auto camera = virtualCam->object();
  // With a radius of 30, azimuth 0 and elevation 30 the camera stands 15 units up and about 26
  // along +Z.
  camera->SetPosition({p.x + sphereRadius * std::sin(a) * std::cos(e), p.y + sphereRadius * std::sin(e),
                       p.z + sphereRadius * std::cos(a) * std::cos(e)});
  camera->LookAt(lookTarget->Position());
}

Routine QZStageObserver::CR_PlayCamAnim() {
  float t = 0.f;
  while (true) {
    if (t > 1.f) {
      _isRunningViewStage = false;
      co_return;
    }
    t += Time::Delta() / animationDuration;
    // The end test runs before the step, so t can pass 1 here, and the clamp keeps the field of
    // view from overshooting fovRange.y.
    virtualCam->fieldOfView = fovRange.x + std::clamp(t, 0.f, 1.f) * (fovRange.y - fovRange.x);
    const auto camera = virtualCam->object();
    camera->Move(camera->Forward() * (topDownMoveSpeed * Time::Delta()));
    co_await NextFrame();
  }
}

void QZStageObserver::SetBlendTimeToZero() {
  if (!cameraBrain) return;
  // RevertBlendTime has to come before another call, or the zero set here is saved as the original
  // time.
  originalBlendTime = cameraBrain->defaultBlend.time;
  cameraBrain->defaultBlend.time = 0.f;
}

void QZStageObserver::RevertBlendTime() {
  if (cameraBrain) cameraBrain->defaultBlend.time = originalBlendTime;
}

void QZStageObserver::EndAnimation() {
  if (m_CurrentMode) GameEventHandler::Invoke(CharacterRoomEvent::OnStartMatch);
  GameEventHandler::Invoke(QZPvPEventCode::OnCompleteCamRotation);
}

void QZStageObserver::OnPause(bool) {
  if (!_isRunningViewStage) return;
  _isRunningViewStage = false;
  std::string stage;
  if (const auto current = QZFightingStage::Instance()) stage = current->object()->name();
  // The longer suffix goes first: from "Dock Variant(Clone)" a first cut of "(Clone)" would leave
  // " Variant" behind.
  for (const std::string_view suffix : {" Variant(Clone)", "(Clone)"}) {
    if (const auto at = stage.find(suffix); at != std::string::npos) stage.erase(at, suffix.size());
  }
  GameEventHandler::Invoke(DesignEvent::QuitCheck, stage, std::string("Matchmaking"), std::string("ReviewStage"));
}

}  // namespace qz
