#pragma once

#include <utility>
#include <vector>

#include "game/weapons/part_behaviour.h"

namespace qz {

/// A moving block or bar that hurts what it strikes along its -X side: only contacts that fast count, and each robot
/// at most twice a second.
class ImpactCollideObstalcePart : public PartBehaviour {
 public:
  bool IsAbleToDealDamage(const Contact& contact, QueryResult& result) override;

 private:
  ENGINE_TYPE(ImpactCollideObstalcePart, PartBehaviour);

  float minForcePower = 10.f;  ///< Least closing speed along the striking side.
  /// Kept by the live robot; gone ones are dropped.
  std::vector<std::pair<Ref<QZRobot>, float>> robotLastTimeCauseDamageDict;
};

}  // namespace qz
