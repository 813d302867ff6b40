/*
 * Makes the bots of a league division and moves their crowns and online state.
 * GenerateRandomPlayers returns a pool and leaves storing it to its caller, though the bots it
 * keeps are the saved objects themselves, changed in place. The online draw and UpdateBotCrowns
 * work directly on the saved list. Starting crowns are read off the division's timer, so that
 * timer must already stand at the new day when a pool is generated.
 */
#include "game/progression/league/league_data_storage_so.h"

#include "engine/core/math/random.h"
#include "game/foundation/helpers/number_helpers.h"
#include "game/foundation/timers/time_based_reward_so.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/progression/identity/bots/player_database_so.h"
#include "game/progression/league/league_data_so.h"
#include "game/progression/trophy_road/arena_variables.h"

namespace qz {

ENGINE_DESCRIBE(LeagueStorageData) {
  FIELD(m_IsUnlocked);
  FIELD(m_CurrentDivisionIndex);
  FIELD(m_BotPlayers);
  FIELD(m_OwedRewardKey);
  FIELD(m_OwedRewardDivisionIndex);
  FIELD(m_OwedRewardRank);
  FIELD(m_DivisionStart);
  FIELD(m_DivisionPeriod);
  FIELD(m_EndedDivisionStart);
}

ENGINE_DESCRIBE(LeagueDataStorageSO) {
  REQUIRED(m_LeagueDataSO);
  REQUIRED(m_HighestArenaVar);
  REQUIRED(m_TimeLeftUntilDivisionEnds);
}

namespace {

// A difficulty missing from the division's distribution has room for no bots.
int Allowed(const LeagueDivision& division, LeagueBotDifficulty difficulty) {
  const int* most = division.m_BotDifficultyDistribution.Find(difficulty);
  return most ? *most : 0;
}

// Sizes the arrays indexed by difficulty, so Impossible has to stay the last value, with the
// values running from 0 without gaps.
constexpr int kDifficulties = static_cast<int>(LeagueBotDifficulty::Impossible) + 1;

}  // namespace

bool ByTotalThenName(const std::shared_ptr<LeaguePlayer>& a, const std::shared_ptr<LeaguePlayer>& b) {
  if (a->botTotalCrowns != b->botTotalCrowns) return a->botTotalCrowns > b->botTotalCrowns;
  return LeagueNameBefore(a->name(), b->name());
}

int LeagueDataStorageSO::HoursGone() const {
  const DateTime now = LeagueDataSO::GetCurrentTime();
  // With an interval of 86400 seconds and 5.5 hours elapsed, 18.5 hours remain and 24 - 18.5 is
  // cut to 5.
  const double elapsed = (now - m_TimeLeftUntilDivisionEnds->LastRewardTime()).TotalSeconds();
  const double remaining = (m_TimeLeftUntilDivisionEnds->CoolDownInterval() - elapsed) / 3600.0;
  return static_cast<int>(24.0 - remaining);
}

float LeagueDataStorageSO::StartingCrowns(float total) const {
  // At 1/24 per hour, 5 hours and a total of 100 give 20.83, rounded to 21. The clamp holds the
  // result within 0 and the total when the timer lies ahead of the clock or more than a day behind
  // it.
  const float share = static_cast<float>(HoursGone()) * m_LeagueDataSO->configLeague().m_BotProgressPerHour * total;
  return std::clamp(static_cast<float>(RoundHalfEven(static_cast<double>(share))), 0.f, total);
}

std::vector<std::shared_ptr<LeaguePlayer>> LeagueDataStorageSO::GenerateRandomPlayers(const LeagueDivision& division,
                                                                                      int keepStart, int keepLength) {
  // Roster indexes still free; each bot placed takes its own out, so a new bot does not repeat a
  // kept one.
  std::vector<int> identities;
  const int roster = static_cast<int>(m_LeagueDataSO->playerDatabaseSO()->botInfos().size());
  for (int i = 0; i < roster; ++i) identities.push_back(i);
  const auto take = [&](int index) { std::erase(identities, index); };
  std::array<int, kDifficulties> counts{};
  const auto countOf = [&](LeagueBotDifficulty d) -> int& { return counts[static_cast<int>(d)]; };
  const auto arena = m_HighestArenaVar->value();
  const auto totalFor = [&](LeagueBotDifficulty d) {
    const LeagueBotProfile* profile = m_LeagueDataSO->leagueBotProfiles().Find(d);
    return profile ? profile->GetRandomTotalCrows(arena) : 0.f;
  };

  std::vector<std::shared_ptr<LeaguePlayer>> result;
  result.reserve(std::max(division.m_PlayerPoolCount, 0));
  auto& saved = data().m_BotPlayers;
  if (keepLength > 0) {
    // keepStart counts in this order, by final total and not by present crowns. The sort also
    // reorders the saved list.
    std::ranges::stable_sort(saved, ByTotalThenName);
    for (int i = keepStart; i < keepStart + keepLength && i < static_cast<int>(saved.size()); ++i) {
      const auto& bot = saved[i];
      LeagueBotDifficulty d = bot->botDifficulty;
      // Steps down one difficulty at a time, wrapping from the lowest to the hardest. After a full
      // round without room the bot keeps its own difficulty, which ends the loop.
      while (countOf(d) >= Allowed(division, d)) {
        d = static_cast<LeagueBotDifficulty>((static_cast<int>(d) + kDifficulties - 1) % kDifficulties);
        if (d == bot->botDifficulty) break;
      }
      const float total = totalFor(d);
      bot->botTotalCrowns = total;
      bot->botDifficulty = d;
      bot->numOfCrowns = StartingCrowns(total);
      result.push_back(bot);
      ++countOf(d);
      take(bot->playerIndex);
    }
  }
  // New bots fill the pool after those kept, also when a stored list held fewer than the range asked.
  for (int i = static_cast<int>(result.size()); i <= division.m_PlayerPoolCount - 2; ++i) {
    // The loop stops one short of the pool count: for a count of 20 with 5 kept, i runs from 5 to
    // 18, which makes 19 bots. Bots left over when every difficulty is full become Offline.
    LeagueBotDifficulty d = LeagueBotDifficulty::Impossible;
    while (countOf(d) >= Allowed(division, d) && d != LeagueBotDifficulty::Offline) {
      d = static_cast<LeagueBotDifficulty>(static_cast<int>(d) - 1);
    }
    auto bot = std::make_shared<LeaguePlayer>();
    // Once the roster is used up, further bots share index 0.
    bot->playerIndex = identities.empty() ? 0 : Random().Pick(identities);
    bot->botDifficulty = d;
    bot->botTotalCrowns = totalFor(d);
    bot->numOfCrowns = StartingCrowns(bot->botTotalCrowns);
    bot->isOnline = false;
    take(bot->playerIndex);
    ++countOf(d);
    result.push_back(bot);
  }
  return result;
}

void LeagueDataStorageSO::RefreshBotOnlineStatus(const LeagueDivision& division) {
  std::array<std::vector<std::shared_ptr<LeaguePlayer>>, kDifficulties> groups;
  for (const auto& bot : data().m_BotPlayers) {
    bot->isOnline = false;
    groups[static_cast<int>(bot->botDifficulty)].push_back(bot);
  }
  for (auto& group : groups) Random().Shuffle(group);
  const int wanted = Random().Range(division.m_BotOnlineLimit.minValue(), division.m_BotOnlineLimit.maxValue() + 1);
  int online = 0;
  // From the hardest down and round again; the draw ends once every group is empty.
  while (online < wanted) {
    bool any = false;
    // One bot per difficulty each round: groups of 2, 2 and 1 with 4 wanted give one each, then a
    // second from the hardest. The group of value 0 gets no turn.
    for (int d = kDifficulties - 1; d >= 1 && online < wanted; --d) {
      if (groups[d].empty()) continue;
      groups[d].back()->isOnline = true;
      groups[d].pop_back();
      ++online;
      any = true;
    }
    if (!any) break;
  }
}

void LeagueDataStorageSO::UpdateBotCrowns(float updatePercent,
                                          const std::function<bool(const LeaguePlayer&)>& predicate) {
  for (const auto& bot : data().m_BotPlayers) {
    if (predicate && !predicate(*bot)) continue;
    // Rounding up gives at least one crown for any positive share: 1% of 50 is 0.5 and adds 1. The
    // inner max keeps the clamp's bounds in order for a negative total.
    bot->numOfCrowns = std::clamp(bot->numOfCrowns + std::ceil(bot->botTotalCrowns * updatePercent), 0.f,
                                  std::max(bot->botTotalCrowns, 0.f));
  }
}

void LeagueDataStorageSO::Delete() {
  Base::Delete();
  // The timers are kept outside this record, so they are cleared along with it; otherwise a fresh
  // record would meet the old day's clock.
  m_Data = defaultData();
  m_LeagueDataSO->timeLeftUntilDivisionEnds()->Clear();
  m_LeagueDataSO->timeLeftUntilLeagueEnds()->Clear();
  m_LeagueDataSO->timeLeftUntilBotOnlineRefresh()->Clear();
}

}  // namespace qz
