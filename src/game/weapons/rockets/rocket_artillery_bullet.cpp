/*
 * Takes one rocket from its rack to its burst. `Init` freezes it and records its side, `Fire`
 * fixes the target and aim point and hands it to physics, `OnPhysicsStep` steers it, and
 * `OnTriggerEnter` ends the flight. The kinematic flag tells a racked or burst rocket from a
 * flying one, and both engine callbacks test it. In flight it works from its config and hit
 * callback and does not read the launcher.
 */
#include "game/weapons/rockets/rocket_artillery_bullet.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/items/skins/qz_part_skin.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/weapons/guns/gun_base.h"
#include "game/weapons/rockets/homing_position_generator.h"
#include "game/weapons/rockets/rocket_artillery_behaviour.h"
#include "game/weapons/rockets/rocket_artillery_config_so.h"

namespace qz {

ENGINE_DESCRIBE(RocketArtilleryBullet) {
  FIELD(smokeFX);
  FIELD(explosionFX);
  REQUIRED(bulletRb);
  REQUIRED(bulletCollider);
  FIELD(partSkin);
  FIELD(renderers);
  FIELD(targetLayerMask);
}

namespace {

/// Every layer that a robot of either side may stand on.
LayerMask RobotLayers() {
  LayerMask mask;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    // Matching by prefix also takes in variants, so a layer named PlayerPart3 would count.
    const std::string_view name = LayerName(layer);
    if (name.starts_with("PlayerPart") || name.starts_with("EnemyPart")) mask |= LayerMask::Of(layer);
  }
  return mask;
}

}  // namespace

// Without collision detection and as a kinematic body, a racked rocket neither pushes its own
// robot nor falls off the rack. `Fire` undoes both settings.
void RocketArtilleryBullet::TakeLayer(int layer) {
  bulletRb->SetDetectCollisions(false);
  bulletRb->SetKinematic(true);
  object()->SetLayerWithChildren(layer);
  ownerLayer = layer;
  // All robots may be targets; `IsTargetRobot` sorts friend from foe, whatever layers the sides share.
  targetLayerMask = targetLayerMask | RobotLayers();
}

void RocketArtilleryBullet::Init(int layer, Ref<RocketArtilleryBehaviour> launcher) {
  rocketGun = launcher;
  configSO = launcher->ConfigSO();
  ownerRobot = launcher->GunRobot();
  if (partSkin) partSkin->SetPartSO(launcher->QzPart() ? launcher->QzPart()->PartSO() : nullptr);
  TakeLayer(layer);
}

void RocketArtilleryBullet::Init(int layer, Ref<RocketArtilleryConfigSO> config, Ref<QZRobot> owner) {
  rocketGun = nullptr;
  configSO = config;
  ownerRobot = owner;
  TakeLayer(layer);
}

void RocketArtilleryBullet::Fire(Ref<SceneObject> given, HitCallback objectHit) {
  // The search reads the rocket's position and forward, so it looks along the rack's direction.
  // The target is chosen once and not sought again in flight, and it must be set before the
  // offset, which is drawn from it.
  target = given ? given : FindClosestTarget();
  localOffset = CalcRandomLocalOffset();
  onObjectHit = std::move(objectHit);
  object()->SetParent(nullptr);
  bulletRb->SetDetectCollisions(true);
  bulletRb->SetKinematic(false);
  // The push has to follow the switch from kinematic, since a kinematic body ignores forces.
  bulletRb->AddForce(object()->Forward() * configSO->LaunchForce(), ForceMode::VelocityChange);
  if (smokeFX) smokeFX->Play();
  // This bounds the life of a rocket that hits nothing.
  Destroy(object(), configSO->RocketLifetime());
}

bool RocketArtilleryBullet::IsTargetRobot(const QZRobot& robot) const {
  if (robot.IsDead()) return false;
  // Teams decide while the owner is known. Otherwise the layer names' team prefixes do, comparing
  // the robot's present layer with the one given to `Init`.
  if (ownerRobot) return &robot != ownerRobot.get() && robot.TeamId() != ownerRobot->TeamId();
  return QZPart::GetTeamPrefix(LayerName(robot.object()->layer())) != QZPart::GetTeamPrefix(LayerName(ownerLayer));
}

