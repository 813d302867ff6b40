/*
 * Declares the battle family of analytics events as two matching halves: static operations for
 * game code to call, and a nested interface for receiving services to implement. An operation
 * takes the manager first and the event's values after it, and its body passes them to the
 * interface method of the same name. A new event therefore needs a pure virtual method, a static
 * operation and a body whose argument orders agree. Arena numbers do not share one base across the
 * family, so check the operation's comment before passing one.
 */
#pragma once

#include <string>

#include "game/analytics/qz_analytics_manager.h"

namespace qz::QZAnalyticsEvents {

/// Matches: unlocks, results, streaks, ranking and what a match started with. Where the interface takes the days since
/// installation and the operation does not, they are read for each service as it receives the call.
struct PVPEvent {
  // Being nested, this is a type of its own, distinct from the ILogger of the other families, and
  // LogEvent<ILogger> inside PVPEvent means this one. The event methods are pure, so adding one
  // leaves an implementing class abstract until it overrides the new method.
  class ILogger {
   public:
    // Lets an implementing object be destroyed through a pointer to this interface.
    virtual ~ILogger() = default;
    // daysSinceInstall is filled in by the static UnlockPVP and sits before the caller's last
    // value, so the two parameter lists differ in the middle and not at the end.
    virtual void UnlockPVP(const std::string& status, int arena, int daysSinceInstall, int valueTimeFollowingArena) = 0;
    virtual void UnlockBattlePvP(int daysSinceInstall) = 0;
    virtual void Match(int count, int daysSinceInstall) = 0;
    // The string is passed by reference; an implementation that needs it after returning has to
    // copy it.
    virtual void LogPVPStatus(const std::string& status, int arena, int timesPlayed) = 0;
    virtual void LogSinglePVP(const std::string& status, int arena, const std::string& combination, int timesPlayed,
                              int timeEndRound) = 0;
    virtual void LogPVPVictoryOrDefeated(const std::string& status, int arena, int timesPlayed, int timeEndRound) = 0;
    virtual void LogBattleInteraction(int arena, int playerTop, int times, int interactionMilestones) = 0;
    virtual void LogPVPPlayerKillBattleMode(int arena, const std::string& stageName, int killerNumber,
                                            int timeEndRound) = 0;
    virtual void LogAIProfile(const std::string& profileName, const std::string& advantageState,
                              const std::string& status) = 0;
    virtual void Streak(const std::string& status, int count) = 0;
    virtual void Ranking(int rank, int daysSinceInstall) = 0;
    virtual void PlayWithoutAttack() = 0;
    virtual void PlayWithFullSlot(const std::string& mode) = 0;
    // The operation does not convert the arena, so an implementation receives it counted from 1:
    // value 1 means the arena that UnlockPVP reports as 0.
    virtual void LogPlayWithBoss(int arenaCurrent, const std::string& mode, const std::string& specialBot) = 0;
    virtual void LogPVPBotDeadth(const std::string& mode, const std::string& stageName, const std::string& whoDie,
                                 const std::string& causeOfDeath) = 0;
    virtual void LogQuitCheck(const std::string& mode, const std::string& stageName, const std::string& mainPhase,
                              const std::string& subPhase) = 0;
    // The whole-number time comes before the fractional timePlayed; an override has to keep both
    // types to match this signature.
    virtual void LogBattleStatus(const std::string& status, int arena, const std::string& combination, int time,
                                 float timePlayed) = 0;
    virtual void LogFlipTiming(int arenaIndex, const std::string& status) = 0;
  };

  /// `arena` is the 0-based index.
  static void UnlockPVP(const Ref<QZAnalyticsManager>& manager, const std::string& status, int arena,
                        int valueTimeFollowingArena);
  static void UnlockBattlePvP(const Ref<QZAnalyticsManager>& manager);
  // The caller gives only the count; the day is added on the way to the interface, so Match with
  // 12 on day 3 is received as 12 and 3.
  static void Match(const Ref<QZAnalyticsManager>& manager, int count);
  static void LogPVPStatus(const Ref<QZAnalyticsManager>& manager, const std::string& status, int arena,
                           int timesPlayed);
  /// `arena` is the 0-based index.
  static void LogSinglePVP(const Ref<QZAnalyticsManager>& manager, const std::string& status, int arena,
                           const std::string& combination, int timesPlayed, int timeEndRound);
  static void LogPVPVictoryOrDefeated(const Ref<QZAnalyticsManager>& manager, const std::string& status, int arena,
                                      int timesPlayed, int timeEndRound);
  static void LogBattleInteraction(const Ref<QZAnalyticsManager>& manager, int arena, int playerTop, int times,
                                   int interactionMilestones);
  static void LogPVPPlayerKillBattleMode(const Ref<QZAnalyticsManager>& manager, int arena,
                                         const std::string& stageName, int killerNumber, int timeEndRound);
  static void LogAIProfile(const Ref<QZAnalyticsManager>& manager, const std::string& profileName,
                           const std::string& advantageState, const std::string& status);
  static void Streak(const Ref<QZAnalyticsManager>& manager, const std::string& status, int count);
  static void Ranking(const Ref<QZAnalyticsManager>& manager, int rank);
  // Carries no values: the call itself is the whole report.
  static void PlayWithoutAttack(const Ref<QZAnalyticsManager>& manager);
  static void PlayWithFullSlot(const Ref<QZAnalyticsManager>& manager, const std::string& mode);
  /// `arenaCurrent` counts from 1.
  static void LogPlayWithBoss(const Ref<QZAnalyticsManager>& manager, int arenaCurrent, const std::string& mode,
                              const std::string& specialBot);
  // All four values are strings, so a mistaken order compiles; the stage name goes second, as it
  // does in LogQuitCheck.
  static void LogPVPBotDeadth(const Ref<QZAnalyticsManager>& manager, const std::string& mode,
                              const std::string& stageName, const std::string& whoDie, const std::string& causeOfDeath);
  static void LogQuitCheck(const Ref<QZAnalyticsManager>& manager, const std::string& mode,
                           const std::string& stageName, const std::string& mainPhase, const std::string& subPhase);
  static void LogBattleStatus(const Ref<QZAnalyticsManager>& manager, const std::string& status, int arena,
                              const std::string& combination, int time, float timePlayed);
  /// `arenaIndex` counts from 1.
  static void LogFlipTiming(const Ref<QZAnalyticsManager>& manager, int arenaIndex, const std::string& status);
};

}  // namespace qz::QZAnalyticsEvents
