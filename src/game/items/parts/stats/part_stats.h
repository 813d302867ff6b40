#pragma once

#include "game/foundation/prelude.h"
#include "game/items/part_types.h"

namespace qz {

/// A value with the name of what it measures.
template <class TId, class TValue>
struct Stat {
  static constexpr std::string_view label = "Example & No Implementation";

  TId id;
  TValue value;
};

template <class T>
using QZStat = Stat<QZStatID, T>;

/// The stats of a part or of a whole robot. Implementers also derive from `Object`.
class IPartStats {
 public:
  virtual ~IPartStats() = default;
  virtual QZStat<float> GetHealth() const = 0;
  virtual QZStat<float> GetAttack() const = 0;
  /// A chassis's budget, or what any other part takes of it.
  virtual QZStat<float> GetPower() const = 0;
  /// The share of incoming damage that is ignored.
  virtual QZStat<float> GetResistance() const = 0;
  virtual QZStat<float> GetTurning() const = 0;
  /// One number for the strength of this health and attack together.
  virtual QZStat<float> GetStatsScore() const;
};

/// The chassis under `Body`, then each filled slot.
using PartStatsBySlot = OrderedMap<QZPartSlot, Ref<IPartStats>>;

/// The sums of several parts' stats. Its score is that of the sums, not the sum of the scores.
class CompoundRobotStats : public Object, public IPartStats {
 public:
  explicit CompoundRobotStats(const PartStatsBySlot& parts);

  QZStat<float> GetHealth() const override { return Sum(QZStatID::Health, &IPartStats::GetHealth); }
  QZStat<float> GetAttack() const override { return Sum(QZStatID::Attack, &IPartStats::GetAttack); }
  QZStat<float> GetPower() const override { return Sum(QZStatID::Power, &IPartStats::GetPower); }
  QZStat<float> GetResistance() const override { return Sum(QZStatID::Resistance, &IPartStats::GetResistance); }
  QZStat<float> GetTurning() const override { return Sum(QZStatID::Turning, &IPartStats::GetTurning); }

  std::vector<Ref<IPartStats>> partStatArr;

 private:
  QZStat<float> Sum(QZStatID id, QZStat<float> (IPartStats::*stat)() const) const;
};

}  // namespace qz
