#pragma once

#include "game/items/parts/qz_part_so.h"

namespace qz {

/// The data of a hazard built as a part: its attack, and the kind of spot it may stand on.
class QZObstaclePartSO : public QZPartSO {
 public:
  int ObstacleType() const { return obstacleType; }

 private:
  ENGINE_TYPE(QZObstaclePartSO, QZPartSO);

  int obstacleType = 0;
};

}  // namespace qz
