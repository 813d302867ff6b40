#pragma once

#include <optional>
#include <vector>

#include "game/foundation/variables/list_variable.h"
#include "game/stage/obstacles/qz_obstacle_part_so.h"

namespace qz {

class ModeVariable;

/// The obstacles a stage may receive, sorted by the integer kind of spot they suit.
class ObstacleListSO : public ListVariable<Ref<QZObstaclePartSO>> {
 public:
  /// One of the obstacles of `type`, drawn anew on every call; none when there are none.
  Ref<QZObstaclePartSO> GetRandomObstacle(int type);

 private:
  ENGINE_TYPE(ObstacleListSO, ListVariable<Ref<QZObstaclePartSO>>);
};

/// Which kind of obstacle goes to which numbered spot of a stage.
struct ObstaclePosition {
  int Type = 0;
  int PositionIndex = 0;

  ENGINE_RECORD(ObstaclePosition);
};

struct QZObstaclePattern {
  std::vector<ObstaclePosition> ObstaclePositions;

  ENGINE_RECORD(QZObstaclePattern);
};

/// The authored layouts of obstacles: one set for normal matches and one for every other mode.
class ObstaclePatternListSO : public Asset {
 public:
  /// One layout of the chosen mode's set; none when that set is empty. The other set is never used instead.
  std::optional<QZObstaclePattern> GetRandomPattern() const;

 private:
  ENGINE_TYPE(ObstaclePatternListSO, Asset);

  Ref<ModeVariable> currentChosenModeVariable;
  std::vector<QZObstaclePattern> ObstaclePatternsNormalMode;
  std::vector<QZObstaclePattern> ObstaclePatternsBattleMode;
};

}  // namespace qz
