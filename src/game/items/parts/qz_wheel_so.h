#pragma once

#include "game/items/parts/qz_part_so.h"

namespace qz {

class TireConfigSO;

/// A part that adds speed to its chassis.
class QZWheelSO : public QZPartSO {
 public:
  float speed = 0;
  Ref<TireConfigSO> tireConfigSO;

 private:
  ENGINE_TYPE(QZWheelSO, QZPartSO);
};

}  // namespace qz
