/*
 * Runs a turret's firing as coroutines. The level's start event, or the turret's own start when a
 * fight is already on, begins a cycle that visits the spots in order; for each it starts a volley
 * and waits until the volley raises `_isNextBehavior`. A volley creates its shells at
 * `_pointFire`, finds the ground under the spot and hands each shell its landing place. Whether a
 * level runs is kept per run and not per turret, so that a turret created late can read it.
 */
#include "game/weapons/turret/turret_behavior.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/match/match_events.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/weapons/turret/turret_projectile_behavior_base.h"

namespace qz {

ENGINE_DESCRIBE(TurretBehavior) {
  FIELD(_layerMask);
  FIELD(_timeNextNewBehaviorSecond);
  FIELD(_quantityBulletShot);
  FIELD(_bulletsPerShot);
  FIELD(_timePerShot);
  FIELD(_jumpPower);
  FIELD(_timeDurationJump);
  FIELD(_pointFire);
  FIELD(_projectTilePrefab);
  FIELD(_pointBase);
  FIELD(_points);
}

namespace {
/// Whether a level runs, as the turrets heard it: one built during the level has missed its start.
struct TurretLevel {
  bool running = false;
};

constexpr float kVolleyLeadIn = 0.2f;
constexpr float kGroundSearch = 10.f;
constexpr float kMarkerLift = 0.1f;
constexpr float kMarkerLife = 2.f;
}  // namespace

void TurretBehavior::OnCreate() {
  PartBehaviour::OnCreate();
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelStart, this, &TurretBehavior::OnStartBehavior);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelEnded, this, &TurretBehavior::OnEndBehavior);
}

void TurretBehavior::OnStart() {
  PartBehaviour::OnStart();
  // A turret built during a fight (a respawn, a new body) has missed the level's start.
  if ((PerRun<TurretLevel>().running || QZSoundUtility::IsFightingPVP()) && !cycle.IsRunning()) OnStartBehavior();
}

void TurretBehavior::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelStart, this, &TurretBehavior::OnStartBehavior);
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelEnded, this, &TurretBehavior::OnEndBehavior);
  cycle.Stop();
}

void TurretBehavior::OnStartBehavior() {
  PerRun<TurretLevel>().running = true;
  // Ends a cycle that may still run, so that a second start replaces it instead of firing two side
  // by side.
  cycle.Stop();
  cycle = Start(StartTurret());
}

void TurretBehavior::OnEndBehavior() {
  PerRun<TurretLevel>().running = false;
  cycle.Stop();
}

void TurretBehavior::StartFireBehaviorTurret(Ref<SceneObject> point) { Start(Fire(point)); }

bool TurretBehavior::IsHoldingFire() const { return IsRobotDisarmed(); }

Routine TurretBehavior::StartTurret() {
  while (true) {
    for (int i = 0; i < _quantityBulletShot; ++i) {
      // A missing spot is passed over without a wait: with 3 spots wanted and 2 listed, i = 2 goes
      // straight to the pause.
      if (i >= static_cast<int>(_points.size()) || !_points[i]) continue;
      _isNextBehavior = false;
      Start(Fire(_points[i]));
      co_await Until([this] { return _isNextBehavior; });
    }
    // With no usable spot this is the only place where the endless loop gives way to the rest of
    // the game.
    co_await Seconds(_timeNextNewBehaviorSecond);
  }
}

Routine TurretBehavior::Fire(Ref<SceneObject> point) {
  co_await Seconds(kVolleyLeadIn);
  // The limit is a float, so a fraction counts as one more shell: 2.5 lets shots 0, 1 and 2
  // through.
  for (int shot = 0; static_cast<float>(shot) < _bulletsPerShot; ++shot) {
    const Ref<QZChassis> chassis = qzPart ? qzPart->RobotChassis() : nullptr;
    if (point && chassis && _projectTilePrefab && _pointFire && !IsHoldingFire()) {
      const Ref<TurretProjectileBehaviorBase> shell =
          Instantiate(_projectTilePrefab, _pointFire->Position(), _pointFire->Rotation(), chassis->object());
      // The blast later leaves out whatever shares the shell's layer, so the shell has to carry
      // the turret's.
      shell->object()->SetLayer(object()->layer());
      const std::optional<CastHit> ground =
          Physics::Raycast(point->Position(), -point->Up(), kGroundSearch, _layerMask, Triggers::Ignore);
      if (ground) {
        if (_pointBase) {
          const Ref<SceneObject> marker =
              Instantiate(_pointBase, ground->point + kUp * kMarkerLift, point->Rotation(), chassis->object());
          marker->SetActive(true);
          Destroy(marker, kMarkerLife);
          shell->Fire(this, marker->Position(), _jumpPower, _timeDurationJump);
        } else {
          shell->Fire(this, ground->point + kUp * kMarkerLift, _jumpPower, _timeDurationJump);
        }
      }
    }
    // Held-back shells take their time too. With the defaults a spot lasts about 0.2 + 3 * 0.5 =
    // 1.7 s.
    co_await Seconds(_timePerShot);
  }
  _isNextBehavior = true;
}

}  // namespace qz
