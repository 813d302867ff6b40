/*
 * Answers questions about one chapter from its boss list and its saved index, which it reads but
 * does not write.
 */
#include "game/boss/ladder/boss_chapter_so.h"

#include <algorithm>

#include "game/boss/ladder/boss_so.h"
#include "game/foundation/variables/ppref_variables.h"

namespace qz {

ENGINE_DESCRIBE(BossChapterSO) {
  FIELD(bossList);
  REQUIRED(bossIndex);
  REQUIRED(chapterName);
}

// With 3 bosses, a saved 7 reads as 3 and a saved -1 as 0, so a list that has become shorter
// cannot lead currentBossSO outside it.
int BossChapterSO::currentBossIndex() const { return std::clamp(bossIndex->value(), 0, bossCount()); }

Ref<BossSO> BossChapterSO::currentBossSO() const {
  const int index = currentBossIndex();
  return index < bossCount() ? bossList[index] : nullptr;
}

Ref<BossSO> BossChapterSO::lastBossSO() const { return bossList.empty() ? nullptr : bossList.back(); }

bool BossChapterSO::isUnlockedTrophyRequirement() const {
  return std::ranges::any_of(bossList, [](const Ref<BossSO>& boss) { return boss && boss->unlockedTrophyAmount > 0; });
}

int BossChapterSO::IndexOf(const Ref<BossSO>& boss) const {
  // Empty slots are skipped, so asking for none gives -1.
  const auto it = std::ranges::find_if(bossList, [&](const Ref<BossSO>& each) { return each && each == boss; });
  return it == bossList.end() ? -1 : static_cast<int>(it - bossList.begin());
}

}  // namespace qz
