#pragma once

#include <map>
#include <string>

#include "game/foundation/singleton.h"

namespace qz {

class BossMapSO;
class EventParams;
class BossSO;
class ItemSOVariable;
class ModeVariable;
class PlayerInfoVariable;
class PPrefBoolVariable;
class QZRobotStatsSO;

/// The service of boss mode: it holds the ladder, moves it on after a won fight, prepares the contestant of the boss
/// to fight and of a boss robot picked in the garage, and keeps the chapter the boss map shows. It lives for the run
/// on the game manager, so the boss-fight scene reads the chapter that the map showed.
class BossFightManager : public Singleton<BossFightManager> {
 public:
  /// The ladder's current boss becomes the prepared opponent: its chassis, stats and contestant.
  void UpdateInfoOfBoss();
  /// A fight against the current boss starts.
  void OnSelectCurrentBoss();
  /// After a won fight: the next boss of the chapter, or the next chapter's first; the last boss of the last chapter
  /// stays.
  void DefeatCurrentBoss();
  void LogBossFightOutcome(bool isVictory);
  void SetInfoBossSelect(const EventParams& params);
  /// None for a key that no boss has.
  Ref<BossSO> GetBossSOByKey(const std::string& key);

  Ref<BossMapSO> bossMapSO;
  Ref<ItemSOVariable> bossChassisInUse;
  Ref<QZRobotStatsSO> bossRobotStatsSO;
  Ref<PlayerInfoVariable> infoOfBoss;
  Ref<ModeVariable> currentChosenModeVariable;
  Ref<BossSO> bossSOSelected;
  Ref<ItemSOVariable> select_bossChassisLock;
  Ref<QZRobotStatsSO> select_QZRobotStatsSO;
  Ref<PlayerInfoVariable> select_InfoOfBossSelect;
  Ref<PPrefBoolVariable> pPrefBoolBattleBossFightingUI;  ///< The boss-mode lesson is done.
  int selectingChapterIndex = 0;                         ///< The chapter the boss map shows.
  /// The boss of the fight just won, kept before the ladder moves on: the unlock scene shows it, whichever boss is
  /// current after the win. None until a fight is won in this run.
  Ref<BossSO> lastDefeatedBossSO;

 protected:
  void OnCreateInstance() override;

 private:
  ENGINE_TYPE(BossFightManager, Singleton<BossFightManager>);

  std::optional<std::map<std::string, Ref<BossSO>>> _bossSOByKeyDic;
};

}  // namespace qz
