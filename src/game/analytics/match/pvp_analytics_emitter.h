/*
 * Joins the game's event bus and several watched variables to the analytics reports. The handlers
 * fall into three shapes, by what calls them: bus events with parameters, bus events without, and
 * value changes of variables. OnCreate subscribes them, OnStart begins the counting of play time,
 * and OnDestroy unsubscribes them. The private fields hold the assets that reports are built from,
 * the service found while subscribing, and state that has to last from one event to the next.
 */
#pragma once

#include "game/analytics/analytics_parameters.h"
#include "game/foundation/collections/serialized_dictionary.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"
#include "game/foundation/variables/variable.h"

namespace qz {

// Declarations are enough for the references and signatures in this header, which spares its users
// the many headers that the .cpp includes.
class ActiveSkillManagerSO;
class ActiveSkillSO;
class BattleBetArenaVariable;
class BossFightStreakHandle;
class BossMapSO;
class CharacterManagerSO;
class CurrencyDictionarySO;
class CurrencySO;
class CurrentHighestArenaVariable;
class FloatVariable;
class IntVariable;
class ModeVariable;
class PPrefIntVariable;
class PPrefItemSOVariable;
class PVPBattleInteraction;
class PvPArenaSO;
class PvPMatch;
class PvPTournamentSO;
class QZAnalyticsManager;
class QZGameAnalyticsService;
class QZPartManagerSO;
class QZPvPMatch;
class QZRobotStatsSO;
class QZTrophyRoadSO;
class RPSCalculatorSO;
class TrophyRoadSO;
// The fixed underlying type lets these enums be passed by value and used as a map key without
// their enumerators. It has to agree with the type in the full definitions.
enum class AdsLocation : int;
enum class CurrencyType : int;
enum class Mode : int;
enum class ResourceLocation : int;

/// The match analytics: hears matches, robots, currencies, missions, the season and the league, boxes, shops,
/// rewarded videos, interstitials, boss fights and the tutorials, and reports each to the analytics manager. Besides,
/// it keeps the counters and once-only flags that those reports carry. One lives for the run.
class PVPAnalyticsEmitter : public Component {
 public:
  // Static, so it can be called without an emitter; it looks the manager up anew each time.
  static Ref<QZAnalyticsManager> AnalyticsManager();
  /// The game-analytics service's group name; empty without that service.
  std::string GetGroupName() const;

  // Match start, end and kills.
  void OnHighestAchievedMedalsChanged(const ValueDataChanged<float>& change);
  // The handlers that take EventParams are stored in tables of a single member-function type.
  // Changing the parameters of one breaks its table row at compile time.
  void HandleNewArenaUnlocked(const EventParams& parameters);
  void HandleMatchStarted(const EventParams& parameters);
  void HandleFinalRoundCompleted(const EventParams& parameters);
  // Has its own code, OnLeaveInMiddleOfMatch, separate from the OnFinalRoundCompleted that calls
  // the handler above.
  void HandleMatchAbandoned(const EventParams& parameters);
  // Called for OnModelSpawned. The subscription does not select by robot, so telling robots apart
  // is left to the handler.
  void HandleBotModelSpawned(const EventParams& parameters);
  // Called for OnRobotDamaged, in spite of its name: the event by itself does not mean that a
  // robot was destroyed.
  void HandleReceiveKilled(const EventParams& parameters);
  // This and OnLevelEnd take no parameters and are registered one by one in Subscribe, outside the
  // tables.
  void OnLevelStart();
  void OnLevelEnd();
  void SetTotalMatchArena(const Ref<PvPArenaSO>& arena, Mode mode);
  int GetTotalMatch(const Ref<PvPArenaSO>& arena, Mode mode);
  std::string GetBodyName() const;
  std::string GetFrontName() const;
  std::string GetUpperName() const;

