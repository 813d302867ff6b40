#pragma once

#include "engine/navigation/navigation.h"
#include "game/ai/radar_detector.h"
#include "game/framework/state_machine/state_machine.h"
#include "game/stage/navigation/navigation_point.h"

namespace qz {

class ActiveSkillCaster;
class AIBotState;
class CarPhysics;
class QZ_AIProfile;
class QZChassis;
class QZRobot;

/// Drives a computer robot through its car in a duel: a machine of authored states (looking for a target, chasing,
/// attacking, escaping, reversing, righting) that heads for navigation targets, and a skill cast after a reaction
/// delay. It starts with the level and stops when its robot dies; a robot brought back after a death drives on from
/// the first state. Every robot carries one, the player's too, because radars bind to it; where it does not drive it
/// is switched off.
class AIBotController : public Component {
 public:
  static constexpr float VectorBehindAngles = 150.f;  ///< Degrees; the cone behind the car in the attack's escape test.
  static constexpr float SafePointCheckAngles = 45.f;  ///< Degrees between the probes of the safe-point ranking.
  static constexpr int MaxInterpolation = 10;          ///< Ground samples along a drive line.
  static constexpr float RaycastMaxDistance = 20.f;    ///< Length of every downward ground probe.
  /// Seconds after a cast during which the robot still counts as using its skill.
  static constexpr float kSkillUseSeconds = 3.f;

  /// The point reached, as whoever noticed it tells.
  Event<Ref<INavigationPoint>> onTargetReached;
  /// The new target, which may be none.
  Event<Ref<INavigationPoint>> onTargetChanged;

  Ref<QZRobot> Robot() const { return qzRobot; }
  Ref<QZChassis> Chassis() const;
  Ref<qz::CarPhysics> CarPhysics() const;
  Ref<qz::ActiveSkillCaster> ActiveSkillCaster() const;
  const qz::RadarDetector& RadarDetector() const { return radarDetector; }
  qz::RadarDetector& RadarDetector() { return radarDetector; }
  Ref<QZ_AIProfile> AIProfile() const { return aiProfile; }
  void SetAIProfile(Ref<QZ_AIProfile> profile) { aiProfile = profile; }
  /// None while no state of this machine is current.
  Ref<AIBotState> CurrentState() const;
  const std::vector<std::shared_ptr<AIBotState>>& States() const { return states; }

  bool IsRunning() const { return isRunning; }
  bool IsEnableLog() const { return isEnableLog; }
  uint64_t FrameCount() const { return frameCount; }
  LayerMask AllRobotLayers() const { return allRobotLayers; }
  LayerMask AllLayersIgnoreMyself() const { return allLayersIgnoreMyself; }
  LayerMask AllRobotLayersIgnoreMyself() const { return allRobotLayersIgnoreMyself; }

  Ref<INavigationPoint> Target() const { return target; }
  /// A different target restarts the time without a path and is announced; the same one changes nothing.
  void SetTarget(Ref<INavigationPoint> newTarget);
  void NotifyEventTargetReached(Ref<INavigationPoint> point) { onTargetReached.Raise(point); }

  /// Enters the first state; nothing without states.
  virtual void StartStateMachine();
  /// Leaves the current state and ends every routine of the driver: a pending cast, states' routines.
  virtual void StopStateMachine();

  Ref<AIBotState> FindStateById(std::string_view id) const;
  template <class T>
  Ref<T> FindStateById(std::string_view id) const {
    return Ref<AIBotState>(FindStateById(id)).template As<T>();
  }

  /// Casting its skill now or within the last three seconds.
  bool IsUsingSkill() const;
  void Log(std::string_view message, std::string_view tag) const;

  float TotalTimeNotFindPathToTarget = 0.f;  ///< Seconds chasing without a path.
  bool IsLockCastSkill = false;              ///< A cast is pending.
  float LastTimeCastSkill = 0.f;             ///< Game time.

  // Spatial questions about this bot's robot.
  /// The own robot's point: where its chassis is.
  Vec3 OwnPoint() const;
  /// Raised from the ground to the middle of the car's height, where probes start.
  Vec3 Lift(Vec3 point) const;
  /// The layer bit of the target when it is a robot; none otherwise.
  LayerMask TargetRobotLayer() const;
  /// One car length behind the car; made on first use.
  Ref<SceneObject> GapRaycastPoint();
  /// Half a car length behind the car; made on first use.
  Ref<SceneObject> ObstacleRaycastPoint();
  /// No ground within 20 below the point one car length behind.
  bool IsAnyGapDetected();
  /// Something other than the ground or a pickup half a car length behind.
  bool IsAnyObstacleDetected();
  /// A complete path on the navigation mesh to the point.
  bool IsAbleToReach(INavigationPoint& point);
  /// The car can drive straight there: nothing in the corridor, ground all the way.
  bool IsReachablePhysics(Vec3 from, Vec3 to);
  /// No mesh edge and no other robot lies on the straight drive.
  bool IsReachableNavMesh(Vec3 from, Vec3 to, bool ignoreRobotTarget);
  bool IsOverlapAnyThing(Vec3 from, Vec3 to, LayerMask layers);
  /// Too few of the backward escape directions open; `reachablePoints` are those found around the car.
  bool IsInDangerousZone(std::vector<Vec3>& reachablePoints, float behindAngles);
  /// The most open of the points that the car can drive to; the zero vector when none. Of equally open ones, the
  /// nearest to `preferred`, when given, or else the first.
  bool TryFindTheSafePoint(const std::vector<Vec3>& reachablePoints, Vec3& safePoint,
                           std::optional<Vec3> preferred = std::nullopt);

  float gapRaycastPointScale = 1.f;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroy() override;

  Ref<QZRobot> qzRobot;
  qz::RadarDetector radarDetector;
  std::vector<std::shared_ptr<AIBotState>> states;
  bool isRunning = false;

 private:
  ENGINE_TYPE(AIBotController, Component);

  void OnHealthChanged();
  void OnModelSpawned(const class EventParams& params);
  Routine StopAtEndOfFrame();
  Routine CastSkill();
  /// The corridor of a straight drive, as a box: centre, half extents, rotation.
  void Corridor(Vec3 from, Vec3 to, Vec3& center, Vec3& halfExtents, Quat& rotation) const;
  Ref<SceneObject> ProbePoint(Ref<SceneObject>& point, const char* name, float behind);

  bool isEnableLog = true;
  std::vector<std::string> enableLogWithTags{"AIBotController", "AIBotState", "AIBotStateTransition"};
  uint64_t frameCount = 0;
  LayerMask allRobotLayers;
  LayerMask allLayersIgnoreMyself;
  LayerMask allRobotLayersIgnoreMyself;
  Ref<INavigationPoint> target;
  Ref<QZ_AIProfile> aiProfile;
  Ref<QZ_AIProfile> fallbackProfile;  ///< For a robot whose contestant brings no profile of its own.
  StateMachine::Controller stateMachineController;
  Ref<SceneObject> gapRaycastPoint, obstacleRaycastPoint;
  NavPath navMeshPath;
  RoutineHandle castSkillCoroutine;
  bool isInitialized = false;
  bool isStoppedByDeath = false;
  bool isLevelStarted = false;
};

}  // namespace qz
