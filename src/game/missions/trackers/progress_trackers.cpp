/*
 * Feeds missions from events in three styles. Counting trackers add an amount for an event; goal
 * trackers for a part, level or arena check the current state first and complete at once, or else
 * listen and check again on each event; the streak tracker reports the streak itself, not a step.
 * Results leave through the Notify methods, which raise only when someone listens, so a listener
 * has to be attached before InitTracker to receive what it reports at once.
 */
#include "game/missions/trackers/progress_trackers.h"

#include "game/boss/boss_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/items/items_events.h"
#include "game/items/parts/qz_part_so.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/missions/missions_events.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/packs_events.h"
#include "game/shop/shop_events.h"

namespace qz {

ENGINE_DESCRIBE(StreakMastery_Reach_Streak_ProgressTracker) {}
ENGINE_DESCRIBE(OpenBoxes_CountAny_ProgressTracker) {}
ENGINE_DESCRIBE(CardCollection_Any_ProgressTracker) {}
ENGINE_DESCRIBE(CardCollection_Specific_ProgressTracker) {}
ENGINE_DESCRIBE(CardUpgrades_UptoLevel_Specific_ProgressTracker) {}
ENGINE_DESCRIBE(ArenaUnlocks_Specific_ProgressTracker) {}
ENGINE_DESCRIBE(EventCount_MissionProgressTracker) {}
ENGINE_DESCRIBE(BossClaim_Count_ProgressTracker) {}
ENGINE_DESCRIBE(PowerupsCollection_Count_Any_ProgressTracker) {}
ENGINE_DESCRIBE(OfferClaims_Count_HotOffers_ProgressTracker) {}
ENGINE_DESCRIBE(Purchases_Count_Any_ProgressTracker) {}

// Sends the present streak before subscribing, so the mission does not wait for a change to learn
// it. With a streak of 3 it hears 3 here, then 4 when the value becomes 4. Without a variable
// nothing is reported or subscribed.
void StreakMastery_Reach_Streak_ProgressTracker::InitTracker() {
  if (!_currentWinStreak) return;
  NotifyMissionProgressChanged(static_cast<float>(_currentWinStreak->value()));
  _currentWinStreak->onValueChanged.Add(this, &StreakMastery_Reach_Streak_ProgressTracker::OnStreakChanged);
}

void StreakMastery_Reach_Streak_ProgressTracker::ClearTracker() {
  if (_currentWinStreak)
    _currentWinStreak->onValueChanged.Remove(this, &StreakMastery_Reach_Streak_ProgressTracker::OnStreakChanged);
}

// Passes on the new value, not the difference: a change from 4 to 0 reports 0, so the receiver
// must replace its progress, not add to it.
void StreakMastery_Reach_Streak_ProgressTracker::OnStreakChanged(const ValueDataChanged<int>& change) {
  NotifyMissionProgressChanged(static_cast<float>(change.newValue));
}

void OpenBoxes_CountAny_ProgressTracker::InitTracker() {
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, this,
                                   &OpenBoxes_CountAny_ProgressTracker::OnUnpackStart);
}

void OpenBoxes_CountAny_ProgressTracker::ClearTracker() {
  GameEventHandler::RemoveActionEvent(UnpackEventCode::OnUnpackStart, this,
                                      &OpenBoxes_CountAny_ProgressTracker::OnUnpackStart);
}

// Counts packs, not openings: one event with three packs reports 3. A missing or empty list
// reports nothing.
void OpenBoxes_CountAny_ProgressTracker::OnUnpackStart(const EventParams& parameters) {
  const auto packs = parameters.TryGet<GachaPackList>(1);
  if (packs && !packs->empty()) NotifyMissionProgressChanged(static_cast<float>(packs->size()));
}

void CardCollection_Any_ProgressTracker::InitTracker() {
  GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartCardChanged, this,
                                   &CardCollection_Any_ProgressTracker::OnPartCardChanged);
}

void CardCollection_Any_ProgressTracker::ClearTracker() {
  GameEventHandler::RemoveActionEvent(PartManagementEventCode::OnPartCardChanged, this,
                                      &CardCollection_Any_ProgressTracker::OnPartCardChanged);
}

void CardCollection_Any_ProgressTracker::OnPartCardChanged(const EventParams& parameters) {
  // Slot 3 is read below, so four slots are the minimum.
  if (parameters.size() < 4) return;
  const Ref<QZPartSO> part = parameters.Find<QZPartSO>(1);
  const auto amount = parameters.TryGet<int>(3);
  // Amounts below 1 are dropped, so a decrease never takes progress back: a change of 5 reports 5,
  // one of -5 nothing. Wheels are ignored whatever the amount.
  if (!part || part->PartType() == QZPartType::Wheels || !amount || *amount < 1) return;
  NotifyMissionProgressChanged(static_cast<float>(*amount));
}

