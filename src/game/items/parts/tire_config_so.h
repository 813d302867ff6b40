#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// A wheel's tyre and suspension. Driving is kinematic and reads none of it.
class TireConfigSO : public Asset {
 public:
  float SuspensionRestDist = 0.6f;
  float TireMass = 1.f;
  float TireHeight = 0.5f;

 private:
  ENGINE_TYPE(TireConfigSO, Asset);
};

}  // namespace qz
