/*
 * Turns the saved chapter index into the chapter and boss that the rest of the game works with.
 * The lookups go through currentChapterIndex, which holds the index within the list, and give null
 * on an empty ladder.
 */
#include "game/boss/ladder/boss_map_so.h"

#include <algorithm>

#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_so.h"
#include "game/foundation/variables/ppref_variables.h"

namespace qz {

ENGINE_DESCRIBE(BossMapSO) {
  FIELD(chapterList);
  REQUIRED(chapterIndex);
}

int BossMapSO::currentChapterIndex() const {
  // With 3 chapters a stored 7 reads as 2 and a stored -1 as 0. An empty list is answered first,
  // because std::clamp must not get an upper bound of -1 below its lower bound of 0.
  return chapterList.empty() ? 0 : std::clamp(chapterIndex->value(), 0, chapterCount() - 1);
}

Ref<BossChapterSO> BossMapSO::currentChapterSO() const {
  return chapterList.empty() ? nullptr : chapterList[currentChapterIndex()];
}

Ref<BossChapterSO> BossMapSO::previousChapterSO() const {
  const int index = currentChapterIndex();
  return index < 1 ? nullptr : chapterList[index - 1];
}

Ref<BossSO> BossMapSO::currentBossSO() const {
  const Ref<BossChapterSO> chapter = currentChapterSO();
  if (!chapter) return nullptr;
  if (Ref<BossSO> boss = chapter->currentBossSO()) return boss;
  // A chapter still to come: the last boss before it stays the one to fight.
  if (const Ref<BossChapterSO> previous = previousChapterSO(); previous && chapter->isComingSoonChapter())
    return previous->lastBossSO();
  // The ladder never stands on a chapter that it has finished, except through a damaged save: its last boss.
  return chapter->lastBossSO();
}

Ref<BossSO> BossMapSO::previousBossSO() const {
  const Ref<BossChapterSO> chapter = currentChapterSO();
  if (!chapter) return nullptr;
  const int index = chapter->currentBossIndex();
  if (index < 1 || chapter->isComingSoonChapter()) return currentBossSO();
  // With 5 bosses, index 3 gives bossList[2]; an index of 9 is held to 5 and gives the last boss,
  // bossList[4].
  return chapter->bossList[std::min(index, chapter->bossCount()) - 1];
}

Ref<BossChapterSO> BossMapSO::GetBossChapterDefault() const {
  return chapterList.empty() ? nullptr : chapterList.front();
}

int BossMapSO::BossNumber(const Ref<BossSO>& boss) const {
  const Ref<BossChapterSO> first = GetBossChapterDefault();
  // The third boss has index 2 and so number 3.
  return first ? first->IndexOf(boss) + 1 : 0;
}

Ref<BossChapterSO> BossMapSO::ChapterOf(const Ref<BossSO>& boss) const {
  for (const Ref<BossChapterSO>& chapter : chapterList) {
    if (chapter && chapter->IndexOf(boss) >= 0) return chapter;
  }
  return nullptr;
}

}  // namespace qz
