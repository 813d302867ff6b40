#pragma once

#include <utility>

namespace qz {

/// A weapon that a booster can make fire faster.
class IBoostFireRate {
 public:
  virtual ~IBoostFireRate() = default;
  /// Starts one more boost; `percent` is a fraction: 0.3 is 30 % faster.
  virtual void BoostSpeedUpFire(float percent) = 0;
  /// Ends one boost of that percent.
  virtual void BoostSpeedUpStop(float percent) = 0;
  virtual bool IsSpeedUp() const = 0;
  /// How many boosts are running.
  virtual int GetStackSpeedUp() const = 0;
  /// The sum of the running boosts' percents.
  virtual float GetPercentSpeedUp() const = 0;
};

/// The bookkeeping that every boostable weapon shares: while boosts p1..pn run, `Scale()` is 1 + p1 + ... + pn, and
/// the last stop restores exactly 1.
struct FireRateBoost {
  /// Answers whether this was the first of a run of boosts.
  bool Start(float percent) {
    percentSum += percent;
    stack += 1;
    scale += percent;
    return std::exchange(active, true) == false;
  }
  /// Answers whether this was the last; a stop without a start resets too.
  bool Stop(float percent) {
    stack -= 1;
    if (stack <= 0) {
      // Never below 0, or a later boost would start from a debt.
      *this = {};
      return true;
    }
    percentSum -= percent;
    scale -= percent;
    return false;
  }

  bool active = false;
  int stack = 0;
  float percentSum = 0.f;
  float scale = 1.f;
};

}  // namespace qz
