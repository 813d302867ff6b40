/*
 * Forwards progress events to the services that implement ProgressionEvent::ILogger. Each method
 * names its interface method and hands Deliver the arguments unchanged, with the status first.
 * Nothing is stored, checked or converted on the way, so units, numbering and the spelling of
 * statuses are settled by the caller.
 */
#include "game/analytics/families/progression_event.h"

namespace qz::QZAnalyticsEvents {

void ProgressionEvent::ClaimBossProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                                 int bossID, const std::string& type) {
  // The boss is identified by number; type is free text that goes on as given.
  Deliver(manager, &ILogger::ClaimBossProgressionEvent, status, bossID, type);
}

void ProgressionEvent::WinStreakProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                                 int milestoneIndex, int currentTrophyMilestone) {
  // Two different milestones travel together: the index within the streak and the current one on
  // the trophy road. Both are int, so only their order keeps them apart.
  Deliver(manager, &ILogger::WinStreakProgressionEvent, status, milestoneIndex, currentTrophyMilestone);
}

void ProgressionEvent::PiggyBankProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                                 int currentArena, int level) {
  // Arena first, then level. For a bank at level 3 in the first arena the numbers are 1, 3.
  Deliver(manager, &ILogger::PiggyBankProgressionEvent, status, currentArena, level);
}

void ProgressionEvent::SeasonProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                              int seasonID, int SeasonPassMilestonesID,
                                              int playedTimeToCompleteAMilestone) {
  // The played time is passed as a bare number, so services see whatever unit the caller used.
  Deliver(manager, &ILogger::SeasonProgressionEvent, status, seasonID, SeasonPassMilestonesID,
          playedTimeToCompleteAMilestone);
}

void ProgressionEvent::MissionRoundProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                                    int seasonID, int SeasonPassMilestonesID) {
  // Identifies the milestone by the same season and milestone pair as SeasonProgressionEvent, but
  // sends no played time.
  Deliver(manager, &ILogger::MissionRoundProgressionEvent, status, seasonID, SeasonPassMilestonesID);
}

void ProgressionEvent::EnterSeasonTabProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                                      int currentArena, const std::string& missionStatus) {
  Deliver(manager, &ILogger::EnterSeasonTabProgressionEvent, status, currentArena, missionStatus);
}

void ProgressionEvent::BuySkinProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                               const std::string& partname_SkinID, const std::string& currentcyType) {
  // The currency is a string here, unlike in the sink and source events, which pass the
  // CurrencyType enum. The part name and skin ID arrive already joined in one argument.
  Deliver(manager, &ILogger::BuySkinProgressionEvent, status, partname_SkinID, currentcyType);
}

void ProgressionEvent::LeaguePromotionProgressionEvent(const Ref<QZAnalyticsManager>& manager,
                                                       const std::string& status, int weeklyID, int divisionID) {
  Deliver(manager, &ILogger::LeaguePromotionProgressionEvent, status, weeklyID, divisionID);
}

void ProgressionEvent::LogProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                           const std::string& content) {
  // The general form, for progress that fits none of the typed methods: everything beyond the
  // status has to be packed into content.
  Deliver(manager, &ILogger::LogProgressionEvent, status, content);
}

void ProgressionEvent::SinkProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                            int trophyMilestonesID, CurrencyType currencyType, int amount) {
  // The amount keeps the sign the caller gave it. Its arguments match those of
  // SourceProgressionEvent exactly, so the method called is what tells the service the direction.
  Deliver(manager, &ILogger::SinkProgressionEvent, status, trophyMilestonesID, currencyType, amount);
}

void ProgressionEvent::SourceProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                              int trophyMilestonesID, CurrencyType currencyType, int amount) {
  // Must name the source method: pointing at the sink one would compile just as well, since both
  // have the same signature, and would report the currency in the wrong direction.
  Deliver(manager, &ILogger::SourceProgressionEvent, status, trophyMilestonesID, currencyType, amount);
}

void ProgressionEvent::StageProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                             const std::string& stageID, const std::string& difficulty,
                                             int playedTime) {
  // The stage ID is text, not a number like the season and milestone IDs, so it can hold more than
  // digits.
  Deliver(manager, &ILogger::StageProgressionEvent, status, stageID, difficulty, playedTime);
}

void ProgressionEvent::LadderedOfferProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                                     const std::string& set, const std::string& pack) {
  // set and pack are both strings and stay in this order, the set before the pack within it.
  Deliver(manager, &ILogger::LadderedOfferProgressionEvent, status, set, pack);
}

}  // namespace qz::QZAnalyticsEvents
