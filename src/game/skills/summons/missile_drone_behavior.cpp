/*
 * Gives the drone a pair of rocket racks that it empties in volleys. UpdateGunAim turns the gun on
 * when prey is in range and the reload time is over, which starts Fire_CR, and turns it off once
 * that routine has ended, which starts the next reload time. _rocketBullets holds the rockets
 * still in the racks; a launched one leaves its slot null and reports back through OnObjectHit.
 */
#include "game/skills/summons/missile_drone_behavior.h"

#include "game/framework/paths/object_placer.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/qz_robot.h"
#include "game/skills/summons/summon_targets.h"
#include "game/weapons/rockets/rocket_artillery_bullet.h"
#include "game/weapons/rockets/rocket_artillery_config_so.h"

namespace qz {

namespace {

void PlayInFight(SFX key) {
  if (!QZSoundUtility::IsOnSound()) return;
  PlaySound(key);
}

}  // namespace

ENGINE_DESCRIBE(MissileDroneBehavior) {
  REQUIRED(_rocketTemplate);
  REQUIRED(_leftRocketRack);
  REQUIRED(_rightRocketRack);
  REQUIRED(_rocketConfigSO);
}

// The racks' points are gathered once and used as local positions for each later load.
void MissileDroneBehavior::OnCreate() {
  _leftRocketRack->IterateSpawnPoint([this](glm::ivec3, Vec3 at) { _leftRocketSpawmPoints.push_back(at); });
  _rightRocketRack->IterateSpawnPoint([this](glm::ivec3, Vec3 at) { _rightRocketSpawmPoints.push_back(at); });
}

void MissileDroneBehavior::Init(Ref<QZRobot> owner, Ref<Material> material, float hpPercentDamage,
                                float damagePerHitRatio, float speed, float attackRange, float flyHeight) {
  _nextTimeGunOn = Time::Now();
  DroneBehavior::Init(owner, material, hpPercentDamage, damagePerHitRatio, speed, attackRange, flyHeight);
}

void MissileDroneBehavior::Appear(Vec3 startOffset, Vec3 endOffset) {
  DroneBehavior::Appear(startOffset, endOffset);
  _nextTimeGunOn = Time::Now();
}

void MissileDroneBehavior::Disappear(Vec3 startOffset, Vec3 endOffset, DisappearCallback callback) {
  // This comes first because it switches the gun off, which stops Fire_CR before the rockets it
  // counts on are destroyed.
  DroneBehavior::Disappear(startOffset, endOffset, std::move(callback));
  DropLoadedRockets();
}

void MissileDroneBehavior::DropLoadedRockets() {
  // Launched rockets fly on by themselves; only those still in the racks go.
  for (const Ref<RocketArtilleryBullet>& rocket : _rocketBullets) {
    if (rocket) Destroy(rocket->object());
  }
  _rocketBullets.clear();
}

void MissileDroneBehavior::UpdateGunAim() {
  if (_isDoingAppearEffect) return;
  if (!_isGunActivated) {
    const Ref<SceneObject> prey = TargetChassis();
    if (prey && Time::Now() > _nextTimeGunOn && Length(prey->Position() - object()->Position()) <= _attackRange) {
      ActiveGun(true);
    }
  } else if (!_fireCR.IsRunning()) {
    ActiveGun(false);
  }
}

void MissileDroneBehavior::OnActiveGun() {
  if (!_fireCR.IsRunning()) _fireCR = Start(Fire_CR());
}

void MissileDroneBehavior::OnDeactiveGun() {
  _fireCR.Stop();
  _fireCR = {};
  _nextTimeGunOn = Time::Now() + _rocketConfigSO->ReloadTime();
}

Routine MissileDroneBehavior::Fire_CR() {
  // Only an empty rack is loaded here, as before the first volley or after a departure; otherwise
  // the load from the end of the last volley is used.
  if (_rocketBullets.empty()) ReloadImmediately();
  const int count = static_cast<int>(_rocketBullets.size());
  for (int i = 0; i < count; ++i) {
    Fire(i);
    // No wait follows the last rocket: 8 rockets at 0.25 seconds apart take 7 waits, 1.75 seconds.
    if (i < count - 1) co_await Seconds(_rocketConfigSO->FireRate());
  }
  // The racks are full again at once, but the gun stays off until _nextTimeGunOn has passed.
  ReloadImmediately();
}

void MissileDroneBehavior::ReloadImmediately() {
  // Only forgets the entries and destroys nothing; after a full volley they are null already.
  _rocketBullets.clear();
  const int layer = _owner ? _owner->RobotLayer() : object()->layer();
  const auto load = [&](const Ref<BoxObjectPlacer>& rack, const std::vector<Vec3>& points) {
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
      const Ref<RocketArtilleryBullet> rocket = Instantiate(_rocketTemplate, rack->object());
      rocket->object()->SetLocalPosition(points[i]);
      rocket->object()->SetLocalRotation(kNoRotation);
      rocket->Init(layer, _rocketConfigSO, _owner);
      rocket->object()->SetName(fmt::format("{} {}", rocket->object()->name(), i));
      _rocketBullets.push_back(rocket);
    }
  };
  load(_leftRocketRack, _leftRocketSpawmPoints);
  load(_rightRocketRack, _rightRocketSpawmPoints);
}

void MissileDroneBehavior::Fire(int index) {
  if (index >= static_cast<int>(_rocketBullets.size()) || !_rocketBullets[index]) return;
  PlayInFight(SFX::TFM_MissleShot);
  const Ref<RocketArtilleryBullet> rocket = _rocketBullets[index];
  // Emptied before launch, so DropLoadedRockets cannot destroy a rocket in flight.
  _rocketBullets[index] = nullptr;
  // The prey may have gone during the volley, and the rocket is then fired with a null target. It
  // may also land after the drone has gone, hence the check of self.
  rocket->Fire(TargetChassis(), [self = Ref<MissileDroneBehavior>(this)](Ref<IDamagable> damagable) {
    if (self) self->OnObjectHit(damagable);
  });
}

void MissileDroneBehavior::OnObjectHit(Ref<IDamagable> damagable) {
  PlayInFight(SFX::DroneMissleExplosive);
  if (!damagable) return;
  // Teams may share a layer: a rocket that meets a teammate bursts on it harmlessly.
  if (auto* part = dynamic_cast<QZPart*>(damagable.get())) {
    const Ref<QZRobot> robot = PartRobot(*part);
    if (robot && !IsSummonEnemy(_owner, *robot)) return;
  }
  // GetDamage is worked out from the owner's health at impact, not at launch.
  damagable->ReceiveDamage(*this, 0.f);
  ReportHit(damagable);
}

}  // namespace qz
