#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace qz {

class BossChapterSO;
class BossSO;
class PPrefIntVariable;

/// The boss ladder: chapters in order and the saved place of the current one. A stored place past the ladder reads as
/// its last chapter and boss, so a damaged or outdated save never leaves the player without a boss to fight.
class BossMapSO : public Asset {
 public:
  /// The saved chapter index, held within the chapters.
  int currentChapterIndex() const;
  Ref<BossChapterSO> currentChapterSO() const;
  int chapterCount() const { return static_cast<int>(chapterList.size()); }
  /// None for the first chapter.
  Ref<BossChapterSO> previousChapterSO() const;
  /// The boss to fight: the current chapter's, or, while the ladder waits on a chapter still to come, the last of the
  /// chapter before.
  Ref<BossSO> currentBossSO() const;
  /// The boss before the current one in its chapter; the current boss itself at a chapter's start.
  Ref<BossSO> previousBossSO() const;
  Ref<BossChapterSO> GetBossChapterDefault() const;
  /// The number that reports name a boss by: 1 + its place in the first chapter, 0 when it is not there.
  int BossNumber(const Ref<BossSO>& boss) const;
  /// The chapter that lists the boss, or none.
  Ref<BossChapterSO> ChapterOf(const Ref<BossSO>& boss) const;

  std::vector<Ref<BossChapterSO>> chapterList;
  Ref<PPrefIntVariable> chapterIndex;

 private:
  ENGINE_TYPE(BossMapSO, Asset);
};

}  // namespace qz
