#pragma once

#include <string>

#include "game/foundation/variables/ppref_variables.h"

namespace qz {

class BossChapterSO;
class BossMapSO;

/// Counts the fights started in a row against the same current boss. Its own stored value is the boss index counted
/// last; each boss's count lives under `GetKey`.
class BossFightStreakHandle : public PPrefIntVariable {
 public:
  /// "BossFightStreak{handle's asset path}-{boss index}-{chapter name}".
  std::string GetKey(int bossIndex, const std::string& chapterName) const;
  /// Every boss's count of every chapter back to 0.
  virtual void ResetAllStreak();
  /// One more fight against the chapter's current boss: the new count. A new current boss starts every count afresh.
  virtual int GetStreakBoss(const Ref<BossChapterSO>& bossChapterSO);
  void Clear() override;

  Ref<BossMapSO> bossMapSO;

 private:
  ENGINE_TYPE(BossFightStreakHandle, PPrefIntVariable);
};

}  // namespace qz
