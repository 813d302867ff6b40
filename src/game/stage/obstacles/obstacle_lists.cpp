/*
 * Draws random obstacles by type and random layouts by game mode from authored lists. Both draws
 * can come back empty-handed, which callers must expect.
 */
#include "game/stage/obstacles/obstacle_lists.h"

#include "engine/core/math/random.h"
#include "game/home/mode_variable.h"
#include "game/match/mode.h"

namespace qz {

ENGINE_DESCRIBE(ObstacleListSO) {}
ENGINE_DESCRIBE(ObstaclePosition) {
  FIELD(Type);
  FIELD(PositionIndex);
}
ENGINE_DESCRIBE(QZObstaclePattern) { FIELD(ObstaclePositions); }
ENGINE_DESCRIBE(ObstaclePatternListSO) {
  FIELD(currentChosenModeVariable);
  FIELD(ObstaclePatternsNormalMode);
  FIELD(ObstaclePatternsBattleMode);
}

Ref<QZObstaclePartSO> ObstacleListSO::GetRandomObstacle(int type) {
  std::vector<Ref<QZObstaclePartSO>> matching;
  for (const Ref<QZObstaclePartSO>& each : value()) {
    // Empty slots are skipped before their type is read. An obstacle listed twice takes two places
    // in the draw.
    if (each && each->ObstacleType() == type) matching.push_back(each);
  }
  if (matching.empty()) return nullptr;
  return matching[Random().Range(0, static_cast<int>(matching.size()))];
}

std::optional<QZObstaclePattern> ObstaclePatternListSO::GetRandomPattern() const {
  // Without a mode variable the normal patterns are used; any mode other than Normal takes the
  // battle ones.
  const bool normal = !currentChosenModeVariable || currentChosenModeVariable->value() == Mode::Normal;
  const std::vector<QZObstaclePattern>& patterns = normal ? ObstaclePatternsNormalMode : ObstaclePatternsBattleMode;
  if (patterns.empty()) return std::nullopt;
  return patterns[Random().Range(0, static_cast<int>(patterns.size()))];
}

}  // namespace qz
