#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/singleton.h"
#include "game/shop/ads/abstract_ads_service.h"

namespace qz {

class HighestAchievedPPrefFloatTracker;
class ModeVariable;

/// The interstitials between screens: after a duel, after the build screen, after claiming a prize of the trophy road,
/// of a boss or of the win streak, after leaving a boss's robot for later, and after giving up a streak. Each shows
/// only while interstitials are on, from a medal count, at a placement that is switched on, when one is ready, and
/// never once ads are removed.
class QZInterstitialAds : public Singleton<QZInterstitialAds> {
 public:
  /// Shows one at `location` when every condition holds; otherwise does nothing, and `onCompleted` is not called.
  static void ShowAds(AdsLocation location, AdCallback onCompleted = {}, std::vector<std::string> parameters = {});
  /// Whether `ShowAds` would show one now.
  bool CanShow(AdsLocation location) const;

  static constexpr std::string_view MAIN_SCENE = "MainScene";
  static constexpr std::string_view DUEL_SCENE = "PvP";

 protected:
  void OnCreateInstance() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(QZInterstitialAds, Singleton<QZInterstitialAds>);
  void OnExitPreviousButton(const EventParams& parameters);
  void OnLoadSceneCompleted(const EventParams& parameters);
  void OnTrophyRoadClaim() { Start(AfterNextUnpack(AdsLocation::IS_AfterClaimingTrophyRoadUI)); }
  void OnBossClaim() { Start(AfterNextUnpack(AdsLocation::IS_AfterClaimingBossRewardUI)); }
  /// A boss's robot left to claim later.
  void OnBossClaimLater() { ShowAds(AdsLocation::IS_AfterClickingClaimLaterBossUI); }
  void OnAfterLoseItAnimation() { ShowAds(AdsLocation::IS_AfterClickingLoseItKeepWinStreakUI); }
  void OnWinStreakClaim() { Start(AfterNextUnpack(AdsLocation::IS_AfterClaimingWinStreakUI)); }
  void OnUnpackDone() { ++unpacksDone_; }
  void OnHomeSetupCompleted() { ++homeSetups_; }
  Routine AfterNextUnpack(AdsLocation location);
  Routine AfterDuel(int homeSetupsBefore);

  bool m_IsEnabled = true;
  int m_FirstShowMedals = 300;
  std::vector<AdsLocation> m_EnabledLocations;
  Ref<HighestAchievedPPrefFloatTracker> m_HighestMedal;
  Ref<ModeVariable> m_CurrentMode;
  int unpacksDone_ = 0;
  int homeSetups_ = 0;  ///< Set-ups of the home screen's trophy road button: one each time the home screen loads.
};

}  // namespace qz
