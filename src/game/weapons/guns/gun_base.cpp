/*
 * Holds what the guns share: finding the aim controller, turning towards its target, choosing the
 * layers to hit and judging whether a shot is possible. Enabling computes the masks and calls
 * RestartShooting, where a subclass starts its routine; that routine then polls HasValidTarget and
 * CanShootTarget. Turning runs apart from it in OnPhysicsStep, so the gun keeps tracking between
 * volleys.
 */
#include "game/weapons/guns/gun_base.h"

#include "engine/effects/lines/line_renderer.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/sound/sound_manager.h"
#include "game/match/match_events.h"
#include "game/robot/aiming/aim_controller.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/body/qz_part.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(GunBase) {
  FIELD(reload);
  FIELD(aimRange);
  FIELD(aimAngle);
  FIELD(rotateSpeed);
  FIELD(isPlayHitSound);
  FIELD(muzzleSoundID);
  FIELD(bulletSpeed);
  FIELD(shootingPoint);
}
ENGINE_DESCRIBE(ContinuousGunBase) {
  FIELD(secondsPerHit);
  FIELD(playDuration);
}

namespace {

/// Every named layer whose name starts with `prefix`: a side may use several layers.
LayerMask LayersOfSide(std::string_view prefix) {
  LayerMask mask;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (LayerName(layer).starts_with(prefix)) mask |= LayerMask::Of(layer);
  }
  return mask;
}

// Drops the height, so a target above or below the gun is measured by its distance on the ground.
Vec3 DiffOnPlane(Vec3 from, Vec3 to) {
  Vec3 difference = to - from;
  difference.y = 0.f;
  return difference;
}

}  // namespace

void GunBase::OnCreate() {
  PartBehaviour::OnCreate();
  aimController = object()->GetInParents<qz::AimController>();
  // A front gun sits below the body rather than on the turret: it serves the same aim.
  if (!aimController && qzPart && qzPart->RobotChassis()) {
    aimController = qzPart->RobotChassis()->object()->GetInChildren<qz::AimController>(Inactive::Include);
  }
  // A gun that finds no controller stays idle: HasValidTarget is false for it and OnPhysicsStep
  // returns at once.
  if (aimController) aimController->RegisterGun(this);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelEnded, this, &GunBase::OnLevelEnded);
}

void GunBase::OnEnable() {
  ComputeLayerMasks();
  RestartShooting();
}

void GunBase::OnStart() {
  // The robot puts its parts on its team's layer after they were enabled: take the side again.
  ComputeLayerMasks();
  PartBehaviour::OnStart();
}

void GunBase::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelEnded, this, &GunBase::OnLevelEnded);
}

void GunBase::OnLevelEnded() {
  // Disabling alone would not silence each gun, since CommonGun's volleys go on while it is
  // disabled.
  StopRoutines();
  SetEnabled(false);
}

void GunBase::ComputeLayerMasks() {
  // Only the exact layer name counts as the player's side; a gun on any other layer hits the
  // player's parts.
  const bool isPlayerSide = LayerName(object()->layer()) == "PlayerPart";
  hitLayerMaskPartOnly = LayersOfSide(isPlayerSide ? "EnemyPart" : "PlayerPart");
  hitLayerMaskWallOnly = LayerMask::Named({"Ground", "Wall"});
  hitLayerMask = hitLayerMaskPartOnly | hitLayerMaskWallOnly;
}

bool GunBase::CanShootTarget(Ref<qz::AimController> target) const {
  if (!target || !shootingPoint) return false;
  const Vec3 toTarget = DiffOnPlane(shootingPoint->Position(), target->object()->Position());
  if (Length(toTarget) > aimRange) return false;
  const Vec3 forward = shootingPoint->Forward();
  // A zero vector has no angle, so a target straight above or below the muzzle counts as aimed at.
  if (Length(toTarget) == 0.f || Length(forward) == 0.f) return true;
  // The cone's full width is halved: 20 degrees allow 10 to either side.
  return Angle(toTarget, forward) <= aimAngle / 2.f;
}

