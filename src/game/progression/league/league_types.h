#pragma once

#include "engine/core/reflection/enum.h"
#include "engine/text/locale/localization.h"
#include "game/foundation/prelude.h"
#include "game/foundation/ranges/range_value.h"
#include "game/items/reward_group_info.h"
#include "game/match/mode.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace qz {

class PPrefBoolVariable;
class PPrefDatetimeVariable;
class PvPArenaSO;

/// A day or a division against the current one.
ENGINE_ENUM(LeagueStatus, Passed, Present, Upcoming);

/// How a league bot plays. Offline bots are never shown online.
ENGINE_ENUM(LeagueBotDifficulty, Offline, Easy, Medium, Hard, Veryhard, Insane, Brutal, Impossible);

/// One step of the league's ladder, climbed in a day.
struct LeagueDivision {
  /// What the ranks of a range are paid.
  struct RankBasedRewardLevel {
    RangeIntValue m_RankRange;
    RewardGroupInfo m_RewardInfo;

    const RangeIntValue& rankRange() const { return m_RankRange; }
    const RewardGroupInfo& rewardInfo() const { return m_RewardInfo; }

    ENGINE_RECORD(RankBasedRewardLevel);
  };

  std::string displayName() const { return m_LocalizedDisplayName.Translate(); }
  Ref<Sprite> icon() const { return m_Icon; }
  int playerPoolCount() const { return m_PlayerPoolCount; }
  int playerGetPromotedCount() const { return m_PlayerGetPromotedCount; }
  const OrderedMap<LeagueBotDifficulty, int>& botDifficultyDistribution() const { return m_BotDifficultyDistribution; }
  const RangeIntValue& botOnlineLimit() const { return m_BotOnlineLimit; }
  /// The first level, in order, whose range holds the rank; null when none does.
  const RewardGroupInfo* GetRewardInfoByRank(int rank) const;
  const RewardGroupInfo* bestRewardInfo() const { return GetRewardInfoByRank(1); }
  bool IsGetPromotedByRank(int rank) const { return m_PlayerGetPromotedCount >= rank; }

  Term m_LocalizedDisplayName;
  Ref<Sprite> m_Icon;
  int m_PlayerPoolCount = 20;  ///< With the local player; the division holds one bot fewer.
  int m_PlayerGetPromotedCount = 10;
  std::vector<RankBasedRewardLevel> m_RankBasedRewardLevels;
  OrderedMap<LeagueBotDifficulty, int> m_BotDifficultyDistribution;  ///< The most bots of each difficulty.
  RangeIntValue m_BotOnlineLimit;

  ENGINE_RECORD(LeagueDivision);
};

/// A contestant of the division: a bot of the player database, or the local player (index -1).
struct LeaguePlayer {
  bool isLocalPlayer() const { return playerIndex == -1; }
  std::string name() const;
  Ref<Sprite> avatarThumbnail() const;
  Ref<Sprite> nationalFlag() const;

  int playerIndex = -1;
  float numOfCrowns = 0;
  LeagueBotDifficulty botDifficulty = LeagueBotDifficulty::Offline;
  float botTotalCrowns = 0;  ///< What the bot holds when the division ends.
  bool isOnline = false;

  ENGINE_RECORD(LeaguePlayer);
};

/// How the bots of one difficulty play a day.
struct LeagueBotProfile {
  struct ModeRate {
    float playRate = 0.5f;  ///< Share of the day's matches; only the Normal entry's is read, the rest are Battle.
    float minWinRate = 0.3f;
    float maxWinRate = 0.45f;

    ENGINE_RECORD(ModeRate);
  };

  /// The medals a player of this profile would win in a day in the arena: a bot's crowns for one division.
  float GetRandomTotalCrows(const Ref<PvPArenaSO>& arena) const;

  int minDailyPlayMatch = 3;
  int maxDailyPlayMatch = 6;
  OrderedMap<Mode, ModeRate> playModeRates;

  ENGINE_RECORD(LeagueBotProfile);
};

/// When the player first reached a rank, for the league's analytics.
struct LeaguePlayedTimeToReachRank {
  Ref<PPrefDatetimeVariable> PlayedTimeToReachRank;
  Ref<PPrefBoolVariable> StartPlayTime;

  ENGINE_RECORD(LeaguePlayedTimeToReachRank);
};

/// The analytics name of a division: "Rookie" to "Elite", "Unknown" past them.
std::string LeagueDivisionID(int index);
/// In lower case, as the league's reports send names.
std::string LeagueLower(std::string text);
/// Names in a fixed order whatever their capitals, so that one seed gives one table.
bool LeagueNameBefore(const std::string& a, const std::string& b);
/// Runs a report; a failure in it is logged and stops no screen.
void GuardedReport(const std::function<void()>& report);

}  // namespace qz
