#pragma once

#include <string>
#include <vector>

#include "game/foundation/prelude.h"

namespace qz {

class BossSO;
class PPrefIntVariable;

/// A chapter of the boss ladder: its bosses in order and the saved place of the one to fight. A chapter without bosses
/// stands for those still to come.
class BossChapterSO : public Asset {
 public:
  /// The saved index, held between 0 and the boss count: the count means every boss is beaten.
  int currentBossIndex() const;
  /// None once every boss is beaten.
  Ref<BossSO> currentBossSO() const;
  Ref<BossSO> lastBossSO() const;
  int bossCount() const { return static_cast<int>(bossList.size()); }
  bool isComingSoonChapter() const { return bossCount() < 1; }
  /// Some boss of it asks for medals.
  bool isUnlockedTrophyRequirement() const;
  /// Its place in the list, or -1.
  int IndexOf(const Ref<BossSO>& boss) const;

  std::vector<Ref<BossSO>> bossList;
  Ref<PPrefIntVariable> bossIndex;
  std::string chapterName;

 private:
  ENGINE_TYPE(BossChapterSO, Asset);
};

}  // namespace qz
