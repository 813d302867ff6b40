#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/math/curve.h"
#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"

namespace engine {
class Material;
class Renderer;
class RigidBody;
}  // namespace engine

namespace qz {

class ActiveSkillSO;
class QZRobot;

/// A called drone: it flies in from above, hovers over its robot, or over the enemy it is sent against, tilting and
/// swaying like a real multicopter, and works its gun on that enemy while it is in range. Its caster keeps it in a
/// pool between calls.
class DroneBehavior : public Component, public IAttackable {
 public:
  using DisappearCallback = std::function<void(Ref<DroneBehavior>)>;

  /// Readies a new or pooled drone; `material` dresses it for its side.
  virtual void Init(Ref<QZRobot> owner, Ref<Material> material, float hpPercentDamage, float damagePerHitRatio,
                    float speed, float attackRange, float flyHeight);
  /// Flies from `startOffset` to `endOffset`, both from its owner, following the owner as it goes.
  virtual void Appear(Vec3 startOffset, Vec3 endOffset);
  /// Flies away the same way; `callback` gets the drone at the end.
  virtual void Disappear(Vec3 startOffset, Vec3 endOffset, DisappearCallback callback);
  /// The ground identities of the robots already told of a hit, shared by a caster's drones.
  virtual void InitTargetID(std::shared_ptr<std::set<int>> targetIDs, Ref<ActiveSkillSO> skill);
  /// A share of the owner's maximum health, read at the moment of each hit.
  float GetDamage() override;

  void AttackRobot(Ref<QZRobot> robot) { _target = robot; }
  void FollowOwner() { _target = nullptr; }
  Ref<QZRobot> target() const { return _target; }
  void SetTarget(Ref<QZRobot> robot) { _target = robot; }
  Ref<QZRobot> owner() const { return _owner; }
  bool IsGunActivated() const { return _isGunActivated; }
  bool IsDoingAppearEffect() const { return _isDoingAppearEffect; }
  /// Switches the gun when the wanted state differs.
  void ActiveGun(bool active);

 protected:
  void OnPhysicsStep() override;
  void OnDestroy() override;
  virtual void UpdateGunAim() = 0;
  virtual void OnActiveGun() = 0;
  virtual void OnDeactiveGun() = 0;
  /// The followed robot's chassis, or its owner's when none is followed; none when both are gone.
  Ref<SceneObject> ChassisOf(const Ref<QZRobot>& robot) const;
  /// The attacked robot while it still has a body.
  Ref<SceneObject> TargetChassis() const;
  /// Tells the analytics, once for each ground and caster, that the local player's robot took a hit from this skill.
  void ReportHit(Ref<IDamagable> damagable);

  Ref<RigidBody> _rigidbody;
  Ref<SceneObject> _modelRoot;
  float _tiltSpeed = 90.f;  ///< Degrees a second.
  float _tiltMax = 20.f;    ///< Degrees at full speed.
  float _slowDownRange = 3.f;
  float _targetKeepDistance = 2.f;
  float _appearTime = 1.f;  ///< Seconds of the flight in and of the flight away.
  Curve _appearAnimCurve;
  Curve _speedMaxCurve;  ///< Speed share by distance over `_slowDownRange`.
  std::vector<Ref<Renderer>> _renderers;

  Ref<QZRobot> _target;
  Ref<QZRobot> _owner;
  float _hpPercentDamage = 0.f;  ///< Times the owner's maximum health, without a division by 100.
  float _damagePerHitRatio = 0.f;
  float _flyHeight = 0.f;
  float _attackRange = 0.f;
  float _speedMax = 0.f;
  bool _isDoingAppearEffect = false;
  bool _isGunActivated = false;
  float _randomOffset = 0.f;
  std::shared_ptr<std::set<int>> m_TargetIDs;
  Ref<ActiveSkillSO> m_ActiveSkillSO;

 private:
  ENGINE_TYPE(DroneBehavior, Component);
  void UpdateMovement();
  Routine Flight(Vec3 start, Vec3 end, bool leaving, DisappearCallback callback);
  RoutineHandle flight;
};

}  // namespace qz
