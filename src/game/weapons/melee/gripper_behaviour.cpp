/*
 * Catches a robot in the jaws, carries it for a while and lets it go. A contact in
 * IsAbleToDealDamage only marks the victim and places the hold point; the coroutine in
 * StartBehaviour_CR sees the mark and calls GripTarget, which takes over the victim's body. From
 * then on HoldStep steers that body on each physics step, until the coroutine or HoldStep itself
 * calls ReleaseTarget. The flag isGripAnyone means caught and isHolding means taken over, and
 * ReleaseTarget undoes only as much as the two say was done.
 */
#include "game/weapons/melee/gripper_behaviour.h"

#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/boosters/booster_vfx.h"
#include "game/robot/body/qz_anti_sliding_box.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(GripperBehaviour) {
  FIELD(OnGripped);
  FIELD(OnReleased);
  FIELD(gripDuration);
  FIELD(holdDuration);
  FIELD(liftY);
  FIELD(pushZ);
  REQUIRED(validBoxCollider);
  FIELD(minimumBoxCollider);
}

void GripperBehaviour::OnCreate() {
  // Saved before the base class runs, as the value that boosts are measured from and that ending a
  // boost restores.
  m_AttackCycleTimeOrginal = attackCycleTime;
  SmasherBehaviour::OnCreate();
  const Ref<SceneObject> parent = object()->Parent();
  // Both markers are siblings of the gripper, so they travel with its parent but do not follow the
  // jaw as it swings.
  grippedTargetTransform = SceneObject::Create("GrippedTargetTransform", parent);
  grippedTargetTransform->SetPosition(object()->Position());
  grippedTargetTransform->SetRotation(object()->Rotation());
  liftTransform = SceneObject::Create("LiftTransform", parent);
  liftTransform->SetPosition(object()->Position());
  colliders = GetAllInChildren<engine::Collider>();
}

// A victim still held gets its parts and its driving back before the gripper goes.
void GripperBehaviour::OnDestroy() { ReleaseTarget(); }

Ref<RigidBody> GripperBehaviour::CarRB() const {
  const Ref<QZChassis> chassis = qzPart ? qzPart->RobotChassis() : nullptr;
  return chassis ? chassis->RobotBaseBody() : nullptr;
}

Ref<QZChassis> GripperBehaviour::TargetChassis() const { return grippedChassis; }

Ref<RigidBody> GripperBehaviour::TargetRB() const {
  const Ref<QZChassis> chassis = TargetChassis();
  // Looked up on each call instead of stored, so a change of the victim's body is noticed.
  return chassis && chassis->CarPhysics() ? chassis->CarPhysics()->CarRb() : nullptr;
}

Routine GripperBehaviour::StartBehaviour_CR() {
  while (true) {
    lastTime = Time::Now();
    OnClosing();
    ChangeMomentumDirection();
    // The catch arrives from the contact code; with no catch the jaws open again after
    // gripDuration plus one second, or at once when frozen.
    co_await Until([this] { return isGripAnyone || Time::Now() - lastTime >= gripDuration + 1.f || IsFrozen(); });
    if (isGripAnyone) {
      if (grippedRobot && !grippedRobot->IsDead()) {
        GripTarget();
        co_await Until([this] { return IsReleaseCondition(); });
        // HoldStep may have let go already; isGripAnyone is then false, which ends the wait above
        // and makes this call do nothing more.
        ReleaseTarget();
      } else {
        grippedRobot = nullptr;
        grippedChassis = nullptr;
        isGripAnyone = false;
        OnCaughtDead();
      }
    }
    if (IsFrozen()) co_await Until([this] { return !IsFrozen(); });
    ChangeMomentumDirection();
    co_await Seconds(attackCycleTime);
  }
}

bool GripperBehaviour::IsReleaseCondition() const {
  if (!isGripAnyone || !grippedRobot || grippedRobot->IsDead() || !TargetChassis()) return true;
  if (Time::Now() - gripTimeStamp >= holdDuration) return true;
  const Ref<QZChassis> own = qzPart ? qzPart->RobotChassis() : nullptr;
  // A gripper whose own robot gets gripped lets its victim go.
  if (own && own->IsGripped()) return true;
  const Ref<QZRobot> robot = Robot();
  return robot && robot->IsDead();
}

