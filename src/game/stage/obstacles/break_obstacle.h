#pragma once

namespace qz {

/// A stage object that weapons can break.
class IBreakObstacle {
 public:
  virtual ~IBreakObstacle() = default;
  virtual bool IsBroken() = 0;
};

}  // namespace qz
