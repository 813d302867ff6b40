/*
 * Turns each battle call made on PVPEvent into a call on the nested ILogger interface, handed out
 * through the manager. Most operations give Deliver a member pointer and their own arguments,
 * which works because both parameter lists line up. UnlockPVP, UnlockBattlePvP, Match and Ranking
 * build a lambda for LogEvent instead, since a day count has to be added to what the caller gave.
 * No state is kept here, so no operation depends on an earlier one.
 */
#include "game/analytics/families/pvp_event.h"

#include "game/analytics/analytics_support.h"

namespace qz::QZAnalyticsEvents {

// The day count goes third, between arena and valueTimeFollowingArena. All three are ints, so a
// swap would compile and fill the wrong fields: arena 2 and value 30 on day 5 have to arrive as 2,
// 5, 30.
void PVPEvent::UnlockPVP(const Ref<QZAnalyticsManager>& manager, const std::string& status, int arena,
                         int valueTimeFollowingArena) {
  // The lambda captures by reference, status included, so it must not be kept beyond this call.
  manager->LogEvent<ILogger>([&](ILogger& logger) {
    logger.UnlockPVP(status, arena, DateTimeUtils::DaysSinceInstalled(), valueTimeFollowingArena);
  });
}

void PVPEvent::UnlockBattlePvP(const Ref<QZAnalyticsManager>& manager) {
  manager->LogEvent<ILogger>([](ILogger& logger) { logger.UnlockBattlePvP(DateTimeUtils::DaysSinceInstalled()); });
}

// The day count comes last here and in Ranking: count 12 on day 3 is passed as 12, 3.
void PVPEvent::Match(const Ref<QZAnalyticsManager>& manager, int count) {
  manager->LogEvent<ILogger>([&](ILogger& logger) { logger.Match(count, DateTimeUtils::DaysSinceInstalled()); });
}

void PVPEvent::LogPVPStatus(const Ref<QZAnalyticsManager>& manager, const std::string& status, int arena,
                            int timesPlayed) {
  // The arguments after the member pointer follow the order of the interface method. arena and
  // timesPlayed are both ints, so the compiler would not notice them changing places.
  Deliver(manager, &ILogger::LogPVPStatus, status, arena, timesPlayed);
}

void PVPEvent::LogSinglePVP(const Ref<QZAnalyticsManager>& manager, const std::string& status, int arena,
                            const std::string& combination, int timesPlayed, int timeEndRound) {
  Deliver(manager, &ILogger::LogSinglePVP, status, arena, combination, timesPlayed, timeEndRound);
}

void PVPEvent::LogPVPVictoryOrDefeated(const Ref<QZAnalyticsManager>& manager, const std::string& status, int arena,
                                       int timesPlayed, int timeEndRound) {
  Deliver(manager, &ILogger::LogPVPVictoryOrDefeated, status, arena, timesPlayed, timeEndRound);
}

void PVPEvent::LogBattleInteraction(const Ref<QZAnalyticsManager>& manager, int arena, int playerTop, int times,
                                    int interactionMilestones) {
  // Four ints in a row, told apart by position alone; a change of order in the interface has to be
  // repeated here by hand.
  Deliver(manager, &ILogger::LogBattleInteraction, arena, playerTop, times, interactionMilestones);
}

void PVPEvent::LogPVPPlayerKillBattleMode(const Ref<QZAnalyticsManager>& manager, int arena,
                                          const std::string& stageName, int killerNumber, int timeEndRound) {
  Deliver(manager, &ILogger::LogPVPPlayerKillBattleMode, arena, stageName, killerNumber, timeEndRound);
}

void PVPEvent::LogAIProfile(const Ref<QZAnalyticsManager>& manager, const std::string& profileName,
                            const std::string& advantageState, const std::string& status) {
  Deliver(manager, &ILogger::LogAIProfile, profileName, advantageState, status);
}

void PVPEvent::Streak(const Ref<QZAnalyticsManager>& manager, const std::string& status, int count) {
  Deliver(manager, &ILogger::Streak, status, count);
}

void PVPEvent::Ranking(const Ref<QZAnalyticsManager>& manager, int rank) {
  manager->LogEvent<ILogger>([&](ILogger& logger) { logger.Ranking(rank, DateTimeUtils::DaysSinceInstalled()); });
}

void PVPEvent::PlayWithoutAttack(const Ref<QZAnalyticsManager>& manager) {
  Deliver(manager, &ILogger::PlayWithoutAttack);
}

void PVPEvent::PlayWithFullSlot(const Ref<QZAnalyticsManager>& manager, const std::string& mode) {
  Deliver(manager, &ILogger::PlayWithFullSlot, mode);
}

void PVPEvent::LogPlayWithBoss(const Ref<QZAnalyticsManager>& manager, int arenaCurrent, const std::string& mode,
                               const std::string& specialBot) {
  // arenaCurrent is forwarded as it came, with no shift of base: the first arena is 1 here but 0
  // in UnlockPVP.
  Deliver(manager, &ILogger::LogPlayWithBoss, arenaCurrent, mode, specialBot);
}

void PVPEvent::LogPVPBotDeadth(const Ref<QZAnalyticsManager>& manager, const std::string& mode,
                               const std::string& stageName, const std::string& whoDie,
                               const std::string& causeOfDeath) {
  Deliver(manager, &ILogger::LogPVPBotDeadth, mode, stageName, whoDie, causeOfDeath);
}

void PVPEvent::LogQuitCheck(const Ref<QZAnalyticsManager>& manager, const std::string& mode,
                            const std::string& stageName, const std::string& mainPhase, const std::string& subPhase) {
  Deliver(manager, &ILogger::LogQuitCheck, mode, stageName, mainPhase, subPhase);
}

void PVPEvent::LogBattleStatus(const Ref<QZAnalyticsManager>& manager, const std::string& status, int arena,
                               const std::string& combination, int time, float timePlayed) {
  // time is an int and timePlayed a float, and the two convert into each other implicitly, so keep
  // them in this order.
  Deliver(manager, &ILogger::LogBattleStatus, status, arena, combination, time, timePlayed);
}

void PVPEvent::LogFlipTiming(const Ref<QZAnalyticsManager>& manager, int arenaIndex, const std::string& status) {
  Deliver(manager, &ILogger::LogFlipTiming, arenaIndex, status);
}

}  // namespace qz::QZAnalyticsEvents
