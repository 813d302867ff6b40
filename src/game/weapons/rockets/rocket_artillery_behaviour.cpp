/*
 * Keeps a rack of rockets filled and launches it in volleys. The spawn points are gathered once at
 * creation, and each refill puts a rocket at every point, so both lists share their indices.
 * `Fire(bool)` guards the one volley routine, `Fire_CR` paces launches and refills, and
 * `Fire(int)` launches a single rocket and routes its hit back to the launcher's part.
 */
#include "game/weapons/rockets/rocket_artillery_behaviour.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "fmt/format.h"
#include "game/framework/haptics/haptic_manager.h"
#include "game/framework/paths/object_placer.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/robot/transformer/body_transformer.h"
#include "game/weapons/rockets/rocket_artillery_bullet.h"
#include "game/weapons/rockets/rocket_artillery_config_so.h"

namespace qz {

ENGINE_DESCRIBE(RocketArtilleryBehaviour) {
  REQUIRED(configSO);
  REQUIRED(bulletContainer);
  REQUIRED(boxObjectPlacer);
  REQUIRED(bocketBulletPrefab);
}

void RocketArtilleryBehaviour::OnCreate() {
  FireRateBoostedBehaviour::OnCreate();
  robot = Robot();
  bodyTransformer = robot ? robot->GetInChildren<qz::BodyTransformer>(Inactive::Include) : nullptr;
  const Ref<SceneObject> parent = object()->Parent();
  rocketGunTransform = parent ? parent->Parent() : nullptr;
  bulletSpawnPoints.clear();
  boxObjectPlacer->IterateSpawnPoint([&](glm::ivec3, Vec3 position) { bulletSpawnPoints.push_back(position); });
  // This order is also the firing order: points (1, 2), (3, 2) and (2, 1) in x and y are fired as
  // (3, 2), (1, 2), (2, 1).
  std::ranges::stable_sort(bulletSpawnPoints, [](Vec3 a, Vec3 b) { return a.y != b.y ? a.y > b.y : a.x > b.x; });
  waitTimePerFire = configSO->FireRate();
}

bool RocketArtilleryBehaviour::IsSoundEnabled() const {
  return bodyTransformer ? bodyTransformer->IsSoundEnabled() : QZSoundUtility::IsOnSound();
}

Routine RocketArtilleryBehaviour::StartDelay() {
  co_await PartBehaviour::StartDelay();
  // The rack is filled and its wait served before the first volley. A previewed robot stops here,
  // with a loaded rack.
  co_await Reload_CR();
  if (!robot || !robot->IsPreview()) Fire(false);
}

void RocketArtilleryBehaviour::Fire(bool isOneShot) {
  // While a volley routine runs, a further call is dropped together with its `isOneShot`.
  if (fireCoroutine.IsRunning()) return;
  fireCoroutine = Start(Fire_CR(isOneShot));
}

Routine RocketArtilleryBehaviour::Fire_CR(bool isOneShot) {
  while (true) {
    // The switch is read here once a volley, not between its rockets.
    if (!IsEnabled()) co_await Until([this] { return IsEnabled(); });
    if (rocketBullets.empty()) ReloadImmediately();
    for (int i = 0; i < MaxBulletSize(); ++i) {
      Fire(i);
      // The pause lies only between rockets: four of them at 0.1 s apart take 0.3 s, and the
      // reload wait follows straight after the last.
      if (i + 1 < MaxBulletSize()) co_await Seconds(waitTimePerFire);
    }
    co_await Reload_CR();
    if (isOneShot) {
      fireCoroutine = {};
      co_return;
    }
  }
}

Routine RocketArtilleryBehaviour::Reload_CR() {
  // The refill comes before the wait, so the rack already shows its new rockets while it reloads.
  ReloadImmediately();
  co_await CustomWaitForSeconds(configSO->ReloadTime());
}

void RocketArtilleryBehaviour::ReloadImmediately() {
  // Rockets already away live on by themselves.
  rocketBullets.clear();
  for (size_t i = 0; i < bulletSpawnPoints.size(); ++i) {
    const Ref<RocketArtilleryBullet> rocket = Instantiate(bocketBulletPrefab, bulletContainer);
    rocket->object()->SetLocalPosition(bulletSpawnPoints[i]);
    rocket->Init(object()->layer(), this);
    rocket->object()->SetName(rocket->object()->name() + fmt::format(" [{0}]", i));
    rocketBullets.push_back(rocket);
  }
}

void RocketArtilleryBehaviour::Fire(int index) {
  if (index < 0 || index >= static_cast<int>(rocketBullets.size()) || !rocketBullets[index]) return;
  // The hit goes through the part, which may outlive this launcher: a robot's death removes its weapons' logic.
  const Ref<RocketArtilleryBehaviour> self = this;
  const Ref<QZPart> attacker = qzPart;
  // The launcher is tested at impact, not at launch. While it exists the hit goes through
  // `OnObjectHit` and its sound; afterwards the part deals the same damage silently.
  rocketBullets[index]->Fire(nullptr, [self, attacker](Ref<IDamagable> damagable) {
    if (self) {
      self->OnObjectHit(damagable);
    } else if (attacker && damagable) {
      damagable->ReceiveDamage(*attacker, 0.f);
    }
  });
  PlayRecoilAnim();
  if (IsSoundEnabled()) {
    PlaySound(SFX::TFM_MissleShot);
    if (robot && IsLocalPlayer(*robot)) {
      if (const Ref<HapticManager> haptics = HapticManager::Instance()) {
        haptics->PlayFlashHaptic(HapticTypes::MediumImpact);
      }
    }
  }
}

void RocketArtilleryBehaviour::OnObjectHit(Ref<IDamagable> damagable) {
  if (IsSoundEnabled()) {
    PlaySound(SFX::TFM_MissleExplosion);
  }
  if (damagable && qzPart) damagable->ReceiveDamage(*qzPart, 0.f);
}

void RocketArtilleryBehaviour::PlayRecoilAnim() {
  // A punch still under way is left to finish, because a second one would start from a displaced
  // position. Rockets fired in quick succession may therefore share one recoil.
  if (!rocketGunTransform || tween::IsTweening(rocketGunTransform)) return;
  const Vec3 back = rocketGunTransform->DirectionToLocal(-rocketGunTransform->Forward());
  tween::PunchPosition(rocketGunTransform, back * configSO->RecoilStrength(), configSO->RecoilAnimDuration(),
                       configSO->RecoilAnimVibrato(), configSO->RecoilAnimElasticity())
      .Ease(configSO->RecoilAnimEase())
      .Update(TweenUpdate::Late);
}

}  // namespace qz
