#pragma once

#include <memory>
#include <vector>

#include "engine/core/reflection/enum.h"
#include "game/foundation/prelude.h"

namespace qz {

class PlayerInfo;
class PvPArenaSO;

/// A best-of-N match between two contestants: its status, arena, played rounds and final result. Held by
/// `shared_ptr`; it lives from the pre-match screens until the match scene ends.
class PvPMatch : public Object, public std::enable_shared_from_this<PvPMatch> {
 public:
  ENGINE_NESTED_ENUM(Status, Waiting, InProgress, Completed);

  /// The result of a round, and once the match can complete, of the match.
  class EndgameData : public Object {
   public:
    virtual std::shared_ptr<PvPMatch> match() const { return m_Match.lock(); }
    virtual void SetMatch(const std::shared_ptr<PvPMatch>& match) { m_Match = match; }
    /// The round ended because a contestant left.
    virtual bool isAnyContestantAFK() const { return m_IsAnyContestantAFK; }
    virtual void SetIsAnyContestantAFK(bool afk) { m_IsAnyContestantAFK = afk; }
    /// The loser when a contestant left; else none.
    virtual std::shared_ptr<PlayerInfo> contestantAFK() const;
    virtual std::shared_ptr<PlayerInfo> winner() const { return m_Winner; }
    virtual void SetWinner(std::shared_ptr<PlayerInfo> winner) { m_Winner = std::move(winner); }
    /// Whichever of contestants A and B is not the winner; none without a winner.
    virtual std::shared_ptr<PlayerInfo> loser() const;

   private:
    ENGINE_TYPE(EndgameData, Object);

    std::weak_ptr<PvPMatch> m_Match;  // The match holds its result, so this must not hold the match.
    bool m_IsAnyContestantAFK = false;
    std::shared_ptr<PlayerInfo> m_Winner;
  };

  /// One played round.
  class Round {
   public:
    Round(const std::shared_ptr<PvPMatch>& match, const EndgameData& endgameData)
        : m_Match(match), m_Winner(endgameData.winner()) {}
    Round(const std::shared_ptr<PvPMatch>& match, std::shared_ptr<PlayerInfo> winner)
        : m_Match(match), m_Winner(std::move(winner)) {}
    virtual ~Round() = default;

    /// Counted from 1.
    virtual int round() const { return roundIndex() + 1; }
    /// -1 once the round is no longer in its match.
    virtual int roundIndex() const;
    virtual std::shared_ptr<PlayerInfo> winner() const { return m_Winner; }
    virtual void SetWinner(std::shared_ptr<PlayerInfo> winner) { m_Winner = std::move(winner); }
    virtual std::shared_ptr<PlayerInfo> loser() const;
    virtual std::shared_ptr<PvPMatch> match() const { return m_Match.lock(); }
    virtual void SetMatch(const std::shared_ptr<PvPMatch>& match) { m_Match = match; }

   private:
    std::weak_ptr<PvPMatch> m_Match;
    std::shared_ptr<PlayerInfo> m_Winner;
  };

  static std::shared_ptr<PvPMatch> CreateMatch(Ref<PvPArenaSO> arena, std::shared_ptr<PlayerInfo> contestantA,
                                               std::shared_ptr<PlayerInfo> contestantB);
  template <class T>
  static std::shared_ptr<T> CreateMatch(Ref<PvPArenaSO> arena, std::shared_ptr<PlayerInfo> contestantA,
                                        std::shared_ptr<PlayerInfo> contestantB) {
    auto match = std::make_shared<T>();
    match->SetStatus(Status::Waiting);
    match->SetArenaSO(arena);
    match->SetContestantA(std::move(contestantA));
    match->SetContestantB(std::move(contestantB));
    return match;
  }
  static std::shared_ptr<EndgameData> CreateEndgameData(const std::shared_ptr<PvPMatch>& match,
                                                        std::shared_ptr<PlayerInfo> winner, bool isAnyContestantAFK);
  template <class T>
  static std::shared_ptr<T> CreateEndgameData(const std::shared_ptr<PvPMatch>& match,
                                              std::shared_ptr<PlayerInfo> winner, bool isAnyContestantAFK) {
    auto data = std::make_shared<T>();
    data->SetMatch(match);
    data->SetWinner(std::move(winner));
    data->SetIsAnyContestantAFK(isAnyContestantAFK);
    return data;
  }

