#pragma once

#include "game/foundation/prelude.h"
#include "game/robot/body/damage_interfaces.h"

namespace engine {
class RigidBody;
}

namespace qz {

class IPartStats;
class QZChassis;
class QZPartSO;

/// A piece of a robot: it deals damage with its part's attack and takes it through its resistance.
class QZPart : public Component, public IAttackable, public IDamagable {
 public:
  struct PartDamagedEventData {
    Ref<QZPart> receiver;
    Ref<Object> attacker;  ///< An `IAttackable`.
    float damageTaken = 0.f;
    float forceTaken = 0.f;
  };

  virtual float DamageMultiplier() const { return damageMultiplier; }
  virtual void SetDamageMultiplier(float value) { damageMultiplier = value; }
  virtual float Resistance() const { return resistance; }
  virtual void SetResistance(float value) { resistance = value; }
  virtual Ref<QZPartSO> PartSO() const { return partSO; }
  virtual void SetPartSO(Ref<QZPartSO> value) { partSO = value; }
  virtual Ref<IPartStats> ManualRobotStats() const { return manualRobotStats; }
  virtual void SetManualRobotStats(Ref<IPartStats> stats) { manualRobotStats = stats; }
  virtual Ref<RigidBody> RobotBaseBody() const { return nullptr; }
  virtual Ref<QZChassis> RobotChassis() const { return nullptr; }

  float GetDamage() override;
  /// `attacker` is an `Object` too.
  void ReceiveDamage(IAttackable& attacker, float forceTaken) override;

  /// Whether both lie on the same side. Layers of no side count as one side.
  static bool IsSameTeamLayer(const SceneObject& a, const SceneObject& b);
  static std::string_view GetTeamPrefix(std::string_view layerName);

  Event<PartDamagedEventData> OnPartReceiveDamage;
  Event<PartDamagedEventData> OnPartCauseDamage;

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(QZPart, Component);

  float damageMultiplier = 1.f;
  float resistance = 0.f;
  Ref<QZPartSO> partSO;
  Ref<IPartStats> manualRobotStats;
  Ref<IGunVolley> commonGun;
};

}  // namespace qz
