/*
 * Moves the player along the boss ladder and prepares opponents from it. The chapter and boss
 * indexes are saved variables on the ladder's assets, while the prepared chassis, stats and
 * contestant are written to shared variables. A won fight advances the indexes through
 * DefeatCurrentBoss, which does not prepare the next opponent; that takes a later UpdateInfoOfBoss
 * or OnSelectCurrentBoss. A robot picked in the garage goes to a separate set of variables, so it
 * does not disturb the current opponent.
 */
#include "game/boss/boss_fight_manager.h"

#include "game/boss/boss_events.h"
#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/boss/ladder/boss_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/home/mode_variable.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/progression/identity/bots/ai_bot_info.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(BossFightManager) {
  REQUIRED(bossMapSO);
  REQUIRED(bossChassisInUse);
  REQUIRED(bossRobotStatsSO);
  REQUIRED(infoOfBoss);
  REQUIRED(currentChosenModeVariable);
  FIELD(select_bossChassisLock);
  FIELD(select_QZRobotStatsSO);
  FIELD(select_InfoOfBossSelect);
  FIELD(pPrefBoolBattleBossFightingUI);
  ACTION(UpdateInfoOfBoss);
  ACTION(DefeatCurrentBoss);
}

void BossFightManager::OnCreateInstance() {
  // A player who already beat a boss is never shown the boss-mode lesson.
  if (pPrefBoolBattleBossFightingUI && !pPrefBoolBattleBossFightingUI->value()) {
    const Ref<BossChapterSO> chapter = bossMapSO->currentChapterSO();
    // Any progress, a later chapter or a later boss in the current one, shows that a boss has been
    // beaten.
    if (bossMapSO->chapterIndex->value() > 0 || (chapter && chapter->currentBossIndex() > 0))
      pPrefBoolBattleBossFightingUI->SetValue(true);
  }
  GameEventHandler::AddActionEvent(BossFightEventCode::OnSelectBossLockInventory, this,
                                   &BossFightManager::SetInfoBossSelect);
  // An opponent that is already prepared is kept.
  if (!bossChassisInUse->value()) UpdateInfoOfBoss();
}

void BossFightManager::UpdateInfoOfBoss() {
  const Ref<BossSO> boss = bossMapSO->currentBossSO();
  // With no boss to fight, the values prepared earlier stay as they were.
  if (!boss) return LogError("The boss ladder has no boss to fight");
  bossChassisInUse->SetValue(boss->chassisSO);
  // The chassis is set first, then the stats are refreshed, and the contestant is built last
  // around that same stats object.
  bossRobotStatsSO->ForceUpdateStats();
  infoOfBoss->SetValue(std::make_shared<QZBotInfo>(boss->botInfo, bossRobotStatsSO, boss->AIProfile));
}

void BossFightManager::OnSelectCurrentBoss() {
  // The opponent is prepared before the event, so its listeners find the boss that is about to be
  // fought.
  UpdateInfoOfBoss();
  GameEventHandler::Invoke(BossEventCode::StartBossFight, bossMapSO);
}

void BossFightManager::DefeatCurrentBoss() {
  const Ref<BossChapterSO> chapter = bossMapSO->currentChapterSO();
  if (!chapter) return;
  // In a chapter of 3 bosses, wins move the index from 0 to 1 to 2. A win at 2 opens the next
  // chapter and leaves this one at 3, the value that means every boss is beaten.
  const int b = chapter->currentBossIndex();
  if (b < chapter->bossCount() - 1) {
    chapter->bossIndex->SetValue(b + 1);
    return;
  }
  // The chapter's last boss: on to the next chapter, unless this is the last, whose last boss stays current.
  const int c = bossMapSO->currentChapterIndex();
  // Returning before either index is written keeps the last chapter at its last boss, which can
  // then be fought again.
  if (c >= bossMapSO->chapterCount() - 1) return;
  bossMapSO->chapterIndex->SetValue(c + 1);
  // The chapter was fetched before the ladder moved, so this marks the finished chapter and not
  // the new one.
  chapter->bossIndex->SetValue(chapter->bossCount());
}

void BossFightManager::LogBossFightOutcome(bool isVictory) {
  if (isVictory)
    GameEventHandler::Invoke(BossEventCode::CompleteBossFight, bossMapSO);
  else
    GameEventHandler::Invoke(BossEventCode::FailBossFight, bossMapSO);
}

void BossFightManager::SetInfoBossSelect(const EventParams& params) {
  const auto chassis = params.TryGet<Ref<QZChassisSO>>(0);
  if (!chassis || !*chassis) return;
  Ref<BossSO> found;
  for (const Ref<BossChapterSO>& chapter : bossMapSO->chapterList) {
    for (const Ref<BossSO>& boss : chapter->bossList) {
      // The first boss in ladder order wins if several share a chassis; if none has it, the
      // selection is cleared.
      if (!found && boss && boss->chassisSO == *chassis) found = boss;
    }
  }
  bossSOSelected = found;
  if (select_bossChassisLock) select_bossChassisLock->SetValue(*chassis);
  if (found && select_InfoOfBossSelect)
    select_InfoOfBossSelect->SetValue(
        std::make_shared<QZBotInfo>(found->botInfo, select_QZRobotStatsSO, found->AIProfile));
}

Ref<BossSO> BossFightManager::GetBossSOByKey(const std::string& key) {
  // The lookup is built on the first call and then kept, so bosses added to the ladder later would
  // not be found. When two bosses share a key, the earlier one stays.
  if (!_bossSOByKeyDic) {
    _bossSOByKeyDic.emplace();
    for (const Ref<BossChapterSO>& chapter : bossMapSO->chapterList) {
      for (const Ref<BossSO>& boss : chapter->bossList) {
        if (boss) _bossSOByKeyDic->emplace(boss->Key(), boss);
      }
    }
  }
  const auto it = _bossSOByKeyDic->find(key);
  return it == _bossSOByKeyDic->end() ? nullptr : it->second;
}

}  // namespace qz
