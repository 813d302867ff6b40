#pragma once

#include "game/framework/state_machine/component_state_machine.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace qz {

class ForceBasedCharacterController;
class PolyPath;

namespace StateMachineBehaviour {

/// A behaviour that moves a character and tells its animator how fast.
class WalkingBehaviour : public StateBehaviour {
 protected:
  Vec3 CharacterPosition() const;
  void Walk(Vec3 move);
  /// Round obstacles when the agent stands on the mesh, otherwise straight.
  void WalkTowards(Vec3 goal, float speed);

 private:
  ENGINE_TYPE(WalkingBehaviour, StateBehaviour);

  Ref<ForceBasedCharacterController> characterController;
  Ref<Animator> animator;
  Ref<NavAgent> navMeshAgent;
  std::string MovingBlendKey = "MovingBlendKey";
};

/// Stands still.
class Idle : public WalkingBehaviour {
  ENGINE_TYPE(Idle, WalkingBehaviour);
  void UpdateBehaviour() override { Walk(kZero); }
};

/// Runs after the enemy that was in sight when the state began.
class Chasing : public WalkingBehaviour {
  ENGINE_TYPE(Chasing, WalkingBehaviour);
  void OnBehaviourEnable() override;
  void UpdateBehaviour() override;

  Ref<TriggerEvent> visionTrigger;
  std::string enemyTag;
  float ChasingSpeed = 1.f;
  Ref<SceneObject> target;
};

/// Walks round a route.
class Patrol : public WalkingBehaviour {
  ENGINE_TYPE(Patrol, WalkingBehaviour);
  void OnCreate() override { TargetPosition = object()->Position(); }
  void UpdateBehaviour() override;
  bool HasReached(Vec3 point) const { return Distance(CharacterPosition(), point) <= reachCheckPointThreshold; }
  void PickNextPoint();

  Ref<PolyPath> patrolRoute;
  float reachCheckPointThreshold = 1.f;
  float PatrolSpeed = 0.2f;
  Vec3 TargetPosition;
  bool reachTarget = false;
};

}  // namespace StateMachineBehaviour

}  // namespace qz
