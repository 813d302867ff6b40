#pragma once

#include <memory>
#include <vector>

#include "game/foundation/events/event_code.h"
#include "game/foundation/events/event_params.h"
#include "game/match/record/pvp_match.h"

namespace qz {

class PlayerInfoVariable;

/// Moves matches through their lifecycle and tells the game of each step on the bus, with the match as the one
/// parameter. Each step ignores a match in a state where it makes no sense, so nothing is raised or counted twice.
class PvPMatchManager : public Component {
 public:
  /// Raises the code when it is set; otherwise nothing.
  virtual void NotifyEvent(const EventCode& eventCode, const EventParams& parameters);
  /// The first match in progress that the player takes part in; none without one.
  virtual std::shared_ptr<PvPMatch> GetCurrentMatchOfPlayer() const;
  virtual void PrepareMatch(const std::shared_ptr<PvPMatch>& match);
  virtual void StartMatch(const std::shared_ptr<PvPMatch>& match);
  /// Counts the match in its arena as won, abandoned or lost.
  virtual void EndMatch(const std::shared_ptr<PvPMatch>& match);
  /// Records the round, and when the match can complete, ends its final round too.
  virtual void EndRound(const std::shared_ptr<PvPMatch>& match, std::shared_ptr<PlayerInfo> winner,
                        bool isAnyContestantAFK);
  virtual void EndFinalRound(const std::shared_ptr<PvPMatch>& match);

  const std::vector<std::shared_ptr<PvPMatch>>& inProgressMatches() const { return m_InProgressMatches; }

 protected:
  EventCode m_MatchPreparedEventCode;
  EventCode m_MatchStartedEventCode;
  EventCode m_MatchCompletedEventCode;
  EventCode m_RoundCompletedEventCode;
  EventCode m_FinalRoundCompletedEventCode;
  Ref<PlayerInfoVariable> m_InfoOfOpponent;  ///< Receives the opponent of the match being prepared.

 private:
  ENGINE_TYPE(PvPMatchManager, Component);

  std::vector<std::shared_ptr<PvPMatch>> m_InProgressMatches;
};

}  // namespace qz
