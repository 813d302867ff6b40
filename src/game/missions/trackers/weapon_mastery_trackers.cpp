/*
 * Counts matches, wins or kills made with a required part fitted to the local player's robot. The
 * base decides at the match start whether the part is fitted and keeps the answer in
 * _isValidMatch; the derived trackers read it later, so the start has to be heard first. A change
 * of parts after the start does not alter the verdict. The kill tracker adds the boss rule of
 * KillMaster_Count_Any_ProgressTracker.
 */
#include "game/missions/trackers/weapon_mastery_trackers.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/missions/trackers/kill_trackers.h"
#include "game/missions/trackers/match_trackers.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(WeaponMastery_MissionProgressTracker) {}
ENGINE_DESCRIBE(WeaponMastery_Count_Equip_ProgressTracker) {}
ENGINE_DESCRIBE(WeaponMastery_Count_Win_ProgressTracker) {}
ENGINE_DESCRIBE(WeaponMastery_Count_Kill_ProgressTracker) {}

void WeaponMastery_MissionProgressTracker::InitTracker() {
  // The handlers are pointers to virtual methods, so the overrides of the derived tracker are what
  // runs.
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchStarted, this,
                                   &WeaponMastery_MissionProgressTracker::OnStart);
  // Only the kill tracker asks for kill events; for the others OnKill is empty.
  if (HearsKills()) {
    GameEventHandler::AddActionEvent(KillingSystemEvent::OnKillDeathInfosUpdated, this,
                                     &WeaponMastery_MissionProgressTracker::OnKill);
  }
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                   &WeaponMastery_MissionProgressTracker::OnFinalRound);
}

void WeaponMastery_MissionProgressTracker::ClearTracker() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchStarted, this,
                                      &WeaponMastery_MissionProgressTracker::OnStart);
  // Removed without asking HearsKills, which works because removing an absent handler is harmless.
  GameEventHandler::RemoveActionEvent(KillingSystemEvent::OnKillDeathInfosUpdated, this,
                                      &WeaponMastery_MissionProgressTracker::OnKill);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                      &WeaponMastery_MissionProgressTracker::OnFinalRound);
}

// Walks from the match to the local player, the robot's stats and the chassis in use. A gap at any
// step gives false, so the match does not count.
bool WeaponMastery_MissionProgressTracker::IsPartFitted(const EventParams& parameters) const {
  const auto match = MatchOf(parameters);
  if (!match || !_requiredPartSO) return false;
  const auto player = std::dynamic_pointer_cast<QZPlayerInfo>(match->GetLocalPlayerInfo());
  if (!player || !player->robotStatsSO || !player->robotStatsSO->chassisInUse) return false;
  const auto chassis = player->robotStatsSO->chassisInUse->value().As<QZChassisSO>();
  if (!chassis) return false;
  // The chassis is not one of its own slots, so a chassis as the required part never counts.
  for (const BotPartSlot& slot : chassis->slots) {
    // Compares item IDs, not references, so two objects for the same item match. Empty slots are
    // passed over.
    if (const Ref<QZPartSO> part = slot.Part(); part && part->GetItemID() == _requiredPartSO->GetItemID()) return true;
  }
  return false;
}

void WeaponMastery_MissionProgressTracker::OnStart(const EventParams& parameters) {
  _isValidMatch = IsPartFitted(parameters);
}

void WeaponMastery_Count_Equip_ProgressTracker::OnFinalRound(const EventParams& parameters) {
  const auto match = MatchOf(parameters);
  if (match && match->isAbleToComplete() && _isValidMatch) NotifyMissionProgressChanged(1);
}

void WeaponMastery_Count_Win_ProgressTracker::OnFinalRound(const EventParams& parameters) {
  const auto match = MatchOf(parameters);
  if (match && match->isAbleToComplete() && match->isVictory() && _isValidMatch) NotifyMissionProgressChanged(1);
}

void WeaponMastery_Count_Kill_ProgressTracker::OnStart(const EventParams& parameters) {
  _isKillingWorkOnBoss = false;
  if (const auto match = MatchOf(parameters)) _mode = match->mode();
  // The base still has to judge the fitted part, or _isValidMatch would keep the answer of the
  // previous match.
  WeaponMastery_MissionProgressTracker::OnStart(parameters);
}

void WeaponMastery_Count_Kill_ProgressTracker::OnKill(const EventParams& parameters) {
  // Leaving before the boss flag is set does no harm, since OnFinalRound also requires
  // _isValidMatch.
  if (!_isValidMatch) return;
  bool hasKiller = false;
  if (IsKillByLocalPlayer(parameters, hasKiller)) NotifyMissionProgressChanged(1);
  if (hasKiller && _mode == Mode::Boss) _isKillingWorkOnBoss = true;
}

// A boss fight won with the part fitted and no kill event is worth 1. Once a kill event has named
// a killer, nothing is added here, so the same kill is not counted twice.
void WeaponMastery_Count_Kill_ProgressTracker::OnFinalRound(const EventParams& parameters) {
  const auto match = MatchOf(parameters);
  if (match && match->isAbleToComplete() && match->isVictory() && match->mode() == Mode::Boss &&
      !_isKillingWorkOnBoss && _isValidMatch)
    NotifyMissionProgressChanged(1);
}

}  // namespace qz