bool GunBase::HasValidTarget() const {
  if (!aimController) return false;
  const Ref<qz::AimController> target = aimController->AimTarget();
  if (!target) return false;
  const Ref<QZRobot> robot = target->Robot();
  return robot && !robot->IsDead();
}

// Needs a controller with a target, so call it only after HasValidTarget has returned true.
Vec3 GunBase::TargetPosition() const { return aimController->AimTarget()->object()->Position(); }

void GunBase::OnPhysicsStep() {
  if (!aimController) return;
  // Without a target to face, the gun swings back in line with its controller.
  Quat goal = aimController->object()->Rotation();
  if (aimController->AimTarget() && aimController->isFacingToTarget()) {
    const Vec3 flat = DiffOnPlane(object()->Position(), aimController->AimTarget()->object()->Position());
    if (Length(flat) > 0.f) goal = LookRotation(flat);
  }
  // The turn is capped for each step: 100 degrees a second with a step of 0.02 gives at most 2
  // degrees.
  object()->SetRotation(RotateTowards(object()->Rotation(), goal, rotateSpeed * Time::kPhysicsStep));
}

void GunBase::PlayMuzzleSound() const {
  if (!isPlayHitSound || !muzzleSoundID || !shootingPoint) return;
  if (const Ref<SoundManager> sound = SoundManager::Instance()) {
    sound->PlaySFX_3D_Pitch(muzzleSoundID, shootingPoint->Position(), true, 1.f);
  }
}

Ref<IDamagable> GunBase::DamagableOf(const Collider& collider) {
  // The collider's own object goes first, so a piece that takes damage itself is preferred to the
  // body it hangs on.
  if (const Ref<IDamagable> own = collider.object()->Get<IDamagable>()) return own;
  const Ref<RigidBody> body = collider.Body();
  return body ? body->object()->Get<IDamagable>() : nullptr;
}

void GunBase::DealDamage(IDamagable& victim) const {
  // The part is the attacker, so a gun without one deals no damage.
  if (qzPart) victim.ReceiveDamage(*qzPart, 0.f);
}

// The cast reaches no further than the target's position, and an empty result means that nothing
// was met on the way. A given line must already hold two points, since only the second is written,
// in the muzzle's local space. A hit at point zero leaves that point as it was.
std::optional<CastHit> GunBase::CastToTarget(float radius, LineRenderer* line) const {
  const Vec3 from = shootingPoint->Position();
  const Vec3 target = TargetPosition();
  const Vec3 toTarget = target - from;
  const float distance = Length(toTarget);
  std::optional<CastHit> hit;
  if (distance > 0.f) hit = Physics::SphereCast(from, radius, toTarget, distance, hitLayerMask, Triggers::Ignore);
  if (line) {
    if (!hit) {
      line->points[1] = shootingPoint->PointToLocal(target);
    } else if (hit->point != Vec3(0.f)) {
      line->points[1] = shootingPoint->PointToLocal(hit->point);
    }
  }
  return hit;
}

Routine GunBase::LockOn(Ref<LineRenderer> line, float radius, float lockOnDuration, float warningDuration) {
  // Without a line there is no lock-on at all, and the caller goes on without the delay.
  if (!line) co_return;
  static constexpr Color kYellow{1.f, 0.92156863f, 0.015686275f, 1.f};
  line->SetEnabled(true);
  line->SetColor(kYellow);
  line->points = {Vec3(0.f), Vec3(0.f)};
  const float step = Time::kPhysicsStep;
  for (float t = 0.f; t <= lockOnDuration + warningDuration; t += step) {
    if (!HasValidTarget()) break;
    // True on the one step that crosses the lock-on time: for 0.5 with a step of 0.2, that is the
    // pass at t = 0.4.
    if (t < lockOnDuration && lockOnDuration <= t + step) line->SetColor(Color{1.f, 0.f, 0.f, 1.f});
    CastToTarget(radius, line.get());
    co_await NextPhysicsStep();
  }
  // Reached after a lost target as well, so the line does not stay visible.
  line->SetEnabled(false);
}

}  // namespace qz
