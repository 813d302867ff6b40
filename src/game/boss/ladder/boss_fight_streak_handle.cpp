/*
 * Keeps a count for each boss in Preferences and the last counted boss index in the variable's own
 * value. GetStreakBoss compares that index with the chapter's current one, clears the counts when
 * they differ, and then adds one.
 */
#include "game/boss/ladder/boss_fight_streak_handle.h"

#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_map_so.h"

namespace qz {

ENGINE_DESCRIBE(BossFightStreakHandle) {
  REQUIRED(bossMapSO);
  ACTION(ResetAllStreak);
}

std::string BossFightStreakHandle::GetKey(int bossIndex, const std::string& chapterName) const {
  // The asset's path rather than a run-time identity, so that a count outlives a restart.
  return fmt::format("BossFightStreak{}-{}-{}", path(), bossIndex, chapterName);
}

void BossFightStreakHandle::ResetAllStreak() {
  for (const Ref<BossChapterSO>& chapter : bossMapSO->chapterList) {
    if (!chapter) continue;
    for (int i = 0; i < chapter->bossCount(); ++i) Preferences::SetInt(GetKey(i, chapter->chapterName), 0);
  }
}

int BossFightStreakHandle::GetStreakBoss(const Ref<BossChapterSO>& bossChapterSO) {
  if (!bossChapterSO) return 0;
  const int index = bossChapterSO->currentBossIndex();
  const std::string key = GetKey(index, bossChapterSO->chapterName);
  if (index != value()) {
    ResetAllStreak();
    SetValue(index);
  }
  // Read after the possible reset, so a new current boss listed in the ladder starts at 0 + 1 = 1.
  const int count = Preferences::GetInt(key) + 1;
  Preferences::SetInt(key, count);
  return count;
}

void BossFightStreakHandle::Clear() {
  // The counts lie under their own keys, apart from the variable's value.
  PPrefIntVariable::Clear();
  ResetAllStreak();
}

}  // namespace qz
