#pragma once

#include "game/framework/state_machine/state_machine.h"

namespace engine {
class NavAgent;
}

namespace qz {

class PolyPath;

/// The corners of the way over the navigation mesh, with `agent` put at `from` to find it: empty when there is no way,
/// and none when the agent is not on a mesh at all.
std::optional<std::vector<Vec3>> FindCorners(Ref<NavAgent> agent, Vec3 from, Vec3 to);

/// The first of equally near points. There must be one.
size_t IndexOfNearest(const std::vector<Vec3>& points, Vec3 position);

/// Whatever a steering behaviour moves.
class IMovingActor {
 public:
  virtual ~IMovingActor() = default;
  /// At most 1 long.
  virtual void SetMoveDirection(Vec3 direction) = 0;
  virtual Vec3 GetPosition() const = 0;
};

/// A behaviour that steers an actor over the navigation mesh, or straight where there is none.
class SteeringBehaviour : public StateMachine::Behaviour {
 public:
  /// Must come before it is enabled.
  void Init(Ref<IMovingActor> moved) { actor = moved; }
  void Disable() override;
  /// Whether the last step asked for more than a shuffle.
  bool CanRun() const { return canRun; }

  Ref<NavAgent> navMeshAgent;

 protected:
  /// Slows down over the last unit. Answers the way, as `FindCorners` does.
  std::optional<std::vector<Vec3>> SteerTowards(Vec3 goal);

  Ref<IMovingActor> actor;

 private:
  ENGINE_TYPE(SteeringBehaviour, StateMachine::Behaviour);

  bool canRun = true;
};

/// Steers along a `PolyPath`, from its nearest point on.
class FollowPath : public SteeringBehaviour {
 public:
  using IMovingActor = qz::IMovingActor;

  void Enable() override;
  void Update() override;
  bool ReachCurrentTarget() const;
  Vec3 TargetPosition() const { return targetPosition; }
  bool FoundPath() const { return foundPath; }

  Ref<PolyPath> movingPath;

 private:
  ENGINE_TYPE(FollowPath, SteeringBehaviour);
  void UpdateTargetPosition();

  float targetReachThreshold = 0.4f;
  bool loop = false;
  Vec3 targetPosition;
  bool foundPath = true;
};

/// Steers to the ground under an object.
class GoToTargetPosition : public SteeringBehaviour {
 public:
  void Update() override;
  Vec3 TargetPosition() const;
  bool ReachTargetPosition() const { return reached; }
  bool PathFound() const { return pathFound; }
  bool IsClearPathFound() const;
  /// As near to the target as the actor can get.
  Vec3 GetNavMeshEndPoint() const;

 private:
  ENGINE_TYPE(GoToTargetPosition, SteeringBehaviour);
  bool EndsAtTarget(const std::vector<Vec3>& corners) const;

  Ref<SceneObject> targetPosition;
  float reachThreshold = 0.4f;
  bool reached = false;
  bool pathFound = false;
};

}  // namespace qz
