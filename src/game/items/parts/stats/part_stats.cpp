/*
 * Adds up the stats of a robot's parts and turns health and attack into a single score.
 */
#include "game/items/parts/stats/part_stats.h"

#include "game/items/parts/stats/robot_stats_calculator.h"

namespace qz {

// Calls the virtual getters, so a compound scores its sums: two parts of 350 health and 10 attack
// score 1750 together, 525 each.
QZStat<float> IPartStats::GetStatsScore() const {
  return {QZStatID::StatsScore, RobotStatsCalculator::CalStatsScore(GetHealth().value, GetAttack().value)};
}

CompoundRobotStats::CompoundRobotStats(const PartStatsBySlot& parts) {
  for (const auto& [slot, part] : parts) partStatArr.push_back(part);
}

QZStat<float> CompoundRobotStats::Sum(QZStatID id, QZStat<float> (IPartStats::*stat)() const) const {
  float sum = 0;
  for (const Ref<IPartStats>& part : partStatArr) {
    if (part) sum += (*part.*stat)().value;
  }
  return {id, sum};
}

}  // namespace qz
