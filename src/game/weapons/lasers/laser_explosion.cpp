/*
 * Plays a blast at a point, then damages and pushes what lies in range. Explode moves the object
 * first, because HandleDealDamage takes the object's position as the centre and leaves its own
 * point argument unread. HandleDealDamage gathers the colliders, sorts them by distance and passes
 * them to SweepThrough, which does the hitting. Initialize has to come before the first blast,
 * since the config is used without a null test.
 */
#include "game/weapons/lasers/laser_explosion.h"

#include <algorithm>

#include "engine/core/kept_memory.h"
#include "engine/physics/physics.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"
#include "game/skills/effects/combat_effect_controller.h"
#include "game/skills/effects/kinds/airborne_effect.h"
#include "game/weapons/guns/gun_base.h"
#include "game/weapons/lasers/ruzazorezu_lazer_gun_behaviour.h"
#include "game/weapons/lasers/ruzazorezu_lazer_gun_config_so.h"
#include "game/weapons/lasers/ruzazorezu_lazer_missile.h"

namespace qz {

ENGINE_DESCRIBE(LaserExplosion) {}

namespace {

/// The robot whose part a collider's body carries; none for anything else.
Ref<QZRobot> RobotOfCollider(const Ref<Collider>& collider) {
  // Each link may be missing, and the first null one makes the result null.
  const Ref<RigidBody> body = collider ? collider->Body() : nullptr;
  const Ref<QZPart> part = body ? body->object()->Get<QZPart>() : nullptr;
  const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
  return chassis ? chassis->Robot() : nullptr;
}

Vec3 FlatDirection(Vec3 direction) {
  direction.y = 0.f;
  const float length = Length(direction);
  // A direction straight up or down has no flat part; it becomes zero, and so does the push made
  // from it.
  return length > 1e-5f ? direction / length : kZero;
}

}  // namespace

void LaserExplosion::Initialize(Ref<RuzazorezuLazerGunConfigSO> config, Ref<ParticleEffect> vfx,
                                Ref<RuzazorezuLazerGunBehaviour> gun) {
  configSO = config;
  explosionVFX = vfx;
  laserGun = gun;
  attacker = gun ? gun->QzPart() : nullptr;
  sourceRobot = gun ? gun->GunRobot() : nullptr;
  gunLayer = gun ? gun->object()->layer() : 0;
  m_Colliders.reserve(kCollidersAtFirst);
  m_HitRobots.reserve(kRobotsAtFirst);
}

bool LaserExplosion::IsSoundEnabled() const {
  // The gun decides while it exists; once it is gone the general sound setting does.
  return laserGun ? laserGun->IsSoundEnabled() : QZSoundUtility::IsOnSound();
}

void LaserExplosion::Explode(Ref<RuzazorezuLazerMissile> missile, Vec3 point, Ref<Collider> directHitCollider) {
  object()->SetPosition(point);
  if (explosionVFX) explosionVFX->Restart();
  if (IsSoundEnabled()) {
    PlaySound(SFX::TFM_LaserGunExplosion);
  }
  HandleDealDamage(missile, point, directHitCollider);
}

void LaserExplosion::HandleDealDamage(Ref<RuzazorezuLazerMissile> missile, Vec3, Ref<Collider> directHitCollider) {
  const Vec3 center = object()->Position();
  const Ref<QZRobot> directRobot = RobotOfCollider(directHitCollider);
  // Whatever shares the gun's layer is never gathered, so the blast neither hurts nor pushes it.
  const LayerMask layers = ~(LayerMask::Of(2) | LayerMask::Of(gunLayer));
  // Taken for the sweep and given back after it: a blast that a hit sets off makes lists of its own.
  std::vector<Ref<Collider>> colliders = std::move(m_Colliders);
  std::vector<Ref<QZRobot>> hitRobots = std::move(m_HitRobots);
  hitRobots.clear();
  Physics::OverlapSphere(colliders, center, configSO->ExplosiveDamageRange(), layers, Triggers::Ignore);
  // Nearest first; at one distance the oldest first, the order the overlap gives.
  std::ranges::sort(colliders, {}, [&](const Ref<Collider>& each) {
    // Distance runs to the origin of the collider's object, not to its surface: a large collider
    // that covers the centre but has its origin 3 units off comes after a small one at 2. A
    // destroyed collider sorts last.
    return std::pair(each ? Length(each->object()->Position() - center) : kInfinity, each ? each->InstanceId() : 0);
  });
  SweepThrough(colliders, hitRobots, center, directRobot, missile);
  colliders.clear();
  hitRobots.clear();
  // A blast set off during the sweep may have put its own lists here; these replace them, emptied
  // but with their room kept.
  m_Colliders = std::move(colliders);
  m_HitRobots = std::move(hitRobots);
}

void LaserExplosion::SweepThrough(const std::vector<Ref<Collider>>& colliders, std::vector<Ref<QZRobot>>& hitRobots,
                                  Vec3 center, Ref<QZRobot> directRobot, Ref<RuzazorezuLazerMissile> missile) {
  // Without a missile the world's forward axis stands in for its heading.
  const Vec3 missileForward = missile ? missile->object()->Forward() : kForward;
  for (const Ref<Collider>& collider : colliders) {
    // A hit earlier in the sweep can destroy a collider that comes later in the list.
    if (!collider) continue;
    const Ref<IDamagable> damagable = GunBase::DamagableOf(*collider);
    if (!damagable) continue;
    Ref<RigidBody> body = collider->Body();
    Ref<QZRobot> hitRobot;
    if (const Ref<QZPart> part = damagable.As<QZPart>()) {
      const Ref<QZChassis> chassis = part->RobotChassis();
      if (const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr) {
        // With the nearest first, the part that takes the hit is the robot's closest; a robot with
        // three colliders in reach is hit through one and skipped twice.
        if (std::ranges::find(hitRobots, robot) != hitRobots.end()) continue;
        hitRobot = robot;
        // The push belongs to the robot's base body, not to the body of the part that was met.
        body = part->RobotBaseBody();
        hitRobots.push_back(robot);
      }
    }
    // A part that went with its robot's rebuild deals nothing; the blast still pushes.
    if (attacker) damagable->ReceiveDamage(*attacker, 0.f);
    // Tested after the damage, so a robot that this very hit kills is not pushed.
    if ((hitRobot && hitRobot->IsDead()) || !body) continue;
    if (!configSO->IsExplosionForce()) {
      // A robot struck directly goes along the missile's heading, other robots outward from the
      // centre. One that stands 3 units along x, 4 along z and 2 up gets the direction (0.6, 0,
      // 0.8).
      const Vec3 direction = FlatDirection(hitRobot == directRobot ? missileForward : body->Position() - center);
      const Vec3 push = direction * configSO->KnockBackForce();
      if (hitRobot) {
        // A robot is pushed through its effect controller and stays put without one; a loose body
        // has its velocity changed directly.
        if (const Ref<CombatEffectController> effects = hitRobot->CombatEffectController()) {
          effects->ApplyEffect(MakeKept<AirborneEffect>(0.1f, false, push, ForceMode::VelocityChange, kZero,
                                                        ForceMode::VelocityChange, false,
                                                        Ref<ICombatEntity>(sourceRobot)));
        }
      } else {
        body->AddForce(push, ForceMode::VelocityChange);
      }
    } else {
      // This mode treats robots and loose bodies alike and takes no account of the missile's
      // heading.
      body->AddExplosionForce(configSO->ExplosiveForce(), center, configSO->ExplosiveDamageRange(),
                              configSO->ExplosiveUpwardsModifier(), ForceMode::VelocityChange);
    }
  }
}

}  // namespace qz
