/*
 * Passes the game's named events to the publisher's kit through one library object. Most methods
 * hand a fixed or given name to Named, while missions and mini levels use the kit's own calls. The
 * arena methods and SendEventLog send nothing. Parameters come as shared pointers that may be
 * null: Named lets null through, and the mission and mini-level starts and ends that take
 * parameters get an empty set instead. The one thing counted here is the mini levels, and that
 * count is kept in Preferences, not in the object.
 */
#include "game/analytics/services/qz_firebase_analytics_service.h"

#include <climits>

#include "engine/storage/preferences.h"

namespace qz {

ENGINE_DESCRIBE(QZFirebaseAnalyticsService) {}

namespace {

using QZAnalyticsEvents::FireBaseEvent;

// The kit's mission calls take a reference, so a null pointer needs a real set to stand for it.
// That set is static because a local one would be gone on return. Otherwise the result refers into
// the caller's set and is good only while the caller holds it.
const AnalyticsParameters& OrEmpty(const SharedAnalyticsParameters& parameters) {
  static const AnalyticsParameters kNone;
  return parameters ? *parameters : kNone;
}

}  // namespace

void QZFirebaseAnalyticsService::OnCreate() { library_.Initialize(); }

void QZFirebaseAnalyticsService::SendEventLog(const std::string&, const AnalyticsParameters&) {}

void QZFirebaseAnalyticsService::Named(std::string_view eventName, const SharedAnalyticsParameters& parameters) const {
  // get() only lends the set for this call; null is allowed and reaches the record as null.
  library_.LogEvent(eventName, parameters.get(), false, false);
}

void QZFirebaseAnalyticsService::SendEventMissionStarted(int missionID, const SharedAnalyticsParameters& parameters) {
  library_.MissionStarted(missionID, OrEmpty(parameters));
}

void QZFirebaseAnalyticsService::SendEventMissionComplete(const SharedAnalyticsParameters& parameters) {
  library_.MissionComplete(OrEmpty(parameters));
}

void QZFirebaseAnalyticsService::SendEventMissionFailed(const SharedAnalyticsParameters& parameters) {
  library_.MissionFailed(OrEmpty(parameters));
}

void QZFirebaseAnalyticsService::LogMiniLevelStarted(const SharedAnalyticsParameters& parameters) {
  // A stored count out of range (negative, at the top, or of another kind) counts on from its nearest bound.
  const std::string key = FireBaseEvent::GetMiniMissionKey();
  // With nothing stored this reads 0 and stores 1. The upper bound keeps the addition from
  // overflowing: a stored INT_MAX is read as INT_MAX - 1 and goes back as INT_MAX. Each start
  // counts, so playing the same mini level again also moves the number on.
  Preferences::SetInt(key, Preferences::GetInt(key, 0, 0, INT_MAX - 1) + 1);
  // The number sent is the one just stored, so the count must be raised before this line.
  library_.MiniLevelStarted(Preferences::GetInt(key, 1), OrEmpty(parameters));
}

// Neither ending sends or changes the count; the number went out with the start.
void QZFirebaseAnalyticsService::LogMiniLevelCompleted() { library_.MiniLevelCompleted(); }

void QZFirebaseAnalyticsService::LogMiniLevelFailed() { library_.MiniLevelFailed(); }

// Arena events may be reported, but no line results from them.
void QZFirebaseAnalyticsService::LogArenaStarted(const SharedAnalyticsParameters&) {}

void QZFirebaseAnalyticsService::LogArenaCompleted(const SharedAnalyticsParameters&) {}

void QZFirebaseAnalyticsService::LogItemEquip(const SharedAnalyticsParameters& parameters) {
  Named("itemEquip", parameters);
}

void QZFirebaseAnalyticsService::LogItemUpgrade(const SharedAnalyticsParameters& parameters) {
  Named("itemUpgrade", parameters);
}

void QZFirebaseAnalyticsService::LogTutorial(const SharedAnalyticsParameters& parameters) {
  Named("tutorialStep", parameters);
}

void QZFirebaseAnalyticsService::LogBossMenu(const std::string& eventName,
                                             const SharedAnalyticsParameters& parameters) {
  Named(eventName, parameters);
}

void QZFirebaseAnalyticsService::LogBossFight(const std::string& eventName,
                                              const SharedAnalyticsParameters& parameters) {
  Named(eventName, parameters);
}

void QZFirebaseAnalyticsService::LogBoxAvailable(const SharedAnalyticsParameters& parameters) {
  Named("boxAvailable", parameters);
}

void QZFirebaseAnalyticsService::LogBoxOpen(const SharedAnalyticsParameters& parameters) {
  Named("boxOpen", parameters);
}

void QZFirebaseAnalyticsService::LogBattleRoyale(const std::string& eventName,
                                                 const SharedAnalyticsParameters& parameters) {
  Named(eventName, parameters);
}

void QZFirebaseAnalyticsService::LogCurrencyTransaction(const SharedAnalyticsParameters& parameters) {
  Named("currencyTransaction", parameters);
}

void QZFirebaseAnalyticsService::LogFlip(const std::string& eventName, const SharedAnalyticsParameters& parameters) {
  Named(eventName, parameters);
}

void QZFirebaseAnalyticsService::LogUpgradeNowShown(const SharedAnalyticsParameters& parameters) {
  Named("upgradeNowShown", parameters);
}

void QZFirebaseAnalyticsService::LogUpgradeNowClicked(const SharedAnalyticsParameters& parameters) {
  Named("upgradeNowClicked", parameters);
}

void QZFirebaseAnalyticsService::LogPopupAction(const SharedAnalyticsParameters& parameters) {
  Named("popUpAction", parameters);
}

void QZFirebaseAnalyticsService::LogIAPLocationPurchased(const SharedAnalyticsParameters& parameters) {
  Named("iapLocationPurchased", parameters);
}

void QZFirebaseAnalyticsService::LogTrophyChange(const SharedAnalyticsParameters& parameters) {
  Named("trophyChange", parameters);
}

// The name is not checked against the fixed ones: "boxOpen" given here makes the same call as
// LogBoxOpen.
void QZFirebaseAnalyticsService::CustomLogEvent(const std::string& eventName,
                                                const SharedAnalyticsParameters& parameters) {
  Named(eventName, parameters);
}

}  // namespace qz
