/*
 * Orbits the view by hanging a second virtual camera on a pivot and turning the pivot. OnStart
 * builds both once, and each Orbit places them anew, slows time, and writes the clone's pose
 * straight to the camera director's object while the director is off. At the end time, director
 * and clone are put back.
 */
#include "game/robot/cameras/slow_mo_rot_cam.h"

#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "game/framework/boot/game_data_so.h"
#include "game/framework/scenes/object_find_cache.h"

namespace qz {

namespace {
constexpr int kOrbitPriority = 1000;
}

ENGINE_DESCRIBE(SlowMoRotCam) {
  FIELD(duration);
  FIELD(timeScale);
  ACTION(StartOrbit);
}

void SlowMoRotCam::OnStart() {
  cameraBrain = ObjectFindCache<CameraDirector>::Get();
  virtualCamera = Get<VirtualCamera>();
  targetPivot = SceneObject::Create("targetPivot", object()->Parent());
  const Ref<SceneObject> clone = SceneObject::Create("clonedVirtualCamera", targetPivot);
  // Inactive before the camera is added, so that its high priority takes no effect outside a shot.
  clone->SetActive(false);
  clonedVirtualCamera = clone->Add<VirtualCamera>();
  clonedVirtualCamera->priority = kOrbitPriority;
}

void SlowMoRotCam::OnFrame() {
  const Ref<GameDataSO> settings = GameDataSO::Instance();
  if (!settings || !settings->isDevMode() || !Input::KeyPressed(Key::Z)) return;
  StartOrbit();
}

void SlowMoRotCam::StartOrbit() {
  // One orbit at a time, since the pivot, the clone and the time scale are shared.
  if (!isRotating && virtualCamera && virtualCamera->follow) Start(Orbit());
}

Routine SlowMoRotCam::Orbit() {
  isRotating = true;
  const Ref<SceneObject> target = virtualCamera->follow;
  targetPivot->SetPosition(target->Position());
  targetPivot->SetLocalRotation(kNoRotation);
  co_await NextFrame();
  const Ref<SceneObject> clone = clonedVirtualCamera->object();
  clone->SetActive(true);
  // Copied while the pivot is unturned. As a child of the pivot, the clone is then carried round
  // at this distance.
  clone->SetPose(virtualCamera->object()->Position(), virtualCamera->object()->Rotation());
  Time::SetScale(timeScale);
  if (cameraBrain) cameraBrain->SetEnabled(false);
  for (float t = 0.f; t < 1.f;) {
    // Real time keeps the slow motion from stretching the turn: with the defaults it takes one
    // real second, in which about 0.1 seconds of game time pass.
    t += Time::RealDelta() / duration;
    // If the target vanishes, the turn finishes around its last position.
    if (target) targetPivot->SetPosition(target->Position());
    // A quarter of the time gives 90 degrees. The clamp makes the last step exactly 360, which is
    // the starting view.
    targetPivot->SetLocalRotation(AngleAxis(Clamp01(t) * 360.f, kUp));
    if (cameraBrain) cameraBrain->object()->SetPose(clone->Position(), clone->Rotation());
    co_await NextFrame();
  }
  Time::SetScale(1.f);
  isRotating = false;
  if (cameraBrain) cameraBrain->SetEnabled(true);
  clone->SetActive(false);
}

}  // namespace qz
