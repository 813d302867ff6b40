#pragma once

#include "game/items/parts/stats/part_stats.h"

namespace qz {

class QZPartSO;

/// The stats of one part of a computer opponent's robot, with a copy of the part that carries an in-memory level and
/// skin, so that nothing of the player's own part changes.
class ManualPartStats : public Object, public IPartStats {
 public:
  /// Wheels pass the chassis's stats as `sourceCopy`, whose skin place they wear; others draw a skin of their own.
  ManualPartStats(float hp, float atk, float resistance, Ref<QZPartSO> partSO, int upgradeLevel,
                  const ManualPartStats* sourceCopy = nullptr);
  ~ManualPartStats() override { Dispose(); }

  QZStat<float> GetHealth() const override { return {QZStatID::Health, hp}; }
  QZStat<float> GetAttack() const override { return {QZStatID::Attack, atk}; }
  QZStat<float> GetPower() const override { return {QZStatID::Power, 0}; }
  QZStat<float> GetResistance() const override { return {QZStatID::Resistance, resistance}; }
  QZStat<float> GetTurning() const override { return {QZStatID::Turning, turning}; }
  /// Destroys the copy.
  void Dispose();

  float hp = 0;
  float atk = 0;
  float turning = 0;
  float resistance = 0;
  Ref<QZPartSO> partSO;  ///< The copy.
  int skinIndex = 0;     ///< Of the copy's skin in the source part's list.

 protected:
  ManualPartStats() = default;
  void Setup(float hp, float atk, float resistance, Ref<QZPartSO> source, int upgradeLevel,
             const ManualPartStats* sourceCopy);
  virtual Ref<QZPartSO> ClonePartSO(Ref<QZPartSO> part);

 private:
  ENGINE_TYPE(ManualPartStats, Object);
};

/// The stats of the chassis, which carry the whole robot's health and attack.
class ManualChassisStats : public ManualPartStats {
 public:
  ManualChassisStats(float hp, float atk, float resistance, Ref<QZPartSO> partSO, int upgradeLevel);

 protected:
  Ref<QZPartSO> ClonePartSO(Ref<QZPartSO> part) override;

 private:
  ENGINE_TYPE(ManualChassisStats, ManualPartStats);
};

}  // namespace qz
