/*
 * Makes and removes levels copied from a template, and turns a level number into an entry of the
 * list. The asynchronous calls do their work at once and hand back an object that already reports
 * itself finished, so callers can wait on it as on a slow load.
 */
#include "game/framework/game_loop/level_asset.h"

#include "game/foundation/variables/basic_variables.h"

namespace qz {

namespace {

class FinishedLevelWork : public LevelAsset::IAsyncLevelLoad {
 public:
  explicit FinishedLevelWork(Ref<LevelController> level) : level(level) {}
  bool Finished() const override { return true; }
  float GetProgress() const override { return 1.f; }
  Ref<LevelController> GetLevelController() const override { return level; }

 private:
  Ref<LevelController> level;
};

}  // namespace

ENGINE_DESCRIBE(LevelAsset) {}

ENGINE_DESCRIBE(TemplateBasedLevelAsset) { REQUIRED(levelTemplate); }

std::shared_ptr<LevelAsset::IAsyncLevelLoad> TemplateBasedLevelAsset::LoadLevelAsync() {
  return std::make_shared<FinishedLevelWork>(LoadLevelImmediately());
}

void TemplateBasedLevelAsset::UnLoadLevelImmediately(Ref<LevelController> level) {
  if (level) Destroy(level->object());
}

std::shared_ptr<LevelAsset::IAsyncLevelUnload> TemplateBasedLevelAsset::UnLoadLevelAsync(Ref<LevelController> level) {
  UnLoadLevelImmediately(level);
  return std::make_shared<FinishedLevelWork>(nullptr);
}

ENGINE_DESCRIBE(LevelStorage) { FIELD(levelAssets); }

Ref<LevelAsset> LevelStorage::GetLevel(int levelIndex, EndOfLevelBehaviour atTheEnd) const {
  if (atTheEnd == EndOfLevelBehaviour::LoopBack) levelIndex = GetLevelIndex(levelIndex);
  // Without looping, an index past the end gives the last level and a negative one the first.
  return levelAssets.at(Clamp(levelIndex, 0, static_cast<int>(levelAssets.size()) - 1));
}

int LevelStorage::GetLevelIndex(Ref<LevelAsset> levelAsset) const {
  const auto found = std::ranges::find(levelAssets, levelAsset);
  return found == levelAssets.end() ? -1 : static_cast<int>(found - levelAssets.begin());
}

int LevelStorage::GetLevelIndex(int levelIndex) const {
  const int count = static_cast<int>(levelAssets.size());
  if (levelIndex < count || count == 0) return levelIndex;
  // Keeping the start below count leaves the remainder below a divisor of at least 1.
  const int start = Clamp(LoopStart(), 0, count - 1);
  // With 10 levels and a loop start of 3, index 10 gives 3 + 7 % 7 = 3, and index 12 gives 3 + 9 %
  // 7 = 5.
  return start + (levelIndex - start) % (count - start);
}

ENGINE_DESCRIBE(LoopBackLevelStorage) {
  FIELD(playerAchievedContinuousLevel);
  FIELD(loopBackStartLevel);
}

}  // namespace qz
