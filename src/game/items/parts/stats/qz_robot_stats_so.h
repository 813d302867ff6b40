#pragma once

#include "game/foundation/variables/variable_references.h"
#include "game/items/item_variables.h"
#include "game/items/parts/stats/part_stats.h"

namespace qz {

/// A contestant's loadout and the stats of the whole robot; its value is the stats score. An asset with "Player" in its
/// name follows the garage's changes.
class QZRobotStatsSO : public FloatVariableReference {
 public:
  float value() const override { return stats()->GetStatsScore().value; }
  void SetValue(float) override {}

  /// Like `statsOfRobot`, worked out on first use and kept until the next refresh.
  virtual std::shared_ptr<IPartStats> stats() const;
  void SetStats(std::shared_ptr<IPartStats> combined) { m_CombinationRobotStats = std::move(combined); }
  const PartStatsBySlot& statsOfRobot() const;
  /// Gives the slots stats that are no assets, and keeps those alive.
  void SetStatsOfRobot(OrderedMap<QZPartSlot, std::shared_ptr<IPartStats>> parts);

  PartStatsBySlot GetRobotPartStats() const;
  void ForceUpdateStats();

  Ref<ItemSOVariable> chassisInUse;
  Ref<ItemSOVariable> skillInUse;
  /// Built for one contestant of one match: whoever holds that contestant destroys it, and it takes its variables.
  bool isMadeForOneMatch = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ENGINE_TYPE(QZRobotStatsSO, FloatVariableReference);

  mutable std::shared_ptr<IPartStats> m_CombinationRobotStats;
  mutable std::optional<PartStatsBySlot> m_StatsOfRobot;
  OrderedMap<QZPartSlot, std::shared_ptr<IPartStats>> givenStats;
};

/// The stats of a robot that is only looked at, such as the build screen's: its parts change without the garage's
/// events, so the whole is worked out again on every read.
class QZRobotStatsSO_Preview : public QZRobotStatsSO {
 public:
  std::shared_ptr<IPartStats> stats() const override;

 private:
  ENGINE_TYPE(QZRobotStatsSO_Preview, QZRobotStatsSO);
};

}  // namespace qz
