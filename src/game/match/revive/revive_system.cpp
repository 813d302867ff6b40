/*
 * Runs a revive from the offer to the moment the fight goes on. `ShowReviveUI` stores the caller's
 * callback and stops the match clock, `AwaitDecision` freezes time and opens the panel, and
 * `MakeDecision` takes the answer. A no releases time and clock at once; a yes keeps them held
 * until the rebuild and the ready countdown are through. The stored callback doubles as the mark
 * of an open offer, so it must be set before an answer can count. The search for a place measures
 * with the player's own car.
 */
#include "game/match/revive/revive_system.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/match/level/qz_level_controller.h"
#include "game/match/prematch/ready_match_countdown.h"
#include "game/match/revive/revive_ui.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"

namespace qz {

ENGINE_DESCRIBE(ReviveSystem) {
  FIELD(m_ReviveDataSO);
  FIELD(m_ReviveUI);
}

// The count lives in the data asset, not in this component, so it is refilled here before the
// first offer can ask for it.
void ReviveSystem::OnCreate() {
  ObjectFindCache<ReviveSystem>::Add(this);
  if (m_ReviveDataSO) m_ReviveDataSO->RefillReviveTimes();
}

void ReviveSystem::OnDestroy() { ObjectFindCache<ReviveSystem>::Remove(this); }

namespace {

Ref<QZRobot> FindRobot(bool local) {
  for (const Ref<QZRobot>& robot : QZRobot::allFightingRobots()) {
    // Robots without personal info are skipped, and the first match in the list wins.
    if (auto info = robot->PersonalInfo(); info && info->isLocal() == local) return robot;
  }
  return nullptr;
}

Ref<CarPhysics> CarOf(const Ref<QZRobot>& robot) {
  return robot && robot->ChassisInstance() ? robot->ChassisInstance()->CarPhysics() : nullptr;
}

}  // namespace

Ref<QZRobot> ReviveSystem::PlayerRobot() {
  // Only a robot that was found is kept; after a miss the next call searches again.
  if (!m_PlayerRobot) m_PlayerRobot = FindRobot(true);
  return m_PlayerRobot;
}

Ref<QZRobot> ReviveSystem::EnemyRobot() {
  if (!m_EnemyRobot) m_EnemyRobot = FindRobot(false);
  return m_EnemyRobot;
}

Vec3 ReviveSystem::SnapToGround(Vec3 point) {
  Ref<CarPhysics> car = CarOf(PlayerRobot());
  const LayerMask mask = car ? car->RaycastMask() : Physics::kDefaultLayers;
  // The ray starts 10 above the point, so a point somewhat below the surface still finds it.
  // Ground at height 2 puts the point at 2.75; with no hit the point keeps its height.
  if (auto hit = Physics::Raycast(point + Vec3(0.f, 10.f, 0.f), -kUp, kInfinity, mask, Triggers::Ignore)) {
    point.y = hit->point.y + 0.75f;
  }
  return point;
}

std::vector<Vec3> ReviveSystem::GenerateSurroundingPoints(Vec3 centerPoint, Quat rotation, int count, float radius) {
  // The centre comes first and is therefore preferred. A count of 8 adds a ring in steps of 45
  // degrees, starting straight ahead of `rotation`, which makes nine candidates.
  std::vector<Vec3> points{SnapToGround(centerPoint)};
  for (int i = 0; i < count; ++i) {
    const Vec3 direction = Normalized(rotation * FromEuler(Vec3(0.f, 360.f / count * i, 0.f)) * kForward);
    points.push_back(SnapToGround(centerPoint + direction * radius));
  }
  return points;
}

// A point is good when a box the size of the player's car overlaps nothing there and there is
// ground under all four of its lower corners. Without a car there is no size to test, so no point
// passes.
bool ReviveSystem::IsValidPoint(Vec3 point, Quat rotation) {
  Ref<QZRobot> player = PlayerRobot();
  Ref<CarPhysics> car = CarOf(player);
  if (!car) return false;
  const Vec3 half = car->LocalBounds().Extents();
  LayerMask others = LayerMask::All();
  // The robot's own layer is left out, or its own colliders could rule out the place where it
  // stands.
  others = others & ~LayerMask::Of(player->RobotLayer()) & ~LayerMask::Of(2);
  if (!Physics::OverlapBox(point, half, rotation, others, Triggers::Ignore).empty()) return false;
  // The corners are offsets in the car's space, turned by `rotation` before the rays go down. One
  // corner over a drop is enough to reject the point.
  for (Vec3 corner : {Vec3(-half.x, -half.y, -half.z), Vec3(half.x, -half.y, -half.z), Vec3(-half.x, -half.y, half.z),
                      Vec3(half.x, -half.y, half.z)}) {
    if (!Physics::Raycast(point + rotation * corner, -kUp, kInfinity, car->RaycastMask())) return false;
  }
  return true;
}

bool ReviveSystem::TryFindValidPointBySurroundingPoints(Vec3 centerPoint, Quat rotation, Vec3& validPoint) {
  Ref<QZRobot> player = PlayerRobot();
  for (Vec3 candidate : GenerateSurroundingPoints(centerPoint, rotation, 8, 10.f)) {
    if (!IsValidPoint(candidate, rotation)) continue;
    // The height is raised only after the test, and never lowered: a candidate at 0.75 with the
    // robot's root at 3 is returned at 3.
    if (player) candidate.y = std::max(candidate.y, player->object()->Position().y);
    validPoint = candidate;
    return true;
  }
  // Zero here means no result, not a place; callers go by the return value.
  validPoint = kZero;
  return false;
}

std::pair<Vec3, Quat> ReviveSystem::FindValidPointToRevive(Ref<QZRobot> playerRobot, Ref<QZRobot> bossRobot) {
  Ref<SceneObject> playerBody = playerRobot ? playerRobot->ChassisInstanceTransform() : nullptr;
  Ref<SceneObject> bossBody = bossRobot ? bossRobot->ChassisInstanceTransform() : nullptr;
  if (playerBody && bossBody) {
    const Vec3 p = playerBody->Position();
    const Vec3 b = bossBody->Position();
    // The player's place at the boss's height keeps the search direction level: player (0, -20, 0)
    // and boss (0, 1, 30) give the centre (0, 1, 0) and a direction along z only. It also lifts
    // the search out of a pit the player fell into.
    const Vec3 c(p.x, b.y, p.z);
    const Vec3 toBoss = b - c;
    // With both robots on one spot there is no direction to normalize, so forward stands in.
    const Quat facing = LookRotation(Length(toBoss) > 1e-5f ? Normalized(toBoss) : kForward);
    Vec3 valid;
    // Places around the player are tried first; those around the boss count only when all of them
    // fail.
    if (TryFindValidPointBySurroundingPoints(c, facing, valid) ||
        TryFindValidPointBySurroundingPoints(b, facing, valid)) {
      const Vec3 look = bossBody->Position() - valid;
      return {valid, LookRotation(Length(look) > 1e-5f ? Normalized(look) : kForward)};
    }
  }
  // Without both bodies or a valid point, the robot comes back at its own root, or at this object
  // when there is no robot.
  Ref<SceneObject> root = playerRobot ? playerRobot->object() : object();
  return {root->Position(), root->Rotation()};
}

void ReviveSystem::Revive(Ref<QZRobot> robot, Vec3 position, Quat rotation, std::function<void()> callback) {
  // Health is restored before the rebuild starts. A share of 0.5 brings a robot with a maximum of
  // 200 back with 100; without a data asset it gets full health.
  robot->SetHealth(robot->MaxHealth() * (m_ReviveDataSO ? m_ReviveDataSO->healthPercentageAfterRevive() : 1.f));
  if (Ref<IReviveRobotStrategy> strategy = Get<IReviveRobotStrategy>()) {
    strategy->ReviveRobot(ReviveData(robot, position, rotation), std::move(callback));
  } else {
    LogError("The revive system on {} has no way to rebuild a robot", object()->name());
  }
}

void ReviveSystem::ReviveLocalPlayer(std::function<void()> callback) {
  Ref<QZRobot> player = PlayerRobot();
  if (!player) return;
  auto [position, rotation] = FindValidPointToRevive(player, EnemyRobot());
  Revive(player, position, rotation, std::move(callback));
}

void ReviveSystem::ShowReviveUI(std::function<void(bool)> callback) {
  // Drops an opening still waiting from an earlier call, which would otherwise show the panel for
  // the new offer too early.
  StopRoutines();
  // An empty callback becomes one that does nothing, because `IsOffering` and `MakeDecision` take
  // a null one to mean that no offer is open.
  decisionCallback = callback ? std::move(callback) : [](bool) {};
  if (!isAbleToRevive()) {
    MakeDecision(false);
    return;
  }
  if (Ref<QZLevelController> level = ObjectFindCache<QZLevelController>::Get()) level->IsStopCountdownMatchTime = true;
  Start(AwaitDecision());
}

// The wreck flies for a moment before the fight stands still under the offer.
Routine ReviveSystem::AwaitDecision() {
  co_await RealSeconds(1.5f);
  // Time is frozen only when a panel can open; without one the fight runs on while the offer
  // waits.
  if (!decisionCallback || !m_ReviveUI) co_return;
  Time::SetScale(0.f);
  m_ReviveUI->Show([self = Ref<ReviveSystem>(this)](bool isRevive) {
    if (self) self->MakeDecision(isRevive);
  });
}

void ReviveSystem::ResumeMatchClock() {
  if (Ref<QZLevelController> level = ObjectFindCache<QZLevelController>::Get()) level->IsStopCountdownMatchTime = false;
}

void ReviveSystem::MakeDecision(bool isRevive) {
  if (!decisionCallback) return;
  // An answer given during the opening delay also cancels the opening, so time is not frozen after
  // the decision.
  StopRoutines();
  // The callback is cleared before it is called, so a second answer, even one made from inside it,
  // stops at the check above.
  std::exchange(decisionCallback, nullptr)(isRevive);
  if (m_ReviveUI) m_ReviveUI->Close();
  // The dying robot waits for this, and announces its death on a no.
  onReviveDecisionMade.Raise(isRevive);
  if (!isRevive) {
    Time::SetScale(1.f);
    ResumeMatchClock();
    return;
  }
  if (m_ReviveDataSO) m_ReviveDataSO->SubtractReviveTimes(1);
  // The wreck is undone, and with it the kill that it gave the robot that made it.
  if (const Ref<QZRobot> player = PlayerRobot()) {
    if (const Ref<QZRobot> killer = player->LastRobotCauseDamageToMe(); killer && killer->GetPlayerKDA()) {
      killer->GetPlayerKDA()->TakeBackKill();
    }
  }
  // Time still stands here if the panel had opened, and the match clock is held; both start again
  // in `resume`, along with the car.
  ReviveLocalPlayer([this] {
    // Ready, set, fight again before the player drives off; the level has started already.
    const auto resume = [this] {
      Time::SetScale(1.f);
      ResumeMatchClock();
      if (Ref<CarPhysics> car = CarOf(PlayerRobot())) car->SetEnabled(true);
    };
    if (const Ref<ReadyMatchCountdown> countdown = ObjectFindCache<ReadyMatchCountdown>::Get()) {
      countdown->StartCountdownLevel(true, false, resume);
    } else {
      resume();
    }
  });
}

void ReviveSystem::ReviveBot(Ref<QZRobot> robot, std::function<void()> callback) {
  // No revive is spent, though the health share still comes from the data asset.
  if (robot) Revive(robot, robot->object()->Position(), robot->object()->Rotation(), std::move(callback));
}

}  // namespace qz
