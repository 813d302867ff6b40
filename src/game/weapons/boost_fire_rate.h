#pragma once

namespace qz {

/// A weapon that a booster can make fire faster.
class IBoostFireRate {
 public:
  virtual ~IBoostFireRate() = default;
  virtual bool IsSpeedUp() const = 0;
  /// A fraction: 0.5 fires in half the time.
  virtual float GetPercentSpeedUp() const = 0;
};

}  // namespace qz
