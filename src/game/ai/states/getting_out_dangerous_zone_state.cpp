/*
 * Steers a cornered bot towards a more open place and decides when it may stop. The update
 * measures the surroundings, picks a point, stamps the time and writes the car's inputs. The
 * transition to the attack reads that stamp back as seconds spent safe and compares them with a
 * limit from the profile. The transition to the search looks at nothing but the target.
 */
#include "game/ai/states/getting_out_dangerous_zone_state.h"

#include "game/ai/ai_bot_controller.h"
#include "game/ai/qz_ai_profile.h"
#include "game/ai/states/attack_repositioning_transitions.h"
#include "game/ai/states/attacking_target_state.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/navigation/nav_mesh_helper.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(GettingOutDangerousZoneState) {}
ENGINE_DESCRIBE(GettingOutDangerousZoneToAttackingTargetTransition) {}
ENGINE_DESCRIBE(GettingOutDangerousZoneToLookingForTargetTransition) {}

// Without a profile the limit is zero, so the time test in the transition to the attack passes at
// once.
float GettingOutDangerousZoneState::GetConfig() const {
  const Ref<QZ_AIProfile> profile = Profile();
  return profile ? profile->gettingOutDangerousZoneConfig.attackingTargetTransitionConfig.maxTimeBackToAttack : 0.f;
}

// Stamping the entry starts the safe time at zero, so a stamp from an earlier stay cannot end this
// one at once. Dropping the old point keeps it from being offered as the previous choice.
void GettingOutDangerousZoneState::OnStateEnable() {
  lastTimeInDangerousZone = Time::Now();
  hasSafePoint = false;
}

// In frames where it stops early the car keeps its inputs, so the bot carries on with its last escape.
void GettingOutDangerousZoneState::OnStateUpdate() {
  const Ref<AIBotController> bot = BotController();
  const Ref<CarPhysics> car = Car();
  const Ref<QZRobot> enemy = TargetRobot();
  if (!bot || !car || !IsOnEscapeTestFrame(*bot)) return;
  const Vec3 c = OwnPoint();
  const Ref<SceneObject> chassis = car->object();
  const Ref<QZChassis> enemyChassis = enemy ? enemy->ChassisInstance() : nullptr;
  const Ref<CarPhysics> enemyCar = enemyChassis ? enemyChassis->CarPhysics() : nullptr;
  // Returning here leaves the stamp alone, so the safe time goes on growing while the enemy cannot
  // move.
  if (enemyCar && enemyCar->IsImmobilized()) return;
  std::vector<Vec3> reachable;
  if (!bot->IsInDangerousZone(reachable, VectorBehindAngles)) return;
  // Of equally open places it keeps heading for the one it chose before, rather than dithering between two.
  const std::optional<Vec3> previous = hasSafePoint ? std::optional<Vec3>(safePoint) : std::nullopt;
  hasSafePoint = bot->TryFindTheSafePoint(reachable, safePoint, previous);
  if (!hasSafePoint) return;
  const Quat r = chassis->Rotation();
  const Vec3 safe = safePoint;
  const int here = NavMeshHelper::CalcNumOfReachablePoints(
      c, r, 30.f, 5.f, [&bot, c](Vec3 q) { return bot->IsReachableNavMesh(c, q, false); });
  const int there = NavMeshHelper::CalcNumOfReachablePoints(
      safe, r, 30.f, 5.f, [&bot, safe](Vec3 q) { return bot->IsReachableNavMesh(safe, q, false); });
  // Both counts use the same rotation and the same step arguments, so they can be compared. The
  // other place must be strictly better: with 7 reachable points here and 7 there, the bot neither
  // steers nor renews the stamp.
  if (here >= there) return;
  lastTimeInDangerousZone = Time::Now();
  const Vec3 m = safePoint - c;
  const float length = Length(m);
  const Vec3 u = length > 1e-5f ? m / length : kZero;
  car->TurningMultiplier = GetSteeringSpeed();
  car->SteeringSpeedMultiplier = GetSteeringSpeed();
  // A point straight behind gives -1, so the direction is flipped to point ahead and the throttle
  // turns negative: the car reverses instead of turning round. The threshold just under zero lets
  // a point exactly to the side count as ahead.
  const float s = Dot(chassis->Forward(), u) >= -4.371139e-8f ? 1.f : -1.f;
  car->SetInputDir(m * s);
  car->SetAccelInput(s * GetMovingSpeed());
  car->SetRotationInput(Dot(chassis->Right(), u * s));
}

void GettingOutDangerousZoneToAttackingTargetTransition::InitializeTransition(Ref<AIBotState> origin,
                                                                              Ref<AIBotController> controller) {
  AIBotStateTransition::InitializeTransition(origin, controller);
  escaping = GetOriginStateAsType<GettingOutDangerousZoneState>();
  attacking = GetTargetStateAsType<AttackingTargetState>();
}

bool GettingOutDangerousZoneToAttackingTargetTransition::Decide() {
  const Ref<AIBotController> bot = BotController();
  if (!escaping || !bot) return false;
  if (escaping->GetTotalTimeInSafeZone() >= escaping->GetConfig()) return true;
  const Ref<INavigationPoint> target = bot->Target();
  if (!attacking || !target) return false;
  // A second way out before the time is up: the target must be out of attack range and at least 15
  // units from the bot.
  return attacking->IsTargetOutOfAttackRange() && Length(target->GetTargetPoint() - bot->OwnPoint()) >= 15.f;
}

bool GettingOutDangerousZoneToLookingForTargetTransition::Decide() {
  const Ref<AIBotController> bot = BotController();
  const Ref<INavigationPoint> target = bot ? bot->Target() : nullptr;
  return !target || !target->IsAvailable();
}

}  // namespace qz