bool GripperBehaviour::IsAbleToDealDamage(const Contact& contact, QueryResult& result) {
  result = QueryResult::Default();
  // While a victim is caught or held, further contacts deal no damage.
  if (isGripAnyone) return false;
  if (!SmasherBehaviour::IsAbleToDealDamage(contact, result)) return false;
  const Ref<QZPart> part = contact.body ? contact.body->object()->Get<QZPart>() : nullptr;
  const Ref<QZChassis> chassis = part ? part->RobotChassis() : nullptr;
  const Ref<QZAntiSlidingBox> box = chassis ? chassis->AntiSlidingBox() : nullptr;
  if (!box || !box->BoxCollider() || !contact.collider) return false;
  const Bounds hold = box->BoxCollider()->WorldBounds();
  // Takes the victim's footprint from its anti-sliding box but the height from the collider
  // touched: a 2 x 0.5 x 3 box and a collider 1 high give 2 x 1 x 3.
  const Bounds target{hold.center, Vec3(hold.size.x, contact.collider->WorldBounds().size.y, hold.size.z)};
  // Contact outside the valid box is an ordinary hit: it deals damage without a catch.
  if (!validBoxCollider || !target.Intersects(validBoxCollider->WorldBounds())) return true;
  // One already held is only hit: a second hold would never be let go.
  if (chassis->IsGripped()) return true;
  grippedRobot = chassis->Robot();
  grippedChassis = chassis;
  isGripAnyone = static_cast<bool>(grippedRobot);
  const Ref<RigidBody> victim = chassis->RobotBaseBody();
  grippedTargetTransform->SetPosition(victim->Position() + kUp * liftY);
  if (minimumBoxCollider && minimumBoxCollider->WorldBounds().Intersects(target)) {
    // A victim this close is held further forward by pushZ.
    grippedTargetTransform->SetPosition(grippedTargetTransform->Position() + object()->Parent()->Forward() * pushZ);
  }
  grippedTargetTransform->SetRotation(victim->Rotation());
  OnGripped.Raise(grippedRobot, this);
  return true;
}

void GripperBehaviour::SetColliders(bool enabled) {
  for (const Ref<engine::Collider>& collider : colliders) {
    if (collider) collider->SetEnabled(enabled);
  }
}

void GripperBehaviour::GripTarget() {
  const Ref<QZChassis> chassis = TargetChassis();
  const Ref<RigidBody> target = TargetRB();
  if (!chassis || !target) return;
  if (const Ref<QZAntiSlidingBox> box = chassis->AntiSlidingBox()) box->object()->SetActive(false);
  if (chassis->CarPhysics()) chassis->CarPhysics()->SetEnabled(false);
  // Has to be read before the next line overwrites it, as ReleaseTarget puts it back.
  originalTargetContinuous = target->IsContinuous();
  target->SetContinuous(true);
  grippedRobot->EnabledAllParts(false, false);
  const Ref<RigidBody> car = CarRB();
  originalMass = car ? car->mass() : 0.f;
  // The carrier takes on the victim's weight: 10 carrying 5 weighs 15 until release restores the
  // saved 10.
  if (car) car->SetMass(originalMass + target->mass());
  chassis->SetIsGripped(true);
  gripTimeStamp = Time::Now();
  liftTransform->SetRotation(object()->Rotation());
  // The lifted pose is the jaw's present rotation tilted by ROTATE_UP about its own x axis;
  // HoldStep applies it on each step.
  liftTransform->SetLocalRotation(liftTransform->LocalRotation() * FromEuler(Vec3(-ROTATE_UP, 0.f, 0.f)));
  SetColliders(false);
  // Set last, so HoldStep and the full undo in ReleaseTarget start only once all the originals are
  // saved.
  isHolding = true;
}

// The base class's swing stops from the moment of the catch; HoldStep then waits for isHolding.
void GripperBehaviour::OnPhysicsStep() {
  if (!isGripAnyone) {
    SmasherBehaviour::OnPhysicsStep();
    return;
  }
  HoldStep();
}