  virtual Status status() const { return m_Status; }
  virtual void SetStatus(Status status) { m_Status = status; }
  /// The arena's rounds; 1 without an arena.
  virtual int totalNumOfRounds() const;
  virtual int currentNumOfRounds() const { return static_cast<int>(m_Rounds.size()); }
  virtual const std::vector<std::shared_ptr<Round>>& rounds() const { return m_Rounds; }
  virtual void SetRounds(std::vector<std::shared_ptr<Round>> rounds) { m_Rounds = std::move(rounds); }
  /// All rounds played, a contestant holding the majority of them, or a contestant gone.
  virtual bool isAbleToComplete() const;
  virtual bool isCompleted() const { return status() == Status::Completed; }
  virtual bool isTournament() const;
  virtual bool isContainsLocalPlayer() const;
  virtual bool isVictory() const;
  virtual Ref<PvPArenaSO> arenaSO() const { return m_ArenaSO; }
  virtual void SetArenaSO(Ref<PvPArenaSO> arena) { m_ArenaSO = arena; }
  virtual std::shared_ptr<PlayerInfo> contestantA() const { return m_ContestantA; }
  virtual void SetContestantA(std::shared_ptr<PlayerInfo> contestant) { m_ContestantA = std::move(contestant); }
  virtual std::shared_ptr<PlayerInfo> contestantB() const { return m_ContestantB; }
  virtual void SetContestantB(std::shared_ptr<PlayerInfo> contestant) { m_ContestantB = std::move(contestant); }
  /// The final result; none until the match can complete.
  virtual std::shared_ptr<EndgameData> endgameData() const { return m_EndgameData; }
  virtual void SetEndgameData(std::shared_ptr<EndgameData> data) { m_EndgameData = std::move(data); }

  virtual void NotifyEventMatchPrepared() { onMatchPrepared.Raise(); }
  virtual void NotifyEventMatchStarted() { onMatchStarted.Raise(); }
  virtual void NotifyEventMatchCompleted() { onMatchCompleted.Raise(); }
  virtual void NotifyEventRoundCompleted() { onRoundCompleted.Raise(); }

  /// None when the match is no `T`.
  template <class T>
  std::shared_ptr<T> Cast() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }
  virtual std::shared_ptr<PlayerInfo> GetLocalPlayerInfo() const;
  virtual std::shared_ptr<PlayerInfo> GetOpponentInfo() const;
  virtual void PrepareMatch();
  virtual void StartMatch();
  virtual void EndMatch();
  virtual void EndRound(std::shared_ptr<EndgameData> endgameData);
  virtual int GetTotalNumOfWonRounds(const std::shared_ptr<PlayerInfo>& contestant) const;
  virtual void RemoveAllListeners();

  /// Whether a round was left by a contestant, which settles the match.
  bool hasContestantLeft() const { return m_HasContestantLeft; }

  Event<> onMatchPrepared;
  Event<> onMatchStarted;
  Event<> onMatchCompleted;
  Event<> onRoundCompleted;

 protected:
  /// The number of won rounds that settles the match.
  int majority() const;
  /// Stores the final result. Subclasses settle what depends on the moment of the result here.
  virtual void StoreFinalResult(std::shared_ptr<EndgameData> endgameData) { m_EndgameData = std::move(endgameData); }

 private:
  ENGINE_TYPE(PvPMatch, Object);

  Status m_Status = Status::Waiting;
  std::vector<std::shared_ptr<Round>> m_Rounds;
  Ref<PvPArenaSO> m_ArenaSO;
  std::shared_ptr<PlayerInfo> m_ContestantA;
  std::shared_ptr<PlayerInfo> m_ContestantB;
  std::shared_ptr<EndgameData> m_EndgameData;
  bool m_HasContestantLeft = false;
};

}  // namespace qz