  // Progression and design moments.
  void ClaimBossProgressionEvent(const EventParams& parameters);
  void WinStreakProgressionEvent(const EventParams& parameters);
  void PiggyBankProgressionEvent(const EventParams& parameters);
  void SeasonProgressionEvent(const EventParams& parameters);
  void MissionRoundProgressionEvent(const EventParams& parameters);
  void EnterSeasonTabProgressionEvent(const EventParams& parameters);
  void BuySkinProgressionEvent(const EventParams& parameters);
  void LeaguePromotionProgressionEvent(const EventParams& parameters);
  // Answers the general ProgressionEvent::Progression code; its neighbours each answer a more
  // specific one.
  void LogProgressionEvent(const EventParams& parameters);
  void LadderedOfferProgressionEvent(const EventParams& parameters);
  void HotOfferBuy(const EventParams& parameters);
  void BossFightUnlock(const EventParams& parameters);
  void BattlePvPChooseArena(const EventParams& parameters);
  void LeagueRankDesignEvent(const EventParams& parameters);
  void PreludeMissionDesignEvent(const EventParams& parameters);
  void TodayMissionDesignEvent(const EventParams& parameters);
  void WeeklyMissionDesignEvent(const EventParams& parameters);
  void SeasonMissionDesignEvent(const EventParams& parameters);
  void SkillUsageDuelEquipedDesignEvent(const EventParams& parameters);
  void SkillUsageDuelUsedDesignEvent(const EventParams& parameters);
  void SkillUsageBattleEquipedDesignEvent(const EventParams& parameters);
  void SkillUsageBattleUsedDesignEvent(const EventParams& parameters);
  void OpenBoxEvent(const EventParams& parameters);
  void CollectBox(const EventParams& parameters);
  void FlipTiming(const EventParams& parameters);
  // Comes from the leaderboard's OnTopMilestoneRankPassed, a different source from the trophy-road
  // milestones that call OnMilestoneUnlocked.
  void HandlePlayerPassingMilestone(const EventParams& parameters);
  void FeatureUsed(const EventParams& parameters);
  // This one hears AcquireResource and the next ConsumeResource, so gains and spendings arrive as
  // separate events, not as signed amounts of a single one.
  void OnAcquireCurrency(const EventParams& parameters);
  void OnSpendCurrency(const EventParams& parameters);
  // The two skill card handlers hear codes of different enums: this one LogSinkSource::SkillCard,
  // the next one OnSkillCardChanged of the active skill management.
  void SkillCardSource(const EventParams& parameters);
  void SkillCardSink(const EventParams& parameters);
  void LogSkillUsageDuelUsedDesignEvent();
  void LogSkillUsageBattleUsedDesignEvent();
  /// Adds `count` to the boxes opened while the arena was the highest, and answers the new total.
  int GetQuantityBoxFollowingCurrentArena(int arena, int count);
  void PlayWithFullSlot();

