/*
 * Turns a robot's turret pivot toward the nearest living enemy and draws reach rings for the local
 * player's guns. Each controller joins a shared list at start and leaves it when its robot's
 * health runs out or it is destroyed; both target searches read that list. Registered guns widen
 * the detection radius, which bounds the search made on each physics step, and the pivot then
 * turns by no more than one step's allowance.
 */
#include "game/robot/aiming/aim_controller.h"

#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/weapons/aiming/circle_line_renderer.h"
#include "game/weapons/guns/gun_base.h"

namespace qz {

namespace {

struct Registry {
  std::vector<Ref<AimController>> all;
};

std::vector<Ref<AimController>>& All() { return PerRun<Registry>().all; }

bool IsLiving(const Ref<QZRobot>& robot) { return robot && !robot->IsDead(); }

// Drops the height difference, so a target above or below turns the pivot about the vertical axis
// alone.
Vec3 DiffOnPlane(Vec3 from, Vec3 to) { return WithY(to - from, 0.f); }

}  // namespace

ENGINE_DESCRIBE(AimController) {
  FIELD(body);
  FIELD(faceToAngleThreshold);
  FIELD(rotateSpeed);
  FIELD(rangeCircleRenderer);
  FIELD(farthestColor);
  FIELD(normalColor);
}

const std::vector<Ref<AimController>>& AimController::AllAimTargets() {
  // Purges references whose controller is gone. Callers get the live list itself, so nothing may
  // register or leave while they loop over it.
  std::erase_if(All(), [](const Ref<AimController>& each) { return !each; });
  return All();
}

Ref<AimController> AimController::FindATargetInRange(Vec3 position, float range, int teamId) {
  for (const Ref<AimController>& each : AllAimTargets()) {
    const Ref<QZRobot> target = each->Robot();
    if (!IsLiving(target) || target->TeamId() == teamId) continue;
    if (Length(DiffOnPlane(position, each->object()->Position())) <= range) return each;
  }
  return nullptr;
}

Ref<QZRobot> AimController::Robot() const {
  // Looked up on first use and kept; a failed lookup is tried again on the next call.
  if (!robot) robot = GetInParents<QZRobot>();
  return robot;
}

bool AimController::isFacingToTarget() const {
  if (!aimTarget) return false;
  const Vec3 forward = WithY(object()->Forward(), 0.f);
  const Vec3 toTarget = DiffOnPlane(object()->Position(), aimTarget->object()->Position());
  // With no direction on the ground plane there is no angle to measure, so it counts as 0 degrees.
  if (LengthSquared(forward) == 0.f || LengthSquared(toTarget) == 0.f) return 0.f < faceToAngleThreshold;
  return Angle(forward, toTarget) < faceToAngleThreshold;
}

void AimController::OnStart() {
  if (rangeCircleRenderer) rangeCircleRenderer->object()->SetActive(false);
  All().push_back(this);
  if (const Ref<QZRobot> owner = Robot()) {
    // Kept apart from the cached lookup, so OnDestroy unsubscribes from the very robot subscribed
    // to here.
    listenedRobot = owner;
    owner->OnHealthChanged.Add(this, &AimController::OnRobotHealthChanged);
  }
}

void AimController::OnDestroy() {
  std::erase(All(), Ref<AimController>(this));
  if (listenedRobot) listenedRobot->OnHealthChanged.Remove(this, &AimController::OnRobotHealthChanged);
}

// A dead robot is no target, from the moment it dies.
void AimController::OnRobotHealthChanged() {
  if (Robot() && Robot()->Health() <= 0.f) std::erase(All(), Ref<AimController>(this));
}

void AimController::FindTarget() {
  aimTarget = nullptr;
  // Called while the robot lives; its team and place hold through the search.
  const int team = Robot()->TeamId();
  const Vec3 position = object()->Position();
  // The radius is the first limit and each hit tightens it. With a radius of 10 and enemies at 10,
  // 7 and 7, the first is taken, the second replaces it and the third loses the tie. Height counts
  // here, unlike in FindATargetInRange.
  float nearest = detectRadius;
  for (const Ref<AimController>& each : AllAimTargets()) {
    const AimController& candidate = *each;
    const Ref<QZRobot> other = candidate.Robot();
    if (!other) continue;
    const QZRobot& robot = *other;
    if (robot.Health() <= 0.f || robot.TeamId() == team) continue;
    const float distance = Distance(position, candidate.object()->Position());
    if (distance > nearest || (aimTarget && distance == nearest)) continue;
    nearest = distance;
    aimTarget = each;
  }
}

void AimController::OnPhysicsStep() {
  const Ref<QZRobot> self = Robot();
  if (!isActive || !self || self->IsPreview() || self->IsDead()) return;
  FindTarget();
  // The search tests health, while this tests IsDead; a target that fails here leaves the pivot
  // still for this step.
  if (aimTarget && !IsLiving(aimTarget->Robot())) {
    aimTarget = nullptr;
    return;
  }
  SceneObject& pivot = *object();
  Quat goal;
  if (aimTarget) {
    const Vec3 toTarget = DiffOnPlane(pivot.Position(), aimTarget->object()->Position());
    if (LengthSquared(toTarget) == 0.f) return;
    goal = LookRotation(toTarget, kUp);
  } else if (body) {
    goal = body->Rotation();
  } else {
    return;
  }
  const Quat current = pivot.Rotation();
  const float allowance = rotateSpeed * Time::kPhysicsStep;
  // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
  // rounding from pushing acos out of its domain.
  const float c = std::min(std::abs(Dot(current, goal)), 1.f);
  // Angles under about 0.16 degrees count as 0, which also keeps the division below away from
  // zero.
  const float angle = c > 0.999999f ? 0.f : glm::degrees(2.f * std::acos(c));
  // Slerp takes a fraction of the way: an allowance of 6 degrees on a 90 degree turn gives 6 / 90,
  // about 0.07.
  pivot.SetRotation(angle == 0.f || angle <= allowance ? goal : Slerp(current, goal, allowance / angle));
}

void AimController::RegisterGun(Ref<GunBase> gun) {
  const Ref<QZRobot> self = Robot();
  if (!gun || (self && self->IsPreview()) || std::ranges::find(guns, gun) != guns.end()) return;
  guns.push_back(gun);
  const bool local = self && IsLocalPlayer(*self);
  // Reaches of 5, 8 and 8 show the rule: the second gun takes the farthest colour and the first
  // ring turns normal, while the third only ties and gets a normal ring.
  if (gun->aimRange > detectRadius) {
    detectRadius = gun->aimRange;
    if (!local) return;
    if (farthestRangeCircleRenderer) farthestRangeCircleRenderer->SetColor(normalColor);
    farthestRangeCircleRenderer = MakeRing(gun->aimRange, farthestColor);
  } else if (local) {
    MakeRing(gun->aimRange, normalColor);
  }
}

Ref<CircleLineRenderer> AimController::MakeRing(float radius, Color color) {
  if (!rangeCircleRenderer) return nullptr;
  const Ref<SceneObject> original = rangeCircleRenderer->object();
  const Ref<SceneObject> copy = Instantiate(original, original->Parent());
  // OnStart switches the template off, so the copy is switched on explicitly.
  copy->SetActive(true);
  copy->SetLocalPosition(original->LocalPosition());
  copy->SetLocalRotation(original->LocalRotation());
  const Ref<CircleLineRenderer> ring = copy->Get<CircleLineRenderer>();
  ring->SetRadius(radius);
  ring->SetColor(color);
  circleLineRenderers.push_back(ring);
  return ring;
}

}  // namespace qz
