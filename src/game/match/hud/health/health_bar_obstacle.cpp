/*
 * Each hit sets the fill and restarts a countdown; the late frame runs it down, fades the bar out
 * and keeps it over its prop.
 */
#include "game/match/hud/health/health_bar_obstacle.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_group.h"
#include "game/framework/view/main_camera_find_cache.h"

namespace qz {

ENGINE_DESCRIBE(HealthBarObstacle) {
  FIELD(_timeDisableEveryCollider);
  FIELD(canvasGroupFilled);
  FIELD(_filler);
  FIELD(speed);
  FIELD(_offset);
}

void HealthBarObstacle::OnCreate() { _mainCam = MainCameraFindCache::Get(); }

void HealthBarObstacle::SetFilledAmount(float fill) {
  if (!_filler) return;
  if (canvasGroupFilled && canvasGroupFilled->alpha() < 1.f) tween::Fade(canvasGroupFilled, 1.f, 0.3f);
  // Restarted by every hit: with 5 seconds, a second hit at 3 holds the bar until 8.
  _timeDelayShow = _timeDisableEveryCollider;
  _filler->SetFillAmount(fill);
}

void HealthBarObstacle::OnLateFrame() {
  if (!_obstacle) return;
  _timeDelayShow -= Time::Delta();
  // Waiting for full alpha keeps a fade already under way from starting again each frame.
  if (_timeDelayShow <= 0.f && canvasGroupFilled && canvasGroupFilled->alpha() >= 1.f) {
    tween::Fade(canvasGroupFilled, 0.f, 0.3f);
  }
  if (!_mainCam) _mainCam = MainCameraFindCache::Get();
  if (!_mainCam) return;
  const Vec3 target = _mainCam->WorldToScreen(_obstacle->Position() + _offset);
  const Vec3 now = object()->Position();
  // Covers `speed` of the remaining way each frame, keeping the bar's own depth.
  object()->SetPosition(Lerp(now, Vec3(target.x, target.y, now.z), speed));
}

}  // namespace qz