Ref<SceneObject> RocketArtilleryBullet::FindClosestTarget() const {
  const Vec3 here = object()->Position();
  std::vector<Ref<Collider>> colliders =
      Physics::OverlapSphere(here, configSO->SearchRange(), targetLayerMask, Triggers::Ignore);
  // Distance is taken to each collider's object, not to its surface. Lost colliders count as
  // infinitely far, which keeps the comparison from reading them and puts them last.
  std::ranges::stable_sort(colliders, {}, [&](const Ref<Collider>& each) {
    return each ? Length(each->object()->Position() - here) : kInfinity;
  });
  for (const Ref<Collider>& collider : colliders) {
    const Ref<RigidBody> body = collider ? collider->Body() : nullptr;
    const Ref<QZPart> part = body ? body->object()->Get<QZPart>() : nullptr;
    const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
    const Ref<QZRobot> robot = chassis ? chassis->Robot() : nullptr;
    if (!robot || !IsTargetRobot(*robot) || !chassis->CarPhysics()) continue;
    // The cone is tested against the part that was found, but the rocket chases the robot's car
    // physics object. A robot with one part outside the cone can still be chosen through another
    // part inside it.
    if (IsWithinRange(*body->object())) return chassis->CarPhysics()->object();
  }
  return nullptr;
}

bool RocketArtilleryBullet::IsWithinRange(const SceneObject& candidate) const {
  const Vec3 toward = candidate.Position() - object()->Position();
  // The overlap query also finds colliders that merely reach into the sphere, so the distance to
  // the object's origin is checked again.
  if (Length(toward) > configSO->SearchRange()) return false;
  const Vec3 forward = object()->Forward();
  // A zero vector has no direction; such a candidate counts as straight ahead.
  const float angle = Length(toward) == 0.f || Length(forward) == 0.f ? 0.f : Angle(forward, toward);
  // The configured angle spans the whole cone: 90 admits up to 45 degrees to either side, and 360
  // admits every direction.
  return angle <= configSO->SearchAngle() / 2.f;
}

Vec3 RocketArtilleryBullet::CalcRandomLocalOffset() const {
  if (!target) return kZero;
  // The generator stays on the target, so later rockets draw from the same set of points.
  return target->GetOrAdd<HomingPositionGenerator>()->GetRandomPoint();
}

// Needs a target; `OnPhysicsStep` calls it only in the branch that has one.
Vec3 RocketArtilleryBullet::GetTargetPosition() const { return target->PointToWorld(localOffset); }

void RocketArtilleryBullet::OnPhysicsStep() {
  if (!bulletRb || bulletRb->IsKinematic() || !configSO) return;
  if (!target) {
    bulletRb->AddForce(Physics::Gravity() * configSO->GravityScale(), ForceMode::Acceleration);
  } else {
    const Vec3 toward = GetTargetPosition() - object()->Position();
    const float distance = Length(toward);
    const Vec3 direction = distance > 1e-5f ? toward / distance : kZero;
    const float factor = configSO->DistanceToSpeedCurve().Evaluate(distance);
    // Steering adds to the present velocity, so the rocket curves toward its aim point. With a
    // factor of 1 and a chasing speed of 5, a step of 0.02 s would add 0.1 units a second. Above
    // the top speed only the length is cut: 25 against a limit of 20 is scaled by 0.8.
    Vec3 velocity = bulletRb->Velocity() + direction * factor * configSO->ChasingSpeed() * Time::kPhysicsStep;
    if (Length(velocity) > configSO->MaxSpeed()) velocity = Normalized(velocity) * configSO->MaxSpeed();
    bulletRb->SetVelocity(velocity);
  }
  const Vec3 velocity = bulletRb->Velocity();
  // The nose follows the flight path. Below a speed of about 0.00001 there is no usable direction,
  // so the rotation stays as it was.
  if (Dot(velocity, velocity) >= 1e-10f) object()->SetRotation(LookRotation(velocity));
}

void RocketArtilleryBullet::OnTriggerEnter(Ref<Collider> other) {
  // Only a flying rocket bursts: one still in its rack may have lost its body to its robot's death.
  if (exploded || !bulletRb || bulletRb->IsKinematic() || !other || other->IsTrigger()) return;
  // Set before the callback runs, so that further contacts cannot deal a second hit.
  exploded = true;
  if (const Ref<IDamagable> damagable = GunBase::DamagableOf(*other); damagable && onObjectHit) onObjectHit(damagable);
  bulletCollider->SetEnabled(false);
  bulletRb->SetKinematic(true);
  if (smokeFX) smokeFX->StopAndClear();
  if (explosionFX) explosionFX->Play();
  for (const Ref<Renderer>& renderer : renderers) {
    if (renderer) renderer->SetEnabled(false);
  }
  // The hidden rocket stays for a second so that its explosion can play.
  Destroy(object(), 1.f);
}

}  // namespace qz
