#pragma once

#include "game/match/mode.h"
#include "game/missions/trackers/mission_progress_tracker.h"

namespace qz {

class EventParams;
class QZPvPMatch;

/// Counts finished matches that pass `Counts`. The match is in slot 0 of the match codes.
class MatchResult_MissionProgressTracker : public MissionProgressTracker {
 public:
  void InitTracker() override;
  void ClearTracker() override;

 protected:
  virtual bool Counts(const QZPvPMatch& match) const = 0;

 private:
  ENGINE_TYPE(MatchResult_MissionProgressTracker, MissionProgressTracker);
  void OnFinalRound(const EventParams& parameters);
};

/// Counts started matches that pass `Counts`.
class MatchStart_MissionProgressTracker : public MissionProgressTracker {
 public:
  void InitTracker() override;
  void ClearTracker() override;

 protected:
  virtual bool Counts(const QZPvPMatch& match) const = 0;

 private:
  ENGINE_TYPE(MatchStart_MissionProgressTracker, MissionProgressTracker);
  void OnStart(const EventParams& parameters);
};

/// The match of a match code's slot 0, or none.
std::shared_ptr<QZPvPMatch> MatchOf(const EventParams& parameters);

#define QZ_MATCH_TRACKER(Name, Kind)                        \
  class Name final : public Kind##_MissionProgressTracker { \
   protected:                                               \
    bool Counts(const QZPvPMatch& match) const override;    \
                                                            \
   private:                                                 \
    ENGINE_TYPE(Name, Kind##_MissionProgressTracker);       \
  }

QZ_MATCH_TRACKER(MatchWins_Count_Any_ProgressTracker, MatchResult);
QZ_MATCH_TRACKER(MatchWins_Count_Duel_ProgressTracker, MatchResult);
/// Rank 1 of a battle, won or not.
QZ_MATCH_TRACKER(Battle_Top_1_ProgressTracker, MatchResult);
QZ_MATCH_TRACKER(BossDefeats_Count_ProgressTracker, MatchResult);
/// At the start, so a match left early counts too.
QZ_MATCH_TRACKER(MatchPlay_Count_Any_ProgressTracker, MatchStart);
QZ_MATCH_TRACKER(MatchPlay_Count_Duel_ProgressTracker, MatchStart);
QZ_MATCH_TRACKER(MatchPlay_Count_BattleRoyale_ProgressTracker, MatchStart);

#undef QZ_MATCH_TRACKER

}  // namespace qz
