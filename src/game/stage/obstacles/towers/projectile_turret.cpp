/*
 * Moves a shell by tween rather than by physics and ends it at its first valid trigger contact.
 * Both fire methods go through Launch with their own height and speed. A contact is dealt with in
 * a fixed order, damage, then push, then Explode, and `exploded` shuts out further contacts. A
 * shell that touches nothing is removed when its lifetime ends, without a blast.
 */
#include "game/stage/obstacles/towers/projectile_turret.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/qz_robot.h"
#include "game/stage/obstacles/props/obstacle_break.h"

namespace qz {

ENGINE_DESCRIBE(ProjectileTurret) {
  FIELD(_damage);
  FIELD(_force);
  FIELD(_lifeTime);
  REQUIRED(_explosionPrefab);
  REQUIRED(_colliderProjectile);
}

namespace {
constexpr float kFireVolume = 0.2f;
constexpr float kBlastVolume = 0.1f;
constexpr float kBlastLife = 1.f;

void PlayOnce(EnumValue sound, float volume, const Ref<SceneObject>& owner) {
  if (const Ref<SoundManager> manager = SoundManager::Instance())
    manager->PlayLoopSFX(sound, volume, false, true, owner);
}

/// The part of the piece, or of the body it belongs to: a chassis's turret box is the chassis.
Ref<QZPart> PartOf(const Collider& collider) {
  // The collider's own part comes first, so a hit on a separate piece counts for that piece and
  // not for the body that carries it.
  if (const Ref<QZPart> own = collider.object()->Get<QZPart>()) return own;
  const Ref<RigidBody> body = collider.Body();
  return body ? body->object()->Get<QZPart>() : nullptr;
}

// Climbs from the object through its parents and counts the root itself as a match. With a null
// root it gives false, so a shell without an owner can hit anything solid.
bool IsUnder(Ref<SceneObject> object, const Ref<SceneObject>& root) {
  for (; object; object = object->Parent()) {
    if (object == root) return true;
  }
  return false;
}
}  // namespace

// The clock starts at creation, not at launch. With the default 5 seconds, a lob at 20 units a
// second covers at most 100 units before the shell is removed.
void ProjectileTurret::OnCreate() { Destroy(object(), _lifeTime); }

void ProjectileTurret::FireFoward(Vec3 target) { Launch(target, 1.f, 40.f); }

void ProjectileTurret::FireThrow(Vec3 target) { Launch(target, Distance(object()->Position(), target) / 3.f, 20.f); }

void ProjectileTurret::Launch(Vec3 target, float height, float speed) {
  PlayOnce(SFX::NukeProjectileFire, kFireVolume, object());
  // Time follows distance, which keeps the speed the same for near and far spots. Over 30 units a
  // flat shot takes 30 / 40 = 0.75 seconds; a lob takes 30 / 20 = 1.5 seconds and rises 10.
  const float duration = Distance(object()->Position(), target) / speed;
  tween::Jump(object(), target, height, 1, duration).Ease(Ease::Linear);
}

void ProjectileTurret::OnTriggerEnter(Ref<Collider> other) {
  // Triggers are passed through, so zones such as a tesla tower's sphere do not set the shell off.
  if (exploded || !other || other->IsTrigger() || IsUnder(other->object(), owner)) return;
  const Ref<SceneObject> touched = other->object();
  if (const Ref<QZPart> part = PartOf(*other)) {
    // Damage comes before the push because ForceObject reads the robot's health, which should
    // already count this hit.
    part->ReceiveDamage(*this, 0.f);
    ForceObject(part);
  } else if (touched->Get<IBreakObstacle>()) {
    if (const Ref<ObstacleBreak> prop = touched->Get<ObstacleBreak>()) prop->ReceiveDamage(*this, 0.f);
  }
  Explode();
}

// A piece of a hazard has no robot to weigh, and is left where it is.
void ProjectileTurret::ForceObject(const Ref<QZPart>& part) {
  if (!part) return;
  const Ref<RigidBody> body = part->object()->Get<RigidBody>();
  const Ref<QZChassis> chassis = part->RobotChassis();
  const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr;
  // The limit is strict: with a damage of 50, a robot at 50 health stays put and one at 51 is
  // pushed.
  if (!body || !robot || robot->Health() <= _damage) return;
  // The offset is not normalised, so the push grows with the distance between centres: 2 units
  // apart at a force of 100 gives an impulse of 200, plus a fixed lift of 20.
  body->AddForce((part->object()->Position() - object()->Position()) * _force, ForceMode::Impulse);
  body->AddForce(kUp * (_force / 5.f), ForceMode::Impulse);
}

void ProjectileTurret::Explode() {
  // Set before anything else, so another contact arriving before the shell is gone finds it spent.
  exploded = true;
  PlayOnce(SFX::NukeExplosion, kBlastVolume, object());
  if (_colliderProjectile) _colliderProjectile->SetEnabled(false);
  if (_explosionPrefab) {
    // Made as an object of its own, not under the shell, so it can play on for its second after
    // the shell is destroyed.
    const Ref<ParticleEffect> blast = Instantiate(_explosionPrefab, object()->Position(), kNoRotation);
    blast->Play();
    Destroy(blast->object(), kBlastLife);
  }
  Destroy(object());
}

}  // namespace qz
