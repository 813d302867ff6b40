#pragma once

#include <optional>

#include "game/foundation/events/event_params.h"
#include "game/match/mode.h"
#include "game/match/record/pvp_match.h"

namespace qz {

class PlayerInfoVariable;

/// A match of any number of contestants in one of the play modes. It keeps the order in which contestants dropped
/// out, from which every rank follows, and its own victory rule: the player's team wins when its robots scored at
/// least as many kills as all other robots together. Contestants A and B stay empty.
class QZPvPMatch : public PvPMatch {
 public:
  /// The match that a raise carries in slot `index`, declared as this class or as its base; null when it holds none.
  static std::shared_ptr<QZPvPMatch> In(const EventParams& parameters, int index = 0);

  /// The result, with the seconds that were left on the level clock when it was made.
  class QZEndgameData : public EndgameData {
   public:
    int remainingTime = 0;
    bool isTimesUp() const { return remainingTime < 1; }

   private:
    ENGINE_TYPE(QZEndgameData, EndgameData);
  };

  /// Duels list the player first; battles the opponents first and the player last.
  static std::shared_ptr<QZPvPMatch> CreateMatch(Ref<PvPArenaSO> arena, Mode mode,
                                                 std::vector<Ref<PlayerInfoVariable>> contestants);

  /// The kill rule over every robot there is: team 1's kills against all others'. A tie is a victory, except in a boss
  /// fight, where a fight that ends level (0 to 0 when the time is up) leaves the boss unbeaten.
  static bool IsTeamKillVictory(Mode mode = Mode::Normal);
  /// Kills of the player's team and of all others, as the verdict counts them.
  static std::pair<int, int> TeamKills();

  virtual int rankOfMine() const { return GetRank(GetLocalPlayerInfo()); }
  virtual Mode mode() const { return m_Mode; }
  virtual void SetMode(Mode mode) { m_Mode = mode; }
  virtual std::shared_ptr<QZEndgameData> qzEndgameData() const;
  virtual const std::vector<Ref<PlayerInfoVariable>>& Contestants() const { return m_Contestants; }
  /// The most recent to drop out first.
  virtual const std::vector<std::shared_ptr<PlayerInfo>>& survivingContestantOrders() const {
    return m_SurvivingContestantOrders;
  }
  /// 1 for the last one standing. Those not yet out share the best rank still open.
  virtual int GetRank(const std::shared_ptr<PlayerInfo>& playerInfo) const;
  /// Puts a contestant that dropped out at the front of the order; with one contestant left, that one too.
  virtual void AddSurvivor(const std::shared_ptr<PlayerInfo>& playerInfo);
  /// Ranks 1 and 2 of a battle; the winner of any other match.
  virtual bool CheckVictoryStatus(const std::shared_ptr<PlayerInfo>& playerInfo) const;

  bool isAbleToComplete() const override;
  /// Decided by the kill rule while the match is open, and fixed once the final result is stored, so that kills after
  /// the level cannot change it. A match that the player left is never a victory.
  bool isVictory() const override;
  /// Wraps the result with the level clock's remaining seconds.
  void EndRound(std::shared_ptr<EndgameData> endgameData) override;
  void PrepareMatch() override;
  std::shared_ptr<PlayerInfo> GetLocalPlayerInfo() const override;
  std::shared_ptr<PlayerInfo> GetOpponentInfo() const override;

 protected:
  void StoreFinalResult(std::shared_ptr<EndgameData> endgameData) override;

 private:
  ENGINE_TYPE(QZPvPMatch, PvPMatch);

  /// Whether the player is the one who left.
  bool IsLeftByPlayer(const EndgameData& data) const;

  Mode m_Mode = Mode::Normal;
  std::vector<Ref<PlayerInfoVariable>> m_Contestants;
  std::vector<std::shared_ptr<PlayerInfo>> m_SurvivingContestantOrders;
  std::optional<bool> m_FinalVictory;
};

}  // namespace qz
