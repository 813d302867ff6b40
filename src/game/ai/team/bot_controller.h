#pragma once

#include <array>

#include "game/foundation/prelude.h"
#include "game/robot/health/competitor.h"
#include "game/stage/navigation/navigation_point.h"

namespace engine {
class NavAgent;
}

namespace qz {

class AimController;
class QZ_AIProfile;
class QZRobot;

/// Drives a robot of a team match: it patrols, seeks the nearest enemy, fights within its guns' reach, flees to safe
/// cover or detours to a power-up when it is losing. It moves its robot with a navigation agent, not the car.
class BotController : public Component {
 public:
  ENGINE_NESTED_ENUM(BotState, Idle = 0, Patrol = 1, Seek = 2, Attack = 3, Flee = 4, Collect = 5);

  /// Every registered controller, and those of each team. Shared by the whole run.
  static std::vector<Ref<BotController>>& AllBotControllers();
  static std::vector<Ref<BotController>>& AllBotControllersTeam1();
  static std::vector<Ref<BotController>>& AllBotControllersTeam2();

  static constexpr int kTeam1Layer = 31;
  static constexpr float kDefaultAttackRange = 10.f;
  static constexpr float kRangeRefreshInterval = 10.f;
  static constexpr float kAgentSpeedPerChassisSpeed = 16.f / 3.f;

  /// 1 on layer 31, else 2.
  int TeamId() const;
  bool IsSameTeam(const BotController& other) const { return TeamId() == other.TeamId(); }
  /// Where the robot's body is.
  Vec3 GetTargetPoint() const;
  float DistanceToNearestTarget() const;
  float CurrentHealth() const;
  float MaxHealth() const;
  bool IsDead() const { return CurrentHealth() <= 0.f; }
  float AttackRange() const { return attackRange; }
  float FleeChance() const;
  float PowerupPickupChanceWhenSpotted() const;
  float PowerupPickupChanceAtLowHealth() const;
  Ref<QZ_AIProfile> BotConfigSO() const { return botConfigSO; }
  void SetBotConfigSO(Ref<QZ_AIProfile> profile) { botConfigSO = profile; }
  Ref<QZRobot> Robot() const { return robot; }
  Ref<engine::NavAgent> Agent();
  Ref<qz::AimController> AimController();
  Ref<BotController> NearestTarget() const { return nearestTarget; }
  void SetNearestTarget(Ref<BotController> target) { nearestTarget = target; }
  INavigationPoint* NearestPowerup() const { return nearestPowerupOwner ? nearestPowerup : nullptr; }
  /// None once the power-up's object is gone.
  INavigationPoint* PickupPowerup() const { return pickupPowerupOwner ? pickupPowerup : nullptr; }
  void SetPickupPowerup(INavigationPoint* powerup);
  int CurrentPatrolIndex() const { return currentPatrolIndex; }
  /// How often a state has been entered in this controller's life.
  int StateCount(BotState state) const;

  BotState CurrentState() const { return currentState; }
  /// Counts an entry also when the state does not change.
  void SetCurrentState(BotState state);
  void StartStateMachine();
  void StopStateMachine();
  bool IsRunning() const { return stateMachineCoroutine.IsRunning(); }
  /// Losing: below its share of full health and below the target's health.
  bool IsLowHealth() const;
  void UpdateRandomAttackRange();
  /// Whether the car is in no state to be driven: stunned, gripped, thrown or on its back.
  bool IsMovementBlocked() const;
  void Die();
  int GetDamage() const { return 10; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(BotController, Component);

  bool IsLocalRobot() const;
  /// The player's match is a duel.
  static bool IsDuel();
  bool IsTargetAlive() const;
  float SpeedOfAgent();
  void ScanPowerups();
  void ScanTargets();
  void SuspendAgentWhileBlocked();
  void OnHealthChanged(const Competitor::HealthChangedEventData& data);
  void OnLevelStart();
  void OnLevelEnded();
  void StopAgent();
  void ResumeAgent();
  bool HasArrived();
  /// While a blow, a pad or a fall holds its body clear of the mesh, the agent takes no destination: the states wait
  /// for it to land rather than ask for one.
  bool IsThrownClear();
  /// Sends the agent to `point`; nothing while it is switched off or thrown clear.
  void Steer(Vec3 point);
  bool TryPickLowHealthEscape();
  /// The navigation point that a component of a power-up is, or null.
  INavigationPoint* AsNavigationPoint(Component& component);
  BotState StateAfterArrival() const;
  void Register();
  void Unregister();

  Routine StateMachine();
  Routine IdleState();
  Routine PatrolState();
  Routine SeekState();
  Routine AttackState();
  Routine FleeState();
  Routine CollectState();

  Ref<QZ_AIProfile> botConfigSO;
  Ref<QZRobot> robot;
  BotState currentState = BotState::Idle;
  float attackRange = kDefaultAttackRange;
  int currentPatrolIndex = -1;
  Ref<engine::NavAgent> agent;
  Ref<qz::AimController> aimController;
  RoutineHandle stateMachineCoroutine;
  RoutineHandle rangeRefresh;
  Ref<BotController> nearestTarget;
  INavigationPoint* nearestPowerup = nullptr;
  INavigationPoint* pickupPowerup = nullptr;
  Ref<Component> nearestPowerupOwner, pickupPowerupOwner;  ///< The components that the two points are.
  /// The components of power-ups met so far, by id, and the point each is, or null: a scan meets the same few every
  /// frame, and the cast that asks costs more than the rest of it. An id is never given twice, and one is looked up
  /// only while its component is there to be asked.
  struct KnownPart {
    int id;
    INavigationPoint* point;
  };
  std::vector<KnownPart> knownPowerupParts;
  /// What a power-up scan finds near the bot, kept for the next: the scan runs every frame. Empty between scans.
  std::vector<Ref<Collider>> powerupsNear;
  /// How often each state has been entered, by its number: counted when a bot is hit, in the middle of a physics
  /// step, so it holds a place for every state from the start.
  std::array<int, static_cast<size_t>(BotState::Collect) + 1> stateCounts{};
  bool isAgentSuspended = false;  ///< By a blocked car, not by a state.
  bool isSubscribed = false;
};

/// Travel costs along the navigation mesh.
struct BotControllerExtensions {
  /// The path length from the bot's agent to `destination`: the largest float when no path is found, the most
  /// negative one when the bot is already there.
  static float CalculateTravelCost(BotController& bot, Vec3 destination);
};

}  // namespace qz
