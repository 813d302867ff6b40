/*
 * Forwards design moments, with their arguments unchanged, towards the matching methods of
 * DesignEvent::ILogger. A caller passes the manager and the values; the static method picks the
 * ILogger member by pointer, and Deliver takes over from there with all of them. No state is kept
 * here and no argument is checked or converted, so ranges and spelling are the caller's concern. A
 * new moment needs three matching pieces: a pure virtual in ILogger, a static declaration beside
 * it and a forwarder here.
 */
#include "game/analytics/families/design_event.h"

namespace qz::QZAnalyticsEvents {

// Within a member of DesignEvent the name ILogger means the nested class, so the pointer cannot
// pick a method of another event family. The method is virtual, so a call through the pointer runs
// the override of the actual logger.
void DesignEvent::HotOfferBuy(const Ref<QZAnalyticsManager>& manager, int arenaIndex, const std::string& currency,
                              const std::string& offer) {
  Deliver(manager, &ILogger::HotOfferBuy, arenaIndex, currency, offer);
}

void DesignEvent::BossFightUnlock(const Ref<QZAnalyticsManager>& manager, int bossID) {
  Deliver(manager, &ILogger::BossFightUnlock, bossID);
}

// Both arguments are ints, so swapping them still compiles: a player at arena 3 who picks arena 1
// has to arrive as 3, 1.
void DesignEvent::BattlePvPChooseArena(const Ref<QZAnalyticsManager>& manager, int currentArena, int arenaChoosen) {
  Deliver(manager, &ILogger::BattlePvPChooseArena, currentArena, arenaChoosen);
}

// The body, front and upper forwarders have identical parameter types, so the compiler accepts a
// pointer to the wrong one of the three. The name after ILogger:: alone decides which event goes
// out.
void DesignEvent::BodyUsedDesignEvent(const Ref<QZAnalyticsManager>& manager, int trophyMilestonesID,
                                      const std::string& mode, const std::string& bodyName) {
  Deliver(manager, &ILogger::BodyUsedDesignEvent, trophyMilestonesID, mode, bodyName);
}

void DesignEvent::FrontWeaponUsedDesignEvent(const Ref<QZAnalyticsManager>& manager, int trophyMilestonesID,
                                             const std::string& mode, const std::string& frontName) {
  Deliver(manager, &ILogger::FrontWeaponUsedDesignEvent, trophyMilestonesID, mode, frontName);
}

void DesignEvent::UpperWeaponUsedDesignEvent(const Ref<QZAnalyticsManager>& manager, int trophyMilestonesID,
                                             const std::string& mode, const std::string& UpperName) {
  Deliver(manager, &ILogger::UpperWeaponUsedDesignEvent, trophyMilestonesID, mode, UpperName);
}

// The last two arguments are neighbouring ints, so their order here has to follow the ILogger
// declaration by hand; a mix-up would report the played time as the rank.
void DesignEvent::LeagueRankDesignEvent(const Ref<QZAnalyticsManager>& manager, int weekID,
                                        const std::string& divisionID, int rankRange, int playedTimeToReachRank) {
  Deliver(manager, &ILogger::LeagueRankDesignEvent, weekID, divisionID, rankRange, playedTimeToReachRank);
}

// The mission kind is in none of the arguments. Prelude, today, weekly and season missions differ
// only by the ILogger method named, and all four take the same types in the same order.
void DesignEvent::PreludeMissionDesignEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                            int seasonID, const std::string& missionID,
                                            const std::string& missionDifficulty) {
  Deliver(manager, &ILogger::PreludeMissionDesignEvent, status, seasonID, missionID, missionDifficulty);
}

void DesignEvent::TodayMissionDesignEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                          int seasonID, const std::string& missionID,
                                          const std::string& missionDifficulty) {
  Deliver(manager, &ILogger::TodayMissionDesignEvent, status, seasonID, missionID, missionDifficulty);
}

void DesignEvent::WeeklyMissionDesignEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                           int seasonID, const std::string& missionID,
                                           const std::string& missionDifficulty) {
  Deliver(manager, &ILogger::WeeklyMissionDesignEvent, status, seasonID, missionID, missionDifficulty);
}

void DesignEvent::SeasonMissionDesignEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                           int seasonID, const std::string& missionID,
                                           const std::string& missionDifficulty) {
  Deliver(manager, &ILogger::SeasonMissionDesignEvent, status, seasonID, missionID, missionDifficulty);
}

// Duel or battle, and equipped or used, are likewise expressed by the method and not by an
// argument, which gives four forwarders with one signature. A use in a battle, for instance, goes
// through SkillUsageBattleUsedDesignEvent.
void DesignEvent::SkillUsageDuelEquipedDesignEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                                   int milestone, const std::string& skillName,
                                                   const std::string& isOpponentUseSkill, int value) {
  Deliver(manager, &ILogger::SkillUsageDuelEquipedDesignEvent, status, milestone, skillName, isOpponentUseSkill, value);
}

void DesignEvent::SkillUsageDuelUsedDesignEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                                int milestone, const std::string& skillName,
                                                const std::string& isOpponentUseSkill, int value) {
  Deliver(manager, &ILogger::SkillUsageDuelUsedDesignEvent, status, milestone, skillName, isOpponentUseSkill, value);
}

void DesignEvent::SkillUsageBattleEquipedDesignEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                                     int milestone, const std::string& skillName,
                                                     const std::string& isOpponentUseSkill, int value) {
  Deliver(manager, &ILogger::SkillUsageBattleEquipedDesignEvent, status, milestone, skillName, isOpponentUseSkill,
          value);
}

void DesignEvent::SkillUsageBattleUsedDesignEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                                  int milestone, const std::string& skillName,
                                                  const std::string& isOpponentUseSkill, int value) {
  Deliver(manager, &ILogger::SkillUsageBattleUsedDesignEvent, status, milestone, skillName, isOpponentUseSkill, value);
}

// The milestone is the whole payload; unlike the skill usage events, this one carries neither a
// status nor a skill name.
void DesignEvent::MissedEquipSkillDesignEvent(const Ref<QZAnalyticsManager>& manager, int milestone) {
  Deliver(manager, &ILogger::MissedEquipSkillDesignEvent, milestone);
}

}  // namespace qz::QZAnalyticsEvents
