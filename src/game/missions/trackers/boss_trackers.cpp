/*
 * Turns match and claim events into completion of goals tied to one boss. Both trackers first
 * check in InitTracker whether the goal is already met, and if so report completion without
 * subscribing; otherwise they listen until ClearTracker removes the same handlers. The defeat goal
 * needs two events in order: the match start stores whether the ladder's current boss is the
 * required one, and the final round reads that verdict.
 */
#include "game/missions/trackers/boss_trackers.h"

#include "game/boss/boss_events.h"
#include "game/boss/boss_fight_manager.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/boss/ladder/boss_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/missions/trackers/match_trackers.h"

namespace qz {

Ref<BossMapSO> BossMapOfFights() {
  const Ref<BossFightManager> manager = BossFightManager::Instance();
  return manager ? manager->bossMapSO : nullptr;
}

ENGINE_DESCRIBE(RequireBoss_MissionProgressTracker) {}
ENGINE_DESCRIBE(BossDefeats_Specific_ProgressTracker) {}
ENGINE_DESCRIBE(BossClaim_Specific_ProgressTracker) {}

std::string RequireBoss_MissionProgressTracker::condition1() const {
  return _requiredBoss && _requiredBoss->chassisSO ? _requiredBoss->chassisSO->GetDisplayName() : std::string();
}

std::vector<std::string> RequireBoss_MissionProgressTracker::Serialize() const {
  if (!_requiredBoss) return {};
  return {_requiredBoss->Key()};
}

void BossDefeats_Specific_ProgressTracker::InitTracker() {
  if (_requiredBoss && _requiredBoss->IsClaimed()) return NotifyMissionCompleted();
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                   &BossDefeats_Specific_ProgressTracker::OnFinalRound);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchStarted, this,
                                   &BossDefeats_Specific_ProgressTracker::OnStart);
}

void BossDefeats_Specific_ProgressTracker::ClearTracker() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                      &BossDefeats_Specific_ProgressTracker::OnFinalRound);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchStarted, this,
                                      &BossDefeats_Specific_ProgressTracker::OnStart);
}

// The verdict is taken at the start, so a ladder that moves on during the match does not change
// it.
void BossDefeats_Specific_ProgressTracker::OnStart(const EventParams& parameters) {
  // Reset first, so that an early return cannot leave the previous match's verdict standing.
  _isValidMatch = false;
  if (!MatchOf(parameters)) return;
  const Ref<BossMapSO> map = BossMapOfFights();
  // Without the null test on the required boss, a ladder with no current boss would compare equal
  // to a tracker with no boss.
  _isValidMatch = map && _requiredBoss && map->currentBossSO() == _requiredBoss;
}

void BossDefeats_Specific_ProgressTracker::OnFinalRound(const EventParams& parameters) {
  const auto match = MatchOf(parameters);
  // OnStart does not look at the mode, so the flag can be true in another kind of match; the mode
  // test here rules that out.
  if (match && match->isAbleToComplete() && match->isVictory() && match->mode() == Mode::Boss && _isValidMatch)
    NotifyMissionCompleted();
}

// A missing boss or chassis counts as not claimed, so the goal stays open.
bool BossClaim_Specific_ProgressTracker::IsClaimed() const {
  return _requiredBoss && _requiredBoss->chassisSO && _requiredBoss->chassisSO->IsClaimedRV();
}

void BossClaim_Specific_ProgressTracker::InitTracker() {
  if (IsClaimed()) return NotifyMissionCompleted();
  GameEventHandler::AddActionEvent(BossFightEventCode::OnClaimBossComplete, this,
                                   &BossClaim_Specific_ProgressTracker::OnClaimBossComplete);
}

void BossClaim_Specific_ProgressTracker::ClearTracker() {
  GameEventHandler::RemoveActionEvent(BossFightEventCode::OnClaimBossComplete, this,
                                      &BossClaim_Specific_ProgressTracker::OnClaimBossComplete);
}

void BossClaim_Specific_ProgressTracker::OnClaimBossComplete() {
  // The handler is not told which boss was claimed, so it rereads its own boss's state; a claim of
  // another boss changes nothing.
  if (IsClaimed()) NotifyMissionCompleted();
}

}  // namespace qz
