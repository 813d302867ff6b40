/*
 * Declares the component that turns in-game event payloads into named analytics events. A typical
 * handler receives an EventParams, reads its slots by position, joins them to the current mission
 * ID and arena, and hands the result to FireBaseEvent::CustomLogEvent together with
 * AnalyticsManager(). Some handlers need no payload and work out their figures from the referenced
 * game objects at the moment of sending. The slot order and types are therefore an agreement
 * between each handler and whoever raises its event.
 */
#pragma once

#include "game/analytics/analytics_parameters.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"
#include "game/foundation/variables/variable.h"

namespace qz {

// The header names these types only inside Ref, so declarations are enough here. A source file
// that calls into one of them needs its full header, as the part managers do before Parts() is
// read.
class CurrencySO;
class CurrentHighestArenaVariable;
class ItemSO;
class ModeVariable;
class PPrefItemSOVariable;
class QZAnalyticsManager;
class QZPartManagerSO;
class QZPvPTournamentSO;
class TrophyRoadSO;

/// Feeds the stream of named events: hears the features' named-event codes, adds the mission number and the arena
/// that every event carries, and drives the stream's missions from the trophy road. One lives for the run.
class FirebaseAnalyticsEmitter : public Component {
 public:
  // Static, and asked again for each send by the handlers in firebase_named_handlers.cpp, which
  // keep no copy of the result.
  static Ref<QZAnalyticsManager> AnalyticsManager();

  // Codes 0 to 14, with operations of their own.
  void FirebaseEvent_ItemEquip(const EventParams& parameters);
  void FirebaseEvent_ItemUpgrade(const EventParams& parameters);
  void FirebaseEvent_Tutorials(const EventParams& parameters);
  void FirebaseEvent_BossFightMenu(const EventParams& parameters);
  void FirebaseEvent_BossFight(const EventParams& parameters);
  void FirebaseEvent_BoxAvailable(const EventParams& parameters);
  void FirebaseEvent_BoxOpen(const EventParams& parameters);
  void FirebaseEvent_BattleRoyale(const EventParams& parameters);
  void FirebaseEvent_CurrencyTransaction(const EventParams& parameters);
  void FirebaseEvent_FlipTiming(const EventParams& parameters);
  void FirebaseEvent_UpgradeNowShown();
  void FirebaseEvent_UpgradeNowClicked();
  void FirebaseEvent_PopupAction(const EventParams& parameters);
  void FirebaseEvent_IAPLocationPuchased(const EventParams& parameters);
  void FirebaseEvent_TrophyChange(const EventParams& parameters);
  // Codes 15 to 34, sent by name.
  void FirebaseEvent_PlayScreenReached(const EventParams& parameters);
  void FirebaseEvent_BackwardsMove(const EventParams& parameters);
  void FirebaseEvent_ShopMenuReached(const EventParams& parameters);
  // Takes no payload because its figures come from the part managers and the current-item
  // variables. OnPartUpgraded also calls it directly, so it has to work outside event dispatch.
  void FirebaseEvent_ItemsAvailableUpgradeChange();
  void FirebaseEvent_SeasonMenuReached(const EventParams& parameters);
  void FirebaseEvent_ClaimMissionReward(const EventParams& parameters);
  void FirebaseEvent_ClaimSeasonReward(const EventParams& parameters);
  void FirebaseEvent_AvailableMissionReward(const EventParams& parameters);
  void FirebaseEvent_AvailableSeasonReward(const EventParams& parameters);
  void FirebaseEvent_DriversMenuReached(const EventParams& parameters);
  void FirebaseEvent_NewDriverSelected(const EventParams& parameters);
  void FirebaseEvent_RequestBonusMissionsShown(const EventParams& parameters);
  void FirebaseEvent_RequestBonusMissionsClicked(const EventParams& parameters);
  void FirebaseEvent_RefreshMissionClicked(const EventParams& parameters);
  void FirebaseEvent_LeagueStarted(const EventParams& parameters);
  void FirebaseEvent_LeagueMenuReached(const EventParams& parameters);
  void FirebaseEvent_InfoLeagueButtonClicked(const EventParams& parameters);
  void FirebaseEvent_StartOfDivisionPopUp(const EventParams& parameters);
  void FirebaseEvent_EndOfDivisionPopUp(const EventParams& parameters);
  void FirebaseEvent_EndOfLeaguePopUp(const EventParams& parameters);

  void TrophyRoadPoint_OnValueChanged(const ValueDataChanged<float>& data);
  void HandleNewArenaUnlocked(const EventParams& objs);
  // Expects at least two slots, with the upgraded item in slot 1. It sends nothing itself but goes
  // through FirebaseEvent_ItemsAvailableUpgradeChange, at most once for each stored name and
  // level.
  void OnPartUpgraded(const EventParams& parameters);

  int GetMissionIDCurrent() const;
  int GetCurrentArenaIndex() const;
  std::string GetMatchType() const;

  void OnInitFireBaseEvent();
  void OnMilestoneInitialized();
  void MissionEvents(int milestone);
  void ArenaEvents(int milestone);
  /// 1 + the place in road order of the first milestone that asks these medals; 1 + all when none does.
  int FindMilestoneIndex(int milestone) const;
  /// Whether some arena's last milestone asks these medals.
  bool CheckLastMilestone(int milestone) const;

  // Returns a sum of coins, not a number of items. A null manager counts as 0.
  static int AllItemAvailableUpgrade(const Ref<QZPartManagerSO>& manager);
  static int CurrentItemAvailableUpgrade(const Ref<ItemSO>& item);

 private:
  ENGINE_TYPE(FirebaseAnalyticsEmitter, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void Subscribe(bool listen);
  void OnMilestoneUnlocked(int section, int milestone);
  // The arena travels as text, so index 3 is sent as "3". Sending the number instead would change
  // the type of the currentArena parameter.
  std::string CurrentArenaText() const { return std::to_string(GetCurrentArenaIndex()); }
  int MiniMissionID() const;
  int TrophyPoints() const;
  std::string HighestArenaName() const;
  std::string PreviousArenaName() const;

  Ref<CurrentHighestArenaVariable> m_CurrentHighestArenaVariable;
  Ref<QZPvPTournamentSO> m_QZPvPTournamentSO;
  Ref<CurrencySO> m_TrophyRoadPoint;
  Ref<TrophyRoadSO> m_TrophyRoadSO;
  Ref<ModeVariable> m_CurrentChosenModeVariable;
  // These three supply the totals per part family in FirebaseEvent_ItemsAvailableUpgradeChange,
  // where an unset one is reported as 0.
  Ref<QZPartManagerSO> m_BodyManager;
  Ref<QZPartManagerSO> m_FrontManager;
  Ref<QZPartManagerSO> m_UpperManager;
  // The four current-item variables are dereferenced directly when the upgrade figures are sent,
  // so they must be set by then. The two upper ones are separate slots, while both kinds of upper
  // total come from the single m_UpperManager.
  Ref<PPrefItemSOVariable> m_CurrentBodySO;
  Ref<PPrefItemSOVariable> m_CurrentFrontSO;
  Ref<PPrefItemSOVariable> m_CurrentUpper1SO;
  Ref<PPrefItemSOVariable> m_CurrentUpper2SO;

  std::vector<std::tuple<int, int, ListenerId>> milestoneListeners;  ///< [section, milestone, registration]
};

}  // namespace qz