  // Rewarded videos, one handler for each code that names a placement.
  void MonetizationMultiplierRewards(const EventParams& parameters);
  void MonetizationClaimBoss_WinBossUI(const EventParams& parameters);
  void MonetizationClaimBoss_InventoryUI(const EventParams& parameters);
  void MonetizationBonusCard_OpenBoxUI(const EventParams& parameters);
  // This handler and the two OpenNowBox ones lack the Monetization prefix but answer
  // MonetizationEventCode values like the others around them.
  void SpeedUpBox(const EventParams& parameters);
  void OpenNowBox_BoxPopup(const EventParams& parameters);
  void OpenNowBox_GameOverUI(const EventParams& parameters);
  void Monetization_ReviveBoss(const EventParams& parameters);
  void Monetization_GetSkin(const EventParams& parameters);
  void Monetization_HotOffersUpgradePopup(const EventParams& parameters);
  void Monetization_HotOffersResourcePopup(const EventParams& parameters);
  void Monetization_HotOffersShop(const EventParams& parameters);
  void Monetization_TrophyBypassBossUI(const EventParams& parameters);
  void Monetization_LinkRewardsMainUI(const EventParams& parameters);
  void Monetization_LinkRewardsShop(const EventParams& parameters);
  void Monetization_KeepWinStreak(const EventParams& parameters);
  void Monetization_GetBack(const EventParams& parameters);
  void Monetization_WinStreakPremium(const EventParams& parameters);
  void Monetization_GetMissingCard(const EventParams& parameters);
  void Monetization_BuyGarage(const EventParams& parameters);
  void Monetization_SkipMission(const EventParams& parameters);
  void Monetization_ClaimDoubleMission(const EventParams& parameters);
  void Monetization_BuyCharacter(const EventParams& parameters);
  void Monetization_FreeEventTicket(const EventParams& parameters);
  void Monetization_LadderedOffer(const EventParams& parameters);
  void Monetization_FreesSkill(const EventParams& parameters);
  void Monetization_RechargeBoss(const EventParams& parameters);
  void HandleMonetizationEvent(const std::string& typeName, AdsLocation location, const EventParams& parameters);
  // Listens to the ticket currency itself, not to the bus, and runs on every change of its value,
  // whether tickets are gained or spent.
  void RVTicketCurrency_OnValueChanged(const ValueDataChanged<float>& change);
  // Only reads the flag; asking does not clear it.
  bool hasRVTicket() const { return m_IsHasRVTicket; }

  // Boss fights, popups, purchases and interstitials.
  void StartBossFight(const EventParams& parameters);
  void CompleteBossFight(const EventParams& parameters);
  void FailBossFight(const EventParams& parameters);
  void BossFightStreak(const EventParams& parameters);
  void RevivePopup(const EventParams& parameters);
  // Starter packs have their own event code. Other packs reach IAPPackPurchased through
  // LogIAPEventCode::IAPPack.
  void StarterPackIAP(const EventParams& parameters);
  // Takes no parameters, so Subscribe adds and removes it separately from the table of late
  // handlers.
  void FullSlotBoxSlot();
  void BossOutEnergy(const EventParams& parameters);
  void BossOutEnergyAlert(const EventParams& parameters);
  // Bound to DesignEvent::Popup, while PopupGroup below has a code of its own name.
  void PowerDilemma(const EventParams& parameters);
  void PopupGroup(const EventParams& parameters);
  void RVShow(const EventParams& parameters);
  void IAPPackPurchased(const EventParams& parameters);
  // Called for OnShowAd, and the next one for OnCloseAd, so one interstitial that is shown and
  // then closed gives two calls.
  void OnShowAdInterstitial(const EventParams& parameters);
  void OnCloseAdInterstitial(const EventParams& parameters);
  /// `price` x 100 in single precision, to the nearest cent, halves to even.
  static int PriceInCents(float price);

  // The tutorial steps.
  void StartFightButton();
  // The definitions of these pairs come mostly from the QZ_STEP macro in the .cpp, so a text
  // search for a single method finds its macro line and not a function body. Adding a step takes
  // the two declarations here, a macro line and two table rows.
  void EndFightButton();
  void StartControlFTUE();
  void EndControlFTUE();
  void StartReverseFTUE();
  void EndReverseFTUE();
  void StartOpenBox1();
  void EndOpenBox1();
  void StartEquip_1FTUE();
  void EndEquip_1FTUE();
  void StartPowerFTUE();
  void EndPowerFTUE();
  void StartUpgradeFTUE();
  void EndUpgradeFTUE();
  // Reported under the type PvP, not under a name like that of the method.
  void StartPlaySingleFTUE();
  void EndPlaySingleFTUE();
  void StartPreludeSeason();
  void EndPreludeSeason();
  void StartOpenBox2();
  void EndOpenBox2();
  void StartEquip_2FTUE();
  void EndEquip_2FTUE();
  void StartEnterBossUIFTUE();
  // Sends two reports, a start and a completion, where the other end handlers send one.
  void EndEnterBossUIFTUE();
  void StartPlayBossFightFTUE();
  void EndPlayBossFightFTUE();
  void StartSkinUIFTUE();
  void EndSkinUIFTUE();
  void StartPlayBattleFTUE();
  void EndPlayBattleFTUE();
  void StartLeague();
  void EndLeague();
  void StartActiveSkillEnter();
  void EndActiveSkillEnter();
  void StartActiveSkillClaim();
  void EndActiveSkillClaim();
  void StartActiveSkillEquip();
  void EndActiveSkillEquip();
  void StartActiveSkillInGame();
  void EndActiveSkillInGame();

