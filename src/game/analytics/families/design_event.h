/*
 * Declares one event family as two mirrored halves: an interface that loggers implement, and
 * static methods that callers use to raise the events. Each static method takes the manager first
 * and then the same arguments, in the same order, as the ILogger method of the same name, which it
 * selects for delivery. The halves are kept in step by hand, so a changed parameter has to be
 * changed in both and in the forwarder's definition. Numbers travel by value and texts as const
 * references.
 */
#pragma once

#include <string>

#include "game/analytics/qz_analytics_manager.h"

namespace qz::QZAnalyticsEvents {

/// Design moments: offers bought, bosses unlocked, parts taken into matches, league ranks, missions, skills. Arena
/// numbers count from 1.
struct DesignEvent {
  // The event methods are pure virtual, so a logger can be instantiated only once it implements
  // all of them. Adding one here stops concrete loggers from compiling until they override it, if
  // only with an empty body. Being nested keeps this interface a type of its own, apart from the
  // ILogger that another event family uses.
  class ILogger {
   public:
    // Lets a logger be destroyed through an ILogger pointer with its own destructor running.
    virtual ~ILogger() = default;
    // The texts are references with no promise to outlive the call, so a logger that queues the
    // event or sends it later has to copy them first.
    virtual void HotOfferBuy(int arenaIndex, const std::string& currency, const std::string& offer) = 0;
    virtual void BossFightUnlock(int bossID) = 0;
    virtual void BattlePvPChooseArena(int currentArena, int arenaChoosen) = 0;
    virtual void BodyUsedDesignEvent(int trophyMilestonesID, const std::string& mode, const std::string& bodyName) = 0;
    virtual void FrontWeaponUsedDesignEvent(int trophyMilestonesID, const std::string& mode,
                                            const std::string& frontName) = 0;
    virtual void UpperWeaponUsedDesignEvent(int trophyMilestonesID, const std::string& mode,
                                            const std::string& UpperName) = 0;
    // weekID is a number but divisionID a text, so exchanging these two is a compile error;
    // rankRange and playedTimeToReachRank have no such protection.
    virtual void LeagueRankDesignEvent(int weekID, const std::string& divisionID, int rankRange,
                                       int playedTimeToReachRank) = 0;
    // missionID is a text while seasonID is a number: a caller holding a numeric mission id has to
    // format it first, for example 12 as "12".
    virtual void PreludeMissionDesignEvent(const std::string& status, int seasonID, const std::string& missionID,
                                           const std::string& missionDifficulty) = 0;
    virtual void TodayMissionDesignEvent(const std::string& status, int seasonID, const std::string& missionID,
                                         const std::string& missionDifficulty) = 0;
    virtual void WeeklyMissionDesignEvent(const std::string& status, int seasonID, const std::string& missionID,
                                          const std::string& missionDifficulty) = 0;
    virtual void SeasonMissionDesignEvent(const std::string& status, int seasonID, const std::string& missionID,
                                          const std::string& missionDifficulty) = 0;
    // isOpponentUseSkill is a text although its name reads like a flag. A bool does not convert to
    // std::string, so the caller has to choose the wording, and a logger has to compare strings.
    virtual void SkillUsageDuelEquipedDesignEvent(const std::string& status, int milestone,
                                                  const std::string& skillName, const std::string& isOpponentUseSkill,
                                                  int value) = 0;
    virtual void SkillUsageDuelUsedDesignEvent(const std::string& status, int milestone, const std::string& skillName,
                                               const std::string& isOpponentUseSkill, int value) = 0;
    virtual void SkillUsageBattleEquipedDesignEvent(const std::string& status, int milestone,
                                                    const std::string& skillName, const std::string& isOpponentUseSkill,
                                                    int value) = 0;
    virtual void SkillUsageBattleUsedDesignEvent(const std::string& status, int milestone, const std::string& skillName,
                                                 const std::string& isOpponentUseSkill, int value) = 0;
    virtual void MissedEquipSkillDesignEvent(int milestone) = 0;
  };
  // Being static, the method needs a manager but no DesignEvent object. A literal passed for a
  // text becomes a temporary string that lives until the end of the calling expression, long
  // enough for a synchronous delivery only.
  static void HotOfferBuy(const Ref<QZAnalyticsManager>& manager, int arenaIndex, const std::string& currency,
                          const std::string& offer);
  static void BossFightUnlock(const Ref<QZAnalyticsManager>& manager, int bossID);
  static void BattlePvPChooseArena(const Ref<QZAnalyticsManager>& manager, int currentArena, int arenaChoosen);
  static void BodyUsedDesignEvent(const Ref<QZAnalyticsManager>& manager, int trophyMilestonesID,
                                  const std::string& mode, const std::string& bodyName);
  static void FrontWeaponUsedDesignEvent(const Ref<QZAnalyticsManager>& manager, int trophyMilestonesID,
                                         const std::string& mode, const std::string& frontName);
  static void UpperWeaponUsedDesignEvent(const Ref<QZAnalyticsManager>& manager, int trophyMilestonesID,
                                         const std::string& mode, const std::string& UpperName);
  static void LeagueRankDesignEvent(const Ref<QZAnalyticsManager>& manager, int weekID, const std::string& divisionID,
                                    int rankRange, int playedTimeToReachRank);
  // status is an unconstrained string: a misspelt text compiles and is forwarded as it stands. The
  // constants of DesignEventStatus avoid that.
  static void PreludeMissionDesignEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status, int seasonID,
                                        const std::string& missionID, const std::string& missionDifficulty);
  static void TodayMissionDesignEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status, int seasonID,
                                      const std::string& missionID, const std::string& missionDifficulty);
  static void WeeklyMissionDesignEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status, int seasonID,
                                       const std::string& missionID, const std::string& missionDifficulty);
  static void SeasonMissionDesignEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status, int seasonID,
                                       const std::string& missionID, const std::string& missionDifficulty);
  // skillName and isOpponentUseSkill are neighbours of the same type, and milestone and value are
  // both ints, so either pair can be exchanged without a compile error.
  static void SkillUsageDuelEquipedDesignEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                               int milestone, const std::string& skillName,
                                               const std::string& isOpponentUseSkill, int value);
  static void SkillUsageDuelUsedDesignEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                            int milestone, const std::string& skillName,
                                            const std::string& isOpponentUseSkill, int value);
  static void SkillUsageBattleEquipedDesignEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                                 int milestone, const std::string& skillName,
                                                 const std::string& isOpponentUseSkill, int value);
  static void SkillUsageBattleUsedDesignEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                              int milestone, const std::string& skillName,
                                              const std::string& isOpponentUseSkill, int value);
  // Takes only the milestone, so the call itself cannot tell a logger which skill was concerned.
  static void MissedEquipSkillDesignEvent(const Ref<QZAnalyticsManager>& manager, int milestone);
};

}  // namespace qz::QZAnalyticsEvents
