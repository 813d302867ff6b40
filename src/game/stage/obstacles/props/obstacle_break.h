#pragma once

#include <vector>

#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"
#include "game/stage/obstacles/break_obstacle.h"

namespace engine {
class Collider;
class Renderer;
class RigidBody;
}  // namespace engine

namespace qz {

class EventParams;
class HealthBarObstacle;
class HiddenReward;

/// A prop that weapon hits wear down, or that the first touch of a robot breaks: it swaps its whole look for splinters,
/// may drop a hidden reward, and lets the splinters go one by one a while later. There is no repair.
class ObstacleBreak : public Component, public IBreakObstacle, public IDamagable {
 public:
  bool IsBroken() override { return _isBroken; }
  /// Each hit takes the attacker's damage; a prop with a negative maximum never loses health.
  void ReceiveDamage(IAttackable& attacker, float forceTaken) override;
  /// Breaks it once; `attacker` is null for a forced break, which drops a reward but pays no coins and reports nothing.
  void BreakObject(IAttackable* attacker);
  /// The forced break, for stage pieces that bring the prop down.
  void ForceBreak() { BreakObject(nullptr); }
  float Health() const { return _healPoint; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnContactEnter(const Contact& contact) override;

 private:
  ENGINE_TYPE(ObstacleBreak, Component);
  void HandlePartCollide(const EventParams& parameters);
  Routine LifeTimeSplinter();

  bool m_IsCollisionBreak = false;  ///< Breaks at the first touch of a robot part or weapon.
  float _healPoint = 0.f;
  float _maxHealPoint = 100.f;  ///< Below 0: immune to damage.
  float _lifeTime = 2.f;        ///< Seconds from the break until the splinters start to go.
  Ref<Collider> _mainCollider;
  Ref<RigidBody> _mainrig;
  Ref<Renderer> _mainMeshObject;
  Ref<SceneObject> _objectBreak;
  Ref<SceneObject> _healbarObstaclePrefab;
  Ref<HiddenReward> m_HiddenReward;
  std::vector<Ref<Renderer>> m_SplinterMeshRendererDefaults;
  std::vector<Ref<Renderer>> m_SplinterMeshRendererBreaks;

  bool _isBroken = false;
  Ref<HealthBarObstacle> _healthBarObstacle;
  bool m_IsHasBreak = false;
};

}  // namespace qz