void GripperBehaviour::HoldStep() {
  const Ref<RigidBody> target = TargetRB();
  if (!isHolding || !target || !grippedTargetTransform) return;
  const Vec3 hold = grippedTargetTransform->Position();
  const Quat holdRotation = grippedTargetTransform->Rotation();
  const Vec3 from = target->Position();
  if (rb && liftTransform) rb->SetRotation(liftTransform->Rotation());
  target->MoveRotation(RotateTowards(target->Rotation(), holdRotation, MAX_ROTATION_DEGREE));
  // The speed that would close the gap in a single step: 0.1 away with a step of 0.02 s gives 5.
  // The next line caps it for larger gaps.
  Vec3 velocity = (hold - from) / Time::kPhysicsStep;
  if (Length(velocity) > MAX_VELOCITY) velocity = Normalized(velocity) * MAX_VELOCITY;
  target->SetVelocity(velocity);
  // The original is stored as the grip value replaces it; later steps find the grip value in place
  // and leave the stored one alone.
  if (target->drag() != GRIPPED_DRAG) {
    originalDrag = target->drag();
    target->SetDrag(GRIPPED_DRAG);
  }
  if (target->angularDrag() != GRIPPED_ANGULAR_DRAG) {
    originalAngularDrag = target->angularDrag();
    target->SetAngularDrag(GRIPPED_ANGULAR_DRAG);
  }
  const Ref<RigidBody> car = CarRB();
  const bool steady = Distance(hold, target->Position()) <= DROP_TARGET_DISTANCE_THRESHOLD &&
                      Length(target->LastStepVelocity()) <= DROP_TARGET_VELOCITY &&
                      (!car || Length(car->LastStepVelocity()) <= DROP_TARGET_VELOCITY);
  dropTargetSmoothBuffer.Add(!steady);
  // Dropping the victim takes both this step being unsteady and the buffer, fed on every holding
  // step, agreeing.
  if (!steady && dropTargetSmoothBuffer.Get()) ReleaseTarget();
}

void GripperBehaviour::ReleaseTarget() {
  dropTargetSmoothBuffer.Reset();
  const Ref<QZChassis> chassis = TargetChassis();
  if (!isGripAnyone) return;
  if (!isHolding) {  // Caught, but gone before it was held.
    grippedRobot = nullptr;
    grippedChassis = nullptr;
    isGripAnyone = false;
    return;
  }
  if (chassis && !chassis->IsGripped()) return;
  // A victim rebuilt while held has a new body, which was never held; its robot still owes the disarm.
  const Ref<RigidBody> target = chassis ? TargetRB() : nullptr;
  if (target) target->SetContinuous(originalTargetContinuous);
  // The parts are switched back on even for a dead robot, whereas its body and driving are
  // restored only while it lives.
  if (grippedRobot) grippedRobot->EnabledAllParts(true, false);
  if (chassis && grippedRobot && !grippedRobot->IsDead()) {
    if (const Ref<QZAntiSlidingBox> box = chassis->AntiSlidingBox()) box->object()->SetActive(true);
    if (target) {
      target->SetDrag(originalDrag);
      target->SetAngularDrag(originalAngularDrag);
      target->SetVelocity(kZero);
    }
    if (chassis->CarPhysics()) chassis->CarPhysics()->SetEnabled(true);
  }
  SetColliders(true);
  if (const Ref<RigidBody> car = CarRB()) car->SetMass(originalMass);
  if (chassis) chassis->SetIsGripped(false);
  grippedRobot = nullptr;
  grippedChassis = nullptr;
  isGripAnyone = false;
  isHolding = false;
  // Raised after the state is cleared, so a listener finds the gripper already free.
  OnReleased.Raise(this);
}

void GripperBehaviour::BoostSpeedUpFire(float percent) {
  if (!m_MeshRendererBooster.empty()) {
    if (const Ref<QZBoosterVFXManager> vfx = QZBoosterVFXManager::Instance()) {
      vfx->PlayBoosterSpeedUpAttackWeapon(qzPart, m_MeshRendererBooster);
    }
  }
  clock.boost.active = true;
  clock.boost.stack += 1;
  // Each stack takes its share of the original time, not of the current one: 2 seconds at 0.25
  // goes to 1.5, 1, 0.5 and then 0, which the next line turns into 0.1.
  attackCycleTime -= m_AttackCycleTimeOrginal * percent;
  if (attackCycleTime <= 0.f) attackCycleTime = 0.1f;
}

// One stop ends all the stacks together and restores the saved time, whatever the percent.
void GripperBehaviour::BoostSpeedUpStop(float percent) {
  if (const Ref<QZBoosterVFXManager> vfx = QZBoosterVFXManager::Instance()) vfx->StopBoosterSpeedUpAttackWeapon(qzPart);
  clock.boost.stack = 0;
  clock.boost.active = false;
  attackCycleTime = m_AttackCycleTimeOrginal;
}

}  // namespace qz
