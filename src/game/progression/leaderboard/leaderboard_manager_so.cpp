/*
 * Ranks the local player among the contestants by total points and lets the others gain points for
 * the time that has passed. Entries() copies the database's list on first use and keeps that copy
 * until OnDisable; the copy holds shared pointers, so points set here land in the database's own
 * contestants. TriggerSimulation turns the seconds since lastOpenTime into a number of fights, and
 * Simulate adds their points and sorts again. When the player's points change, the ranks before
 * and after sorting decide whether a milestone is announced.
 */
#include "game/progression/leaderboard/leaderboard_manager_so.h"

#include "engine/core/date_time.h"
#include "engine/core/math/random.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/progression/identity/personal_info.h"
#include "game/progression/progression_events.h"

namespace qz {

ENGINE_DESCRIBE(FightTimesPerPeriod) {
  FIELD(Seconds);
  FIELD(Times);
}

ENGINE_DESCRIBE(LeaderboardSaveData) {
  FIELD(lastOpenTime);
  FIELD(topMilestoneRanks);
}

ENGINE_DESCRIBE(LeaderboardManagerSO) {
  REQUIRED(playerDatabaseSO);
  FIELD(playerNumOfPoints);
  FIELD(arenas);
  FIELD(trackingMilestones);
  FIELD(periods);
}

std::vector<std::shared_ptr<PersonalInfo>>& LeaderboardManagerSO::Entries() {
  if (!hasEntries) {
    entries = playerDatabaseSO->value();
    // Set before sorting, because Sort() calls Entries() again and the two would otherwise recurse
    // without end.
    hasEntries = true;
    Sort();
  }
  return entries;
}

int LeaderboardManagerSO::PlayerRank() {
  const auto& all = Entries();
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] && all[i]->isLocal()) return static_cast<int>(i);
  }
  return -1;
}

void LeaderboardManagerSO::Sort() {
  // Equal totals keep the order they had, so that one seed gives one table.
  std::ranges::stable_sort(
      Entries(), [](const auto& a, const auto& b) { return b->GetTotalNumOfPoints() < a->GetTotalNumOfPoints(); });
}

void LeaderboardManagerSO::TriggerSimulation() {
  const int64_t now = DateTime::UtcNow().UnixSeconds();
  auto& record = data();
  // A first run, or a clock set back, only starts the count from now.
  if (record.lastOpenTime == 0 || now - record.lastOpenTime < 0) {
    record.lastOpenTime = now;
    return;
  }
  const int64_t elapsed = now - record.lastOpenTime;
  const FightTimesPerPeriod* bracket = nullptr;
  // The last match wins, so the periods must be listed with rising Seconds: of 3600 and 86400, an
  // elapsed 90000 takes the second.
  for (const auto& period : periods) {
    if (period.Seconds < elapsed) bracket = &period;
  }
  // Too short a gap leaves lastOpenTime alone, so short visits add up.
  if (!bracket) return;
  record.lastOpenTime = now;
  Simulate(bracket->Times);
}

void LeaderboardManagerSO::Simulate(int fightTimes) {
  if (arenas.empty()) return;
  for (const auto& contestant : Entries()) {
    if (!contestant || contestant->isLocal()) continue;
    for (int i = 0; i < fightTimes; ++i) {
      const Ref<PvPArenaSO>& arena = arenas[Random().Index(arenas.size())];
      const float total = contestant->GetTotalNumOfPoints();
      // A loss's medals are added too: a bot's total never falls.
      contestant->SetTotalNumOfPoints(total +
                                      (Random().Value() < 0.5f ? arena->wonNumOfPoints() : arena->lostNumOfPoints()));
    }
  }
  Sort();
}

void LeaderboardManagerSO::Load() {
  Base::Load();
  Sort();
}

LeaderboardSaveData LeaderboardManagerSO::defaultData() {
  LeaderboardSaveData record;
  // One above the first threshold, so that reaching it counts as new: 100 gives 101.
  const int start = (trackingMilestones.empty() ? 100 : trackingMilestones[0]) + 1;
  record.topMilestoneRanks = {start, start};
  return record;
}

void LeaderboardManagerSO::OnEnable() {
  if (playerNumOfPoints) playerNumOfPoints->onValueChanged.Add(this, &LeaderboardManagerSO::OnPlayerNumOfPointsChanged);
}

void LeaderboardManagerSO::OnDisable() {
  if (playerNumOfPoints) playerNumOfPoints->onValueChanged.RemoveAll(this);
  entries.clear();
  hasEntries = false;
}

void LeaderboardManagerSO::OnPlayerNumOfPointsChanged(const ValueDataChanged<float>&) {
  // Read before sorting, while the copy still has the old order.
  const int previous = PlayerRank();
  Sort();
  TrackMilestones(previous, PlayerRank());
}

void LeaderboardManagerSO::TrackMilestones(int previous, int current) {
  if (current < 0 || current >= previous) return;
  int passed = -1;
  for (const int threshold : trackingMilestones) {
    // Thresholds fall, so the last match is the tightest: index 7, eighth place, matches 100, 50
    // and 10 but not 3.
    if (threshold > current) passed = threshold;
  }
  if (passed < 0) return;
  auto& record = data();
  if (record.topMilestoneRanks.empty()) record.topMilestoneRanks.push_back(passed + 1);
  // Smaller is better, so climbing back into a top-N already passed stays silent.
  if (passed < record.GetTopMilestoneRank(0)) {
    record.SetTopMilestoneRank(passed, 0);
    GameEventHandler::Invoke(LeaderboardEventCode::OnTopMilestoneRankPassed, passed);
  }
}

}  // namespace qz
