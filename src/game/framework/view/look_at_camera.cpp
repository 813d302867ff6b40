#include "game/framework/view/look_at_camera.h"

#include "game/framework/view/main_camera_find_cache.h"

namespace qz {

ENGINE_DESCRIBE(LookAtCamera) { FIELD(isFlip); }

void LookAtCamera::OnStart() { mainCam = MainCameraFindCache::Get(); }

void LookAtCamera::OnFrame() {
  if (!mainCam) return;
  Vec3 direction = mainCam->object()->Position() - object()->Position();
  direction = glm::length(direction) > 0.00001f ? glm::normalize(direction) : Vec3(0.f);
  if (direction == Vec3(0.f)) return;  // A zero forward direction leaves the object as it is turned.
  object()->SetForward(isFlip ? -direction : direction);
}

}  // namespace qz