  // The terms of the reports.
  int ArenaNumber() const;
  // Gives "SinglePvP" for Normal, "BossFight" for Boss and "BattlePvP" for everything else.
  std::string GetNameMode() const;
  // The display name of the chosen pilot, or an empty string when none is set.
  std::string Driver() const;
  int GetMissionIDCurrent() const;
  Mode CurrentMode() const;

 private:
  ENGINE_TYPE(PVPAnalyticsEmitter, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  // Meant to be called with true once and then with false once. A second true would register the
  // milestones again and append them to `milestoneListeners`.
  void Subscribe(bool listen);
  // Adds one to both stored time counts. It must run once a second, since the number of calls is
  // what measures the time.
  void CountPlayTime();
  void CountMatchSecond();
  // The arguments are the positions in `_trophyRoadSO` that were captured when the listener was
  // added, both counted from 0.
  void OnMilestoneUnlocked(int section, int milestone);

  void UpdatePPrefStreak(const Ref<PPrefIntVariable>& grow, const Ref<PPrefIntVariable>& reset,
                         const std::shared_ptr<QZPvPMatch>& match);
  void HandleEventMatchSingleMode(const std::string& status, const std::shared_ptr<QZPvPMatch>& match, int time);
  void HandleEventWinOrLoseSingleMode(bool won, const std::shared_ptr<QZPvPMatch>& match);
  void LogMatchCompleteEvent(const std::shared_ptr<QZPvPMatch>& match, bool abandoned);
  std::string StageId() const;
  int LocalPlayerScore(const std::shared_ptr<QZPvPMatch>& match) const;
  void ChangeCurrency(const EventParams& parameters, bool spend);
  void MissionDesign(const EventParams& parameters, int which);
  void SkillEquipped(const EventParams& parameters, Mode mode);
  void SkillUsed(const EventParams& parameters, Mode mode);
  void LogSkillUsed(bool duel);

  /// The placement's prefix ("RV" or "RVTicket"), read once; the flag stays until the report clears it.
  std::string VideoPrefix() const;
  /// Sends a rewarded video's two reports; a ticket spent for it is logged before (`ticketFirst`) or after them.
  void SendVideo(const std::string& placement, bool ticketFirst, ResourceLocation location, const std::string& itemId,
                 bool logTicket = true);
  void HandleMonetizaionBoss(const EventParams& parameters);
  void HandleBoxAction(const std::string& action, const EventParams& parameters);
  void Monetization_HotOffers(const EventParams& parameters);
  void Monetization_LinkRewards(const EventParams& parameters);
  void BossReport(const EventParams& parameters, const std::string& status, const std::string& word);
  void InterstitialReport(const EventParams& parameters, bool shown);
  std::string GetBossDifficulty() const;
  void Step(int state, const char* type);

  Ref<QZRobotStatsSO> playerRobotStatsSO;
  Ref<QZRobotStatsSO> bossRobotStatsSO;  ///< The boss prepared for the next fight.
  Ref<RPSCalculatorSO> rpsCalculatorSO;
  Ref<PPrefIntVariable> pprefWinStreak;
  Ref<PPrefIntVariable> pprefLoseStreak;
  Ref<PPrefIntVariable> _pprefTotalMatch;
  Ref<CurrentHighestArenaVariable> currentHighestArenaVariable;
  Ref<PvPTournamentSO> _tournamentSO;
  // Seconds of play, raised by CountPlayTime through the stored value under its key. The first
  // "UnlockPVP" start report carries it.
  Ref<PPrefIntVariable> _pprefTotalTimeUnlockPVP_FollowingArena;
  // Raised in the same tick as the count above, but a separate variable, so that one can be set
  // back without touching the other.
  Ref<PPrefIntVariable> _pprefTotalTimeUnlockMistone;
  Ref<IntVariable> requiredNumOfMedalsToUnlockVariable;
  // Watched for changes: Subscribe hooks OnHighestAchievedMedalsChanged directly to this variable.
  Ref<FloatVariable> highestAchievedMedalsVariable;
  // The road whose milestones Subscribe listens to. It may be empty, in which case no milestone
  // listener is added. `m_QZTrophyRoadSO` below is a separate reference of another type, and
  // setting that one does not provide these listeners.
  Ref<TrophyRoadSO> _trophyRoadSO;
  Ref<ModeVariable> _currentChosenModeVariable;
  Ref<PPrefIntVariable> pprefWinStreakBattleMode;
  Ref<PPrefIntVariable> pprefLoseStreakBattleMode;
  Ref<PPrefIntVariable> pprefPlayerKillNumber;
  Ref<BossFightStreakHandle> bossFightStreakHandle;
  Ref<BossMapSO> m_BossMapSO;  ///< The ladder whose first chapter numbers the bosses.
  Ref<IntVariable> totalDoubleTapReverse;
  Ref<CurrencySO> m_MedalCurrency;
  // Must be set before OnCreate, which hooks a listener to it without a test; the removal does
  // test it.
  Ref<CurrencySO> m_RVTicketCurrency;
  Ref<CurrencyDictionarySO> m_CurrencyDic;
  Ref<BattleBetArenaVariable> m_BattleBetArenaVariable;
  Ref<CharacterManagerSO> m_CharacterManagerSO;
  Ref<QZTrophyRoadSO> m_QZTrophyRoadSO;
  Ref<ActiveSkillManagerSO> m_ActiveSkillManagerSO;
  Ref<QZPartManagerSO> m_SpecialPartManager;
  Ref<PPrefItemSOVariable> m_CurrentBodySO;
  Ref<PPrefItemSOVariable> m_CurrentFrontSO;
  Ref<PPrefItemSOVariable> m_CurrentUpper1SO;
  Ref<PPrefItemSOVariable> m_CurrentUpper2SO;
  /// The locations whose currency changes are also sent as named transactions; only the keys count.
  SerializedDictionary<ResourceLocation, bool> m_ResourceType;

  // Filled by Subscribe(true) and empty if the scenes hold no such service, so test it before use,
  // as GetGroupName does.
  Ref<QZGameAnalyticsService> qzGameAnalyticsService;
  Ref<PVPBattleInteraction> _pvpBattleInteraction;
  std::vector<Ref<Component>> _carPhysicOpponents;
  bool matchAbandoned = false;
  // Rewritten by each change of the ticket currency. It reflects the latest change, not the number
  // of tickets held: it is true right after the last one is spent.
  bool m_IsHasRVTicket = false;
  int _timeAfterEndRound = 0;
  std::string m_DifficultyStage;
  RoutineHandle _countTime;
  // Taken from the remote configuration once, in OnCreate. GetGroupName() does not return this
  // field but asks the service.
  std::string groupName;
  int m_PlayerSkillUse = 0;
  int m_OpponentSkillUse = 0;
  Ref<ActiveSkillSO> m_PlayerActiveSkillSO;
  // The milestone listeners are lambdas, which cannot be found again by comparing them as a member
  // function can, so the registration ids are kept for their removal.
  std::vector<std::tuple<int, int, ListenerId>> milestoneListeners;  ///< [section, milestone, registration]
};

}  // namespace qz