void CardCollection_Specific_ProgressTracker::InitTracker() {
  // Completes and returns without subscribing when the part is already unlocked. ClearTracker may
  // still run afterwards, because removing a handler that was not added is harmless.
  if (_requiredPartSO && _requiredPartSO->IsUnlocked()) return NotifyMissionCompleted();
  GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartUnlocked, this,
                                   &CardCollection_Specific_ProgressTracker::OnPartUnlocked);
}

void CardCollection_Specific_ProgressTracker::ClearTracker() {
  GameEventHandler::RemoveActionEvent(PartManagementEventCode::OnPartUnlocked, this,
                                      &CardCollection_Specific_ProgressTracker::OnPartUnlocked);
}

// The handler takes no parameters, so it does not learn which part was unlocked; it asks the
// required part for its state instead.
void CardCollection_Specific_ProgressTracker::OnPartUnlocked() {
  if (_requiredPartSO && _requiredPartSO->IsUnlocked()) NotifyMissionCompleted();
}

std::vector<std::string> CardUpgrades_UptoLevel_Specific_ProgressTracker::Serialize() const {
  if (!_requiredPartSO) return {};
  // Extends the saved form of the base, which is the item ID alone, with the level as second
  // string.
  return {_requiredPartSO->GetItemID(), std::to_string(_requiredLevel)};
}

// A locked part fails whatever its level. With 5 required, levels 5 and 7 pass and 4 does not, so
// a level that was skipped over still meets the goal.
bool CardUpgrades_UptoLevel_Specific_ProgressTracker::IsReached() const {
  return _requiredPartSO && _requiredPartSO->IsUnlocked() &&
         _requiredPartSO->GetCurrentUpgradeLevel() >= _requiredLevel;
}

void CardUpgrades_UptoLevel_Specific_ProgressTracker::InitTracker() {
  if (IsReached()) return NotifyMissionCompleted();
  GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartUpgraded, this,
                                   &CardUpgrades_UptoLevel_Specific_ProgressTracker::OnPartUpgraded);
}

void CardUpgrades_UptoLevel_Specific_ProgressTracker::ClearTracker() {
  GameEventHandler::RemoveActionEvent(PartManagementEventCode::OnPartUpgraded, this,
                                      &CardUpgrades_UptoLevel_Specific_ProgressTracker::OnPartUpgraded);
}

void CardUpgrades_UptoLevel_Specific_ProgressTracker::OnPartUpgraded() {
  if (IsReached()) NotifyMissionCompleted();
}

std::string ArenaUnlocks_Specific_ProgressTracker::condition1() const {
  return _arenaSO ? _arenaSO->GetDisplayName() : std::string();
}

std::vector<std::string> ArenaUnlocks_Specific_ProgressTracker::Serialize() const {
  if (!_arenaSO) return {};
  // Saved by index, whereas condition1 shows the display name.
  return {std::to_string(_arenaSO->index())};
}

void ArenaUnlocks_Specific_ProgressTracker::InitTracker() {
  // Checked before listening, so an arena unlocked earlier completes the mission without waiting
  // for another unlock.
  if (_arenaSO && _arenaSO->IsUnlocked()) return NotifyMissionCompleted();
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnNewArenaUnlocked, this,
                                   &ArenaUnlocks_Specific_ProgressTracker::OnNewArenaUnlocked);
}

void ArenaUnlocks_Specific_ProgressTracker::ClearTracker() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnNewArenaUnlocked, this,
                                      &ArenaUnlocks_Specific_ProgressTracker::OnNewArenaUnlocked);
}

void ArenaUnlocks_Specific_ProgressTracker::OnNewArenaUnlocked() {
  if (_arenaSO && _arenaSO->IsUnlocked()) NotifyMissionCompleted();
}

void EventCount_MissionProgressTracker::InitTracker() {
  // The code comes from the derived class and must be the same here and in ClearTracker, or the
  // handler would stay registered.
  GameEventHandler::AddActionEvent(code(), this, &EventCount_MissionProgressTracker::OnRaised);
}

void EventCount_MissionProgressTracker::ClearTracker() {
  GameEventHandler::RemoveActionEvent(code(), this, &EventCount_MissionProgressTracker::OnRaised);
}

EnumValue BossClaim_Count_ProgressTracker::code() const { return BossFightEventCode::OnClaimBossComplete; }
EnumValue PowerupsCollection_Count_Any_ProgressTracker::code() const {
  return MissionEventCode::OnPlayerPickedUpCollectable;
}
EnumValue OfferClaims_Count_HotOffers_ProgressTracker::code() const { return MissionEventCode::OnHotOfferClaimed; }
EnumValue Purchases_Count_Any_ProgressTracker::code() const { return IAPEventCode::OnPurchaseItemCompleted; }

}  // namespace qz
