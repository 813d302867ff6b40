/*
 * Declares the progress events and the interface through which services receive them. Game code
 * calls a static method with the manager and the details, and services get the same details
 * through the ILogger method of the same name. Each event starts with a status string, so a
 * service can treat that argument alike throughout and read the rest according to the method.
 * CurrencyType is included because the sink and source events pass it as an enum.
 */
#pragma once

#include <string>

#include "game/analytics/qz_analytics_manager.h"
#include "game/economy/currency_type.h"

namespace qz::QZAnalyticsEvents {

/// Steps of progress: boss claims, streaks, the piggy bank, the season, league promotions, offers, stages, and the
/// currency of each trophy-road milestone. Arena numbers count from 1.
struct ProgressionEvent {
  // Every method returns void, so a service cannot report a failure back to the game through this
  // interface.
  class ILogger {
   public:
    virtual ~ILogger() = default;
    virtual void ClaimBossProgressionEvent(const std::string& status, int bossID, const std::string& type) = 0;
    // The last argument gives the position on the trophy road at the time, beside the streak's own
    // milestone index.
    virtual void WinStreakProgressionEvent(const std::string& status, int milestoneIndex,
                                           int currentTrophyMilestone) = 0;
    virtual void PiggyBankProgressionEvent(const std::string& status, int currentArena, int level) = 0;
    // Season and milestone are separate IDs, so a milestone is identified by both: milestone 2 of
    // season 1 is not milestone 2 of season 2.
    virtual void SeasonProgressionEvent(const std::string& status, int seasonID, int SeasonPassMilestonesID,
                                        int playedTimeToCompleteAMilestone) = 0;
    virtual void MissionRoundProgressionEvent(const std::string& status, int seasonID, int SeasonPassMilestonesID) = 0;
    // missionStatus is separate from status: the first argument belongs to the event, this one to
    // the missions.
    virtual void EnterSeasonTabProgressionEvent(const std::string& status, int currentArena,
                                                const std::string& missionStatus) = 0;
    // A service that needs part and skin separately has to split the second argument itself.
    virtual void BuySkinProgressionEvent(const std::string& status, const std::string& partname_SkinID,
                                         const std::string& currentcyType) = 0;
    virtual void LeaguePromotionProgressionEvent(const std::string& status, int weeklyID, int divisionID) = 0;
    virtual void LogProgressionEvent(const std::string& status, const std::string& content) = 0;
    // Currency comes as an enum, so a service that sends text has to turn it into a name. A new
    // currency therefore means looking at each service that does so.
    virtual void SinkProgressionEvent(const std::string& status, int trophyMilestonesID, CurrencyType currencyType,
                                      int amount) = 0;
    // Same parameters as the sink event. A service that sums currency per trophy-road milestone
    // can group both by trophyMilestonesID and keep the two directions apart by method.
    virtual void SourceProgressionEvent(const std::string& status, int trophyMilestonesID, CurrencyType currencyType,
                                        int amount) = 0;
    // The difficulty is text and playedTime an int, so fractions of the caller's unit are lost
    // before the call.
    virtual void StageProgressionEvent(const std::string& status, const std::string& stageID,
                                       const std::string& difficulty, int playedTime) = 0;
    virtual void LadderedOfferProgressionEvent(const std::string& status, const std::string& set,
                                               const std::string& pack) = 0;
  };
  // The static methods repeat the interface's parameters after the manager. Adding a parameter to
  // one means changing its ILogger method, the definition and every caller together.
  static void ClaimBossProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status, int bossID,
                                        const std::string& type);
  static void WinStreakProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                        int milestoneIndex, int currentTrophyMilestone);
  static void PiggyBankProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                        int currentArena, int level);
  // The three numbers after the status are all int: season, milestone, played time. For season 4,
  // milestone 7 and time 120, pass 4, 7, 120.
  static void SeasonProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status, int seasonID,
                                     int SeasonPassMilestonesID, int playedTimeToCompleteAMilestone);
  static void MissionRoundProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                           int seasonID, int SeasonPassMilestonesID);
  static void EnterSeasonTabProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                             int currentArena, const std::string& missionStatus);
  static void BuySkinProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                      const std::string& partname_SkinID, const std::string& currentcyType);
  static void LeaguePromotionProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                              int weeklyID, int divisionID);
  static void LogProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                  const std::string& content);
  // The milestone comes before the currency and the amount last; the enum between the two numbers
  // stops them from being exchanged unnoticed if CurrencyType is a scoped enum.
  static void SinkProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                   int trophyMilestonesID, CurrencyType currencyType, int amount);
  static void SourceProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                     int trophyMilestonesID, CurrencyType currencyType, int amount);
  static void StageProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                    const std::string& stageID, const std::string& difficulty, int playedTime);
  // Both the set and the pack are needed to place an offer, and both are plain strings chosen by
  // the caller.
  static void LadderedOfferProgressionEvent(const Ref<QZAnalyticsManager>& manager, const std::string& status,
                                            const std::string& set, const std::string& pack);
};

}  // namespace qz::QZAnalyticsEvents
