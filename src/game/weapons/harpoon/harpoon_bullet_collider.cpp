/*
 * Carries a spear through its flight, the drag of a struck robot and the return to its mount. Pull
 * and FlyHome share the handle `motion`, so PullBack, Revoke and Launch each stop whichever was
 * running. Rope runs beside them from OnStart: it redraws the rope every frame and calls Revoke
 * when a limit is passed. Physics moves the spear only while it is launching; in the pull and on
 * the way home it is kinematic, its collider is off and the routines set its position.
 */
#include "game/weapons/harpoon/harpoon_bullet_collider.h"

#include "engine/effects/lines/line_renderer.h"
#include "engine/physics/rigid_body.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/sound_ids.h"
#include "game/items/skins/qz_part_skin.h"
#include "game/match/qz_sound_utility.h"
#include "game/robot/body/connected_part.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/weapons/part_behaviour.h"

namespace qz {

ENGINE_DESCRIBE(HarpoonBulletCollider) {
  FIELD(revokeDuration);
  FIELD(launchForce);
  FIELD(pullStrength);
  FIELD(pullDuration);
  FIELD(maxDistance);
  FIELD(revokeCurve);
  FIELD(pullStrengthCurve);
  FIELD(bezierMiddlePoint);
  FIELD(ropeLineRenderer);
}

namespace {
constexpr float kTurnHomeFrom = 0.9f;  ///< Of the flight home, after which the spear turns back to its rest.
constexpr float kApart = 0.00001f;
}  // namespace

void HarpoonBulletCollider::OnStart() {
  m_Collider = object()->Get<Collider>();
  rb = object()->Get<RigidBody>();
  // Remembered now because Launch and Pull hang the spear under the chassis; FlyHome needs the
  // mount to put it back.
  parent = object()->Parent();
  if (const Ref<QZChassis> body = object()->GetInParents<QZChassis>()) chassis = body->object();
  Start(Rope());
  partSkin = object()->Get<QZPartSkin>();
  if (partSkin && partBehaviour && partBehaviour->QzPart()) partSkin->SetPartSO(partBehaviour->QzPart()->PartSO());
  // At home the spear rides its mount.
  if (rb) {
    rb->SetKinematic(true);
    rb->SetUseGravity(false);
  }
  if (m_Collider) m_Collider->SetEnabled(false);
}

void HarpoonBulletCollider::OnDestroy() {
  if (ropeLineRenderer && parent) {
    // Rope points are in the line's local space. Both go to the mount, so no rope is left
    // stretched to a spear that is gone.
    const Vec3 mount = ropeLineRenderer->object()->PointToLocal(parent->Position());
    ropeLineRenderer->points = {mount, mount};
  }
}

void HarpoonBulletCollider::Launch(float speedFactor) {
  // A flight home or pull left running would go on setting the position of a spear that physics is
  // about to move.
  motion.Stop();
  launchTimeStamp = Time::Now();
  if (chassis) object()->SetParent(chassis);
  if (rb) {
    rb->SetKinematic(false);
    rb->SetUseGravity(true);
  }
  if (m_Collider) m_Collider->SetEnabled(true);
  state = HarpoonBulletState::Launching;
  // The body has to be non-kinematic by now for the impulse to move it. With a launch force of 20
  // and a speed factor of 3 the impulse is 60 along the mount's up axis.
  if (rb && parent) rb->AddForce(parent->Up() * launchForce * speedFactor, ForceMode::Impulse);
}

void HarpoonBulletCollider::PullBack(Ref<CarPhysics> car) {
  motion.Stop();
  motion = Start(Pull(car));
}

void HarpoonBulletCollider::Revoke() {
  motion.Stop();
  motion = Start(FlyHome());
}

bool HarpoonBulletCollider::IsOwnRobotDead() const {
  const Ref<QZRobot> robot = partBehaviour ? partBehaviour->Robot() : nullptr;
  // A preview robot never counts as dead, and neither does a missing one.
  return robot && !robot->IsPreview() && robot->IsDead();
}

Routine HarpoonBulletCollider::Rope() {
  while (true) {
    co_await EndOfFrame();
    if (!parent) co_return;
    if (ropeLineRenderer) {
      const SceneObject& frame = *ropeLineRenderer->object();
      ropeLineRenderer->points = {frame.PointToLocal(parent->Position()), frame.PointToLocal(object()->Position())};
    }
    // Revoking is left out on purpose of the limits below: calling Revoke again each frame would
    // restart the flight home from its first step and keep it from finishing.
    if (state != HarpoonBulletState::Launching && state != HarpoonBulletState::Pulling) continue;
    const bool tooFar = Distance(parent->Position(), object()->Position()) > maxDistance;
    // Counted from the launch, not from the hit. With a pull duration of 5 the limit is 7 seconds,
    // so a robot struck 3 seconds after the launch is dragged for about 4.
    const bool tooLong = Time::Now() - launchTimeStamp >= maxTime();
    const bool targetDead = targetRobot && targetRobot->IsDead();
    if (tooFar || tooLong || targetDead || IsOwnRobotDead()) Revoke();
  }
}

void HarpoonBulletCollider::CollisionEnterBehaviour(const Contact& contact) {
  // Both outcomes below leave the launching state, so one flight lands one hit.
  if (state != HarpoonBulletState::Launching) return;
  if (impactVFX) {
    impactVFX->object()->SetPosition(contact.point);
    impactVFX->Play();
  }
  if (const Ref<SoundManager> sound = SoundManager::Instance()) {
    sound->PlaySFX(SFX::AxeHit, QZSoundUtility::IsOnSound() ? 1.f : 0.f);
  }
  const bool ground = contact.collider && contact.collider->object()->tag() == "Ground";
  const Ref<IDamagable> damagable = contact.body ? contact.body->object()->Get<IDamagable>() : nullptr;
  QueryResult query;
  // The launcher's part is gone with its body: the spear only flies home.
  const Ref<QZPart> attacker = AttackerPart();
  // The damage check stands last and runs only when the others pass; `query` then carries its
  // multiplier to the end of the method.
  if (ground || !partBehaviour || !attacker || !damagable || !partBehaviour->IsAbleToDealDamage(contact, query)) {
    Revoke();
    return;
  }
  targetCarPhysics = nullptr;
  targetRobot = nullptr;
  Ref<QZChassis> hitChassis;
  // The spear may strike a connected part or the chassis itself; either way the pull acts on the
  // whole robot's chassis.
  if (const Ref<ConnectedPart> connected = damagable.As<ConnectedPart>()) hitChassis = connected->RobotChassis();
  if (const Ref<QZChassis> body = damagable.As<QZChassis>()) hitChassis = body;
  if (hitChassis) {
    targetCarPhysics = hitChassis->CarPhysics();
    targetRobot = hitChassis->Robot();
  }
  if (!targetRobot || targetRobot->IsDead() || !targetCarPhysics) {
    Revoke();
  } else {
    PullBack(targetCarPhysics);
  }
  // Reached after a Revoke as well: a target that cannot be dragged, such as a dead robot, still
  // gets the impact.
  attacker->SetDamageMultiplier(query.damageMultiplier);
  RaisePartCollide(attacker, contact, collisionForce, ApplyCollisionForceCallback());
}

Routine HarpoonBulletCollider::Pull(Ref<CarPhysics> car) {
  state = HarpoonBulletState::Pulling;
  const Ref<RigidBody> target = car ? car->CarRb() : nullptr;
  if (rb) {
    rb->SetKinematic(true);
    rb->SetUseGravity(false);
  }
  if (chassis) object()->SetParent(chassis);
  if (m_Collider) m_Collider->SetEnabled(false);
  if (!target) {
    Revoke();
    co_return;
  }
  // The strike point in the target's own space. Turning it back to world space each step keeps the
  // spear in the same spot while the robot moves and turns.
  const Vec3 stuck = target->object()->PointToLocal(object()->Position());
  float t = 0.f;
  while (true) {
    if (!target || !parent) {
      Revoke();
      co_return;
    }
    // Runs from 0 to 1 over the pull: with a physics step of 0.02 and a duration of 5 each step
    // adds 0.004, which makes 250 steps.
    t += Time::kPhysicsStep / pullDuration;
    const Vec3 toMount = parent->Position() - object()->Position();
    const float distance = Length(toMount);
    // Along the floor and level with the body's centre of mass: a pull strong enough to drag a car would otherwise
    // tip it over or lift it.
    const Vec3 flat = WithY(toMount, 0.f);
    // Straight above or below the mount no flat direction is left, so the pull is zero there
    // instead of a division by nothing.
    const Vec3 direction = Length(flat) > kApart ? Normalized(flat) : kZero;
    const Vec3 at = WithY(object()->Position(), target->CenterOfMass().y);
    // The curve is read at the full distance, height included, though the direction is flat.
    // Acceleration mode leaves mass out, so heavy and light robots are dragged alike.
    target->AddForceAtPosition(direction * pullStrength * pullStrengthCurve.Evaluate(distance), at,
                               ForceMode::Acceleration);
    object()->SetPosition(target->object()->PointToWorld(stuck));
    co_await NextPhysicsStep();
    if (t >= 1.f) {
      Revoke();
      co_return;
    }
  }
}

Routine HarpoonBulletCollider::FlyHome() {
  targetCarPhysics = nullptr;
  targetRobot = nullptr;
  state = HarpoonBulletState::Revoking;
  if (rb) {
    rb->SetKinematic(true);
    rb->SetUseGravity(false);
  }
  // Under the mount again, so that the zero local position and rotation set at the end mean the
  // rest pose.
  if (parent) object()->SetParent(parent);
  if (m_Collider) m_Collider->SetEnabled(false);
  const Vec3 start = object()->Position();
  Vec3 previous = start;
  float t = 0.f;
  while (true) {
    t += Time::kPhysicsStep / revokeDuration;
    const float u = Clamp01(revokeCurve.Evaluate(t));
    const Vec3 home = parent ? parent->Position() : start;
    const Vec3 middle = bezierMiddlePoint ? bezierMiddlePoint->Position() : (start + home) * 0.5f;
    // Two nested blends make a quadratic Bezier curve. On one axis, with start 0, middle 5, home 8
    // and u 0.5, they give 2.5 and 6.5, then 4.5. Home is read afresh each step, so the path
    // follows a moving mount.
    const Vec3 position = LerpUnclamped(LerpUnclamped(start, middle, u), LerpUnclamped(middle, home, u), u);
    object()->SetPosition(position);
    if (t < kTurnHomeFrom) {
      // Too short a step has no usable heading, so the spear keeps its last rotation.
      if (Length(previous - position) > kApart) {
        object()->SetRotation(LookRotation(previous - position));
        object()->SetRotation(object()->Rotation() * AngleAxis(90.f, kRight));
      }
    } else {
      // The blend grows with the curve's last tenth: a curve value of 0.95 gives a factor of 0.5.
      const float factor = Clamp01((revokeCurve.Evaluate(t) - kTurnHomeFrom) / (1.f - kTurnHomeFrom));
      object()->SetLocalRotation(Slerp(object()->LocalRotation(), kNoRotation, factor));
    }
    previous = position;
    co_await NextPhysicsStep();
    if (t >= 1.f) {
      // Sets the exact rest pose, since the curve need not end at 1. The state changes last,
      // because HarpoonBehaviour waits for it before it launches again.
      object()->SetLocalPosition(kZero);
      object()->SetLocalRotation(kNoRotation);
      state = HarpoonBulletState::OnHome;
      co_return;
    }
  }
}

}  // namespace qz
