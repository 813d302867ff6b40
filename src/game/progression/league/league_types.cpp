/*
 * Gives the league's plain records their behaviour and describes their fields to the engine. A
 * contestant stores only an index, so name, avatar and flag are looked up on every call, through
 * the manager's league data, in the player database. Rewards are found by scanning a division's
 * rank ranges, and a bot's crowns come from simulating one day of matches and pricing the wins in
 * the arena's medals. The helpers at the end serve the league's reports and the ordering of names.
 */
#include "game/progression/league/league_types.h"

#include "engine/core/math/random.h"
#include "engine/render/texture/sprite.h"
#include "game/foundation/helpers/number_helpers.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/items/modules/reward_modules.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/match/record/match_result.h"
#include "game/progression/identity/bots/ai_bot_info.h"
#include "game/progression/identity/bots/player_database_so.h"
#include "game/progression/identity/local_player_personal_info.h"
#include "game/progression/league/league_data_so.h"
#include "game/progression/league/league_manager.h"

namespace qz {

ENGINE_DESCRIBE(LeagueDivision::RankBasedRewardLevel) {
  FIELD(m_RankRange);
  FIELD(m_RewardInfo);
}

ENGINE_DESCRIBE(LeagueDivision) {
  FIELD(m_LocalizedDisplayName);
  FIELD(m_Icon);
  FIELD(m_PlayerPoolCount);
  FIELD(m_PlayerGetPromotedCount);
  FIELD(m_RankBasedRewardLevels);
  FIELD(m_BotDifficultyDistribution);
  FIELD(m_BotOnlineLimit);
}

ENGINE_DESCRIBE(LeaguePlayer) {
  FIELD(playerIndex);
  FIELD(numOfCrowns);
  FIELD(botDifficulty);
  FIELD(botTotalCrowns);
  FIELD(isOnline);
}

ENGINE_DESCRIBE(LeagueBotProfile::ModeRate) {
  FIELD(playRate);
  FIELD(minWinRate);
  FIELD(maxWinRate);
}

ENGINE_DESCRIBE(LeagueBotProfile) {
  FIELD(minDailyPlayMatch);
  FIELD(maxDailyPlayMatch);
  FIELD(playModeRates);
}

ENGINE_DESCRIBE(LeaguePlayedTimeToReachRank) {
  FIELD(PlayedTimeToReachRank);
  FIELD(StartPlayTime);
}

// Both ends of a range count, and where ranges overlap the earlier level wins: with 1-3 before
// 3-10, rank 3 is paid by the first. The pointer leads into this division's own vector, so it must
// not be kept past a change to the levels.
const RewardGroupInfo* LeagueDivision::GetRewardInfoByRank(int rank) const {
  for (const RankBasedRewardLevel& level : m_RankBasedRewardLevels) {
    if (rank >= level.m_RankRange.minValue() && rank <= level.m_RankRange.maxValue()) return &level.m_RewardInfo;
  }
  return nullptr;
}

namespace {

// Null when the league data or its database is not there, or when the index is outside the bot
// list. The local player's -1 falls outside it too, so callers test isLocalPlayer() first.
std::shared_ptr<AIBotInfo> BotOf(int index) {
  const Ref<LeagueDataSO> league = LeagueManager::leagueDataSO();
  if (!league || !league->playerDatabaseSO()) return nullptr;
  const auto& bots = league->playerDatabaseSO()->botInfos();
  return index >= 0 && index < static_cast<int>(bots.size()) ? bots[index] : nullptr;
}

std::shared_ptr<LocalPlayerPersonalInfo> Local() {
  const Ref<LeagueDataSO> league = LeagueManager::leagueDataSO();
  return league && league->playerDatabaseSO() ? league->playerDatabaseSO()->localPlayerPersonalInfo() : nullptr;
}

}  // namespace

// An unknown contestant yields an empty name instead of failing, so a table can still be drawn
// before the data is there.
std::string LeaguePlayer::name() const {
  if (isLocalPlayer()) {
    const auto local = Local();
    return local ? local->name() : "";
  }
  const auto bot = BotOf(playerIndex);
  return bot ? bot->name() : "";
}

Ref<Sprite> LeaguePlayer::avatarThumbnail() const {
  if (isLocalPlayer()) {
    const auto local = Local();
    return local ? local->avatar() : nullptr;
  }
  const auto bot = BotOf(playerIndex);
  return bot ? bot->avatar() : nullptr;
}

Ref<Sprite> LeaguePlayer::nationalFlag() const {
  if (isLocalPlayer()) {
    const auto local = Local();
    return local ? local->nationalFlag() : nullptr;
  }
  const auto bot = BotOf(playerIndex);
  return bot ? bot->nationalFlag() : nullptr;
}

// Splits a day's matches between the two modes, draws a win rate for each, and pays the wins in
// medals. With 5 matches and a Normal play rate of 0.5, 2.5 rounds half to even, giving 2 Normal
// and 3 Battle matches. At a win rate of 0.4 in both, 0.8 and 1.2 each round to 1 win. Every win
// is worth the arena's medal amount times its mode's multiplier.
float LeagueBotProfile::GetRandomTotalCrows(const Ref<PvPArenaSO>& arena) const {
  const auto nearest = [](float x) { return static_cast<int>(RoundHalfEven(static_cast<double>(x))); };
  const int matches = Random().Range(minDailyPlayMatch, maxDailyPlayMatch + 1);
  // A mode missing from the profile plays by ModeRate's defaults: half of the matches, won at a
  // rate of 0.3 to 0.45.
  const ModeRate normal = playModeRates.Find(Mode::Normal) ? *playModeRates.Find(Mode::Normal) : ModeRate{};
  const ModeRate battle = playModeRates.Find(Mode::Battle) ? *playModeRates.Find(Mode::Battle) : ModeRate{};
  const int normalMatches = nearest(normal.playRate * static_cast<float>(matches));
  const int normalWins =
      nearest(Random().Range(normal.minWinRate, normal.maxWinRate) * static_cast<float>(normalMatches));
  // Battle takes whatever Normal left over instead of rounding its own share, so the two always
  // add up to the day's matches.
  const int battleWins =
      nearest(Random().Range(battle.minWinRate, battle.maxWinRate) * static_cast<float>(matches - normalMatches));
  // Without an arena, or with one that pays no medals, the bot earns nothing. The null test has to
  // come first, as the lookup goes through the arena.
  std::shared_ptr<CurrencyRewardModule> medals;
  if (!arena || !arena->TryGetReward<CurrencyRewardModule>(medals, [](const CurrencyRewardModule& reward) {
        return reward.currencyType == CurrencyType::Medal;
      })) {
    return 0;
  }
  const int a = medals->amount;
  return MatchResult::RewardMultiplier(Mode::Normal, CurrencyType::Medal, 1) * static_cast<float>(normalWins * a) +
         MatchResult::RewardMultiplier(Mode::Battle, CurrencyType::Medal, 1) * static_cast<float>(battleWins * a);
}

// The unsigned char matters: std::tolower is undefined for the negative values that a plain char
// can hold for non-ASCII bytes. The text is changed byte by byte, so its length stays the same.
std::string LeagueLower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Usable as a sort order: a name that is a prefix of another comes first, and "Bob" and "bob"
// count as equal, neither before the other.
bool LeagueNameBefore(const std::string& a, const std::string& b) {
  return std::ranges::lexicographical_compare(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

// Only failures derived from std::exception are held back; anything else thrown still reaches the
// caller. An empty function also ends in the log, since calling it throws std::bad_function_call.
void GuardedReport(const std::function<void()>& report) {
  try {
    report();
  } catch (const std::exception& failure) {
    LogError("LogErrorKey-Korvalo-{}", failure.what());
  }
}

std::string LeagueDivisionID(int index) {
  static constexpr std::array<const char*, 5> kNames{"Rookie", "Contender", "Advanced", "Expert", "Elite"};
  return index >= 0 && index < static_cast<int>(kNames.size()) ? kNames[index] : "Unknown";
}

}  // namespace qz
