/*
 * Works through target spots one at a time: the spot's marker fades in, the gun turns to it, a
 * volley is fired and the marker is hidden. StartTurret drives the loop and hands each spot to
 * StartFireBehaviorTurret, whose tween starts Fire on completion. `_isNextBehavior` is the signal
 * back: the loop clears it, then waits until the volley ends or the spot is passed over.
 */
#include "game/stage/obstacles/towers/tower_turret.h"

#include "engine/core/math/random.h"
#include "engine/effects/particle_effect.h"
#include "engine/render/mesh.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/tween.h"
#include "game/stage/obstacles/towers/projectile_turret.h"

namespace qz {

ENGINE_DESCRIBE(TowerTurret) {
  FIELD(_timeNextNewBehaviorSecond);
  FIELD(_timeNextPointSecond);
  FIELD(_bulletsPerShot);
  FIELD(_timePerShot);
  FIELD(_isFireThrow);
  FIELD(_isFireRandom);
  REQUIRED(_pointFire);
  REQUIRED(_axisGunBody);
  REQUIRED(_axisGunHead);
  FIELD(_targetPoints);
  REQUIRED(_projectTilePrefab);
}

namespace {
constexpr float kVolleyLeadIn = 0.2f;
constexpr float kLobTurn = 0.5f;
constexpr float kLobPitch = 1.f;
constexpr float kFlatTurn = 1.f;
constexpr float kPitchPerUnit = 3.f;  ///< Degrees the barrel rises for each unit to the spot.
}  // namespace

Ref<Mesh> TowerTurret::MarkerOf(const Ref<SceneObject>& point) { return point ? point->Get<Mesh>() : nullptr; }

// The marker's tint carries the fade, over all its slots.
void TowerTurret::FadeMarker(const Ref<Object>& owner, const Ref<Mesh>& marker, float alpha, float duration) {
  if (!marker) return;
  const auto get = [marker] { return marker->tint.a; };
  const auto set = [marker](float value) { marker->tint = marker->tint.WithAlpha(value); };
  // Zero duration sets the alpha at once, without a tween.
  if (duration <= 0.f) {
    set(alpha);
    return;
  }
  tween::To(owner, get, set, alpha, duration);
}

void TowerTurret::OnCreate() {
  for (const Ref<SceneObject>& point : _targetPoints) FadeMarker(this, MarkerOf(point), 0.f, 0.f);
}

void TowerTurret::OnStart() { Start(StartTurret()); }

Routine TowerTurret::StartTurret() {
  // Random fire has no rest between rounds; fixed order rests after each pass over the list.
  const float pause = _isFireRandom ? 0.f : _timeNextNewBehaviorSecond;
  while (true) {
    for (size_t i = 0; i < _targetPoints.size(); ++i) {
      // Has to be cleared before the call below, which can set it again at once for a skipped
      // spot; clearing it afterwards would leave the loop waiting for good.
      _isNextBehavior = false;
      const Ref<SceneObject> target =
          _isFireRandom ? _targetPoints[Random().Index(_targetPoints.size())] : _targetPoints[i];
      const Ref<Mesh> marker = MarkerOf(target);
      FadeMarker(this, marker, 1.f, _timeNextPointSecond);
      co_await Seconds(_timeNextPointSecond);
      // A spot that is gone is passed over, as is one at the origin.
      StartFireBehaviorTurret(target ? target->Position() : kZero, marker);
      co_await Until([this] { return _isNextBehavior; });
    }
    co_await Seconds(pause);
    // With no spots the inner loop never waits, and the pause may be 0, so this guarantees a frame
    // between rounds.
    if (_targetPoints.empty()) co_await NextFrame();
  }
}

void TowerTurret::StartFireBehaviorTurret(Vec3 area, Ref<Mesh> marker) {
  // Compares the squared length, so only a spot within 0.00001 units of the origin is skipped. The
  // flag must still be raised here, as no volley will do it.
  if (Dot(area, area) < 1e-10f) {
    FadeMarker(this, marker, 0.f, 0.f);
    _isNextBehavior = true;
    return;
  }
  // The body turns about the upright only; the barrel does the pitching.
  const Vec3 level(area.x, _axisGunBody->Position().y, area.z);
  if (_isFireThrow) {
    tween::LookAt(_axisGunBody, level, kLobTurn);
    const float distance = Distance(_pointFire->Position(), area);
    // Firing hangs on the pitch because it is the longer move, 1 second against 0.5 for the turn,
    // so both are done by then. A spot 20 units away pitches the barrel by 3 * 20 = 60 degrees.
    tween::RotateLocal(_axisGunHead, Vec3(-kPitchPerUnit * distance, 0.f, 0.f), kLobPitch)
        .OnComplete(this, [this, area, marker] { Start(Fire(area, marker)); });
  } else {
    tween::LookAt(_axisGunBody, level, kFlatTurn).OnComplete(this, [this, area, marker] { Start(Fire(area, marker)); });
  }
}

Routine TowerTurret::Fire(Vec3 area, Ref<Mesh> marker) {
  co_await Seconds(kVolleyLeadIn);
  // The count is compared as a float, so 2.5 would give three shells, for shots 0, 1 and 2. Zero
  // or less fires none, yet the lines after the loop still release the turret.
  for (int shot = 0; static_cast<float>(shot) < _bulletsPerShot; ++shot) {
    if (_projectTilePrefab && _pointFire) {
      const Ref<ProjectileTurret> shell =
          Instantiate(_projectTilePrefab, _pointFire->Position(), _pointFire->Rotation());
      shell->object()->SetLayer(object()->layer());
      if (const Ref<ParticleEffect> flash = _pointFire->GetInChildren<ParticleEffect>()) flash->Play();
      // Set before launch, so that the shell passes the tower's own colliders on its way out of
      // the barrel.
      shell->SetOwner(object());
      if (_isFireThrow) {
        shell->FireThrow(area);
      } else {
        shell->FireFoward(area);
      }
    }
    // This also runs after the last shell, so the marker stays up one more interval before the
    // next spot begins.
    co_await Seconds(_timePerShot);
  }
  FadeMarker(this, marker, 0.f, 0.f);
  _isNextBehavior = true;
}

}  // namespace qz
