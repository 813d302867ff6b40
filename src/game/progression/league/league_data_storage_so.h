#pragma once

#include "game/foundation/saving/date_time_serialized.h"
#include "game/foundation/saving/saved_data_so.h"
#include "game/progression/league/league_types.h"

namespace qz {

class CurrentHighestArenaVariable;
class DayBasedRewardSO;
class LeagueDataSO;

/// The league's saved record: whether it is open, the division, and the division's bots; and what acts on the bots.
struct LeagueStorageData : SavedData {
  bool m_IsUnlocked = false;
  int m_CurrentDivisionIndex = 0;
  std::vector<std::shared_ptr<LeaguePlayer>> m_BotPlayers;
  /// The reward that the end of a day or week owes the player, kept from the standings' change until it is paid: its
  /// claim, the division it was won in and the final rank there. No key when nothing is owed.
  std::string m_OwedRewardKey;
  int m_OwedRewardDivisionIndex = 0;
  int m_OwedRewardRank = 0;
  /// When the division held here began, the length of its day and when the day before it began: a start that the
  /// stored preferences lack, which still hold that day, is finished when the game starts again.
  DateTimeSerialized m_DivisionStart;
  int m_DivisionPeriod = 0;
  DateTimeSerialized m_EndedDivisionStart;

  ENGINE_RECORD(LeagueStorageData, SavedData);
};

class LeagueDataStorageSO : public SavedDataSO<LeagueStorageData> {
 public:
  using Data = LeagueStorageData;

  /// A new pool of bots for the division: the saved bots in `keepStart .. keepStart + keepLength`, best first, keep
  /// their identities with new totals; new bots fill the rest from the hardest difficulty with room down.
  std::vector<std::shared_ptr<LeaguePlayer>> GenerateRandomPlayers(const LeagueDivision& division, int keepStart,
                                                                   int keepLength);
  /// Sets every bot offline, then a random number of the division's limit online, spread over the difficulties.
  void RefreshBotOnlineStatus(const LeagueDivision& division);
  /// Adds the share of each chosen bot's total, rounded up, within 0 and the total.
  void UpdateBotCrowns(float updatePercent, const std::function<bool(const LeaguePlayer&)>& predicate = {});
  void Delete() override;

 private:
  ENGINE_TYPE(LeagueDataStorageSO, SavedDataSO<LeagueStorageData>);
  /// The whole hours gone in the division's day.
  int HoursGone() const;
  float StartingCrowns(float total) const;

  Ref<LeagueDataSO> m_LeagueDataSO;
  Ref<CurrentHighestArenaVariable> m_HighestArenaVar;
  Ref<DayBasedRewardSO> m_TimeLeftUntilDivisionEnds;
};

/// Orders bots by what they will hold at the end, most first, equal totals by name.
bool ByTotalThenName(const std::shared_ptr<LeaguePlayer>& a, const std::shared_ptr<LeaguePlayer>& b);

}  // namespace qz
