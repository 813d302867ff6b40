/*
 * Hands out the main camera from a per-run cache that is tested again on each request, and
 * searches only when the cached one fails the test and this frame has had no search yet.
 */
#include "game/framework/view/main_camera_find_cache.h"

#include "engine/ui/ui_input.h"

namespace qz {

namespace {

struct CameraCache {
  Ref<Camera> cachedMainCamera;
  int cachedFrame = -1;
};

}  // namespace

Ref<Camera> MainCameraFindCache::Get() {
  CameraCache& cache = PerRun<CameraCache>();
  const Ref<Camera>& camera = cache.cachedMainCamera;
  if (camera && camera->IsEnabled() && camera->object()->tag() == "MainCamera" && camera->object()->IsActive()) {
    return camera;
  }
  // Dropped before the frame check, so that a second request in the same frame gets an empty
  // reference rather than the rejected camera.
  cache.cachedMainCamera = nullptr;
  if (Time::FrameCount() != cache.cachedFrame) {
    cache.cachedMainCamera = Camera::Main();
    cache.cachedFrame = Time::FrameCount();
  }
  return cache.cachedMainCamera;
}

bool MainCameraFindCache::CentreIsCovered() {
  const Ref<Camera> camera = Get();
  return !camera || UiInput::HitAt(camera->PixelSize() * 0.5f);
}

}  // namespace qz
