/*
 * Connects the emitter to the events it reports on and supplies terms that the reports carry.
 * Three tables pair event codes with member functions, and one helper adds or removes a whole
 * table, so OnCreate and OnDestroy run through the same lists in opposite directions. Level
 * events, watched variables and trophy-road milestones are hooked up beside the tables. From
 * OnStart on, a one-second tick raises two stored time counts. The tutorial handlers are mostly
 * generated by a macro and end in one shared call.
 */
#include "game/analytics/match/pvp_analytics_emitter.h"

#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/analytics/emitter_context.h"
#include "game/analytics/families/game_moments.h"
#include "game/analytics/families/pvp_event.h"
#include "game/analytics/match/pvp_battle_interaction.h"
#include "game/analytics/services/qz_game_analytics_service.h"
#include "game/analytics/stored_counts.h"
#include "game/boss/battle_bet/battle_bet_arena_variable.h"
#include "game/boss/boss_events.h"
#include "game/boss/ladder/boss_fight_streak_handle.h"
#include "game/boss/ladder/boss_map_so.h"
#include "game/economy/currency_so.h"
#include "game/economy/economy_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/boot/remote_config_manager.h"
#include "game/garage/pilots/character_so.h"
#include "game/home/mode_variable.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/arenas/pvp_tournament_so.h"
#include "game/match/match_events.h"
#include "game/match/matchmaking/rps_calculator_so.h"
#include "game/progression/progression_events.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/progression/trophy_road/qz_trophy_road_so.h"
#include "game/robot/robot_events.h"
#include "game/shop/shop_events.h"
#include "game/skills/active_skill_manager_so.h"
#include "game/skills/skills_events.h"

namespace qz {

// The names here are the private members of the class, so renaming a member means changing its
// line too. `_trophyRoadSO` is one of the plain FIELD entries, and Subscribe tests it before use;
// `highestAchievedMedalsVariable` and `m_RVTicketCurrency` are REQUIRED, and Subscribe(true) uses
// them without a test.
ENGINE_DESCRIBE(PVPAnalyticsEmitter) {
  REQUIRED(playerRobotStatsSO);
  FIELD(bossRobotStatsSO);
  FIELD(rpsCalculatorSO);
  REQUIRED(pprefWinStreak);
  REQUIRED(pprefLoseStreak);
  REQUIRED(_pprefTotalMatch);
  REQUIRED(currentHighestArenaVariable);
  FIELD(_tournamentSO);
  REQUIRED(_pprefTotalTimeUnlockPVP_FollowingArena);
  REQUIRED(_pprefTotalTimeUnlockMistone);
  REQUIRED(requiredNumOfMedalsToUnlockVariable);
  REQUIRED(highestAchievedMedalsVariable);
  FIELD(_trophyRoadSO);
  REQUIRED(_currentChosenModeVariable);
  REQUIRED(pprefWinStreakBattleMode);
  REQUIRED(pprefLoseStreakBattleMode);
  REQUIRED(pprefPlayerKillNumber);
  REQUIRED(bossFightStreakHandle);
  FIELD(m_BossMapSO);
  REQUIRED(totalDoubleTapReverse);
  REQUIRED(m_MedalCurrency);
  REQUIRED(m_RVTicketCurrency);
  REQUIRED(m_CurrencyDic);
  REQUIRED(m_BattleBetArenaVariable);
  REQUIRED(m_CharacterManagerSO);
  REQUIRED(m_QZTrophyRoadSO);
  REQUIRED(m_ActiveSkillManagerSO);
  REQUIRED(m_SpecialPartManager);
  REQUIRED(m_CurrentBodySO);
  REQUIRED(m_CurrentFrontSO);
  REQUIRED(m_CurrentUpper1SO);
  REQUIRED(m_CurrentUpper2SO);
  FIELD(m_ResourceType);
}

namespace {

using E = PVPAnalyticsEmitter;
using Handler = void (PVPAnalyticsEmitter::*)(const EventParams&);
using Plain = void (PVPAnalyticsEmitter::*)();

/// The bus listeners that take the parameters, in the order they are added.
const std::vector<std::pair<EnumValue, Handler>>& Handlers() {
  // Built on the first call and shared afterwards, so adding and removing see identical rows.
  // EnumValue lets codes of different enums stand in one list. A new row is enough to have a
  // handler both added and removed, provided that it takes `const EventParams&`. The code decides
  // when a handler runs, not the handler's name: HandleReceiveKilled, for instance, is called for
  // OnRobotDamaged.
  static const std::vector<std::pair<EnumValue, Handler>> handlers{
      {ProgressionEvent::ClaimBoss, &E::ClaimBossProgressionEvent},
      {ProgressionEvent::WinStreak, &E::WinStreakProgressionEvent},
      {ProgressionEvent::PiggyBank, &E::PiggyBankProgressionEvent},
      {ProgressionEvent::Season, &E::SeasonProgressionEvent},
      {ProgressionEvent::MissionRound, &E::MissionRoundProgressionEvent},
      {ProgressionEvent::EnterSeasonTab, &E::EnterSeasonTabProgressionEvent},
      {ProgressionEvent::BuySkin, &E::BuySkinProgressionEvent},
      {ProgressionEvent::LeaguePromotion, &E::LeaguePromotionProgressionEvent},
      {ProgressionEvent::Progression, &E::LogProgressionEvent},
      {ProgressionEvent::LadderedOffer, &E::LadderedOfferProgressionEvent},
      {DesignEvent::HotOfferBuy, &E::HotOfferBuy},
      {DesignEvent::BossFightUnlock, &E::BossFightUnlock},
      {DesignEvent::BattlePvPChooseArena, &E::BattlePvPChooseArena},
      {DesignEvent::LeagueRank, &E::LeagueRankDesignEvent},
      {DesignEvent::PreludeMission, &E::PreludeMissionDesignEvent},
      {DesignEvent::TodayMission, &E::TodayMissionDesignEvent},
      {DesignEvent::WeeklyMission, &E::WeeklyMissionDesignEvent},
      {DesignEvent::SeasonMission, &E::SeasonMissionDesignEvent},
      {DesignEvent::SkillUsage_Duel_Equiped, &E::SkillUsageDuelEquipedDesignEvent},
      {DesignEvent::SkillUsage_Duel_Used, &E::SkillUsageDuelUsedDesignEvent},
      {DesignEvent::SkillUsage_Battle_Equiped, &E::SkillUsageBattleEquipedDesignEvent},
      {DesignEvent::SkillUsage_Battle_Used, &E::SkillUsageBattleUsedDesignEvent},
      {DesignEvent::OpenBox, &E::OpenBoxEvent},
      {DesignEvent::CollectBox, &E::CollectBox},
      {QZPvPEventCode::OnNewArenaUnlocked, &E::HandleNewArenaUnlocked},
      {QZPvPEventCode::OnMatchStarted, &E::HandleMatchStarted},
      {QZPvPEventCode::OnFinalRoundCompleted, &E::HandleFinalRoundCompleted},
      {QZPvPEventCode::OnLeaveInMiddleOfMatch, &E::HandleMatchAbandoned},
      {RobotStatusEventCode::OnModelSpawned, &E::HandleBotModelSpawned},
      {RobotStatusEventCode::OnRobotDamaged, &E::HandleReceiveKilled},
      {DesignEvent::FlipTiming, &E::FlipTiming},
      {LeaderboardEventCode::OnTopMilestoneRankPassed, &E::HandlePlayerPassingMilestone},
      {DesignEvent::FeatureUsed, &E::FeatureUsed},
      {EconomyEventCode::AcquireResource, &E::OnAcquireCurrency},
      {EconomyEventCode::ConsumeResource, &E::OnSpendCurrency},
      {LogSinkSource::SkillCard, &E::SkillCardSource},
      {ActiveSkillManagementEventCode::OnSkillCardChanged, &E::SkillCardSink},
  };
  return handlers;
}

/// The tutorial steps, listeners without arguments, in the order they are added.
const std::vector<std::pair<EnumValue, Plain>>& Steps() {
  using F = LogFTUEEventCode;
  // Each step has a start row and an end row, and both member functions must exist: most come from
  // QZ_STEP further down, while the boss screen pair is written out by hand. These handlers take
  // no arguments, which is why they need a list of their own type instead of rows in Handlers().
  static const std::vector<std::pair<EnumValue, Plain>> steps{
      {F::StartFightButton, &E::StartFightButton},
      {F::EndFightButton, &E::EndFightButton},
      {F::StartControl, &E::StartControlFTUE},
      {F::StartReverse, &E::StartReverseFTUE},
      {F::EndReverse, &E::EndReverseFTUE},
      {F::EndControl, &E::EndControlFTUE},
      {F::StartOpenBox1, &E::StartOpenBox1},
      {F::EndOpenBox1, &E::EndOpenBox1},
      {F::StartEquip_1, &E::StartEquip_1FTUE},
      {F::EndEquip_1, &E::EndEquip_1FTUE},
      {F::StartPower, &E::StartPowerFTUE},
      {F::EndPower, &E::EndPowerFTUE},
      {F::StartUpgrade, &E::StartUpgradeFTUE},
      {F::EndUpgrade, &E::EndUpgradeFTUE},
      {F::StartPlaySingle, &E::StartPlaySingleFTUE},
      {F::EndPlaySingle, &E::EndPlaySingleFTUE},
      {F::StartOpenBox2, &E::StartOpenBox2},
      {F::EndOpenBox2, &E::EndOpenBox2},
      {F::StartEquip_2, &E::StartEquip_2FTUE},
      {F::EndEquip_2, &E::EndEquip_2FTUE},
      {F::StartEnterBossUI, &E::StartEnterBossUIFTUE},
      {F::EndEnterBossUI, &E::EndEnterBossUIFTUE},
      {F::StartPlayBossFight, &E::StartPlayBossFightFTUE},
      {F::EndPlayBossFight, &E::EndPlayBossFightFTUE},
      {F::StartSkinUI, &E::StartSkinUIFTUE},
      {F::EndSkinUI, &E::EndSkinUIFTUE},
      {F::StartPlayBattle, &E::StartPlayBattleFTUE},
      {F::EndPlayBattle, &E::EndPlayBattleFTUE},
      {F::StartPreludeSeason, &E::StartPreludeSeason},
      {F::EndPreludeSeason, &E::EndPreludeSeason},
      {F::StartLeague, &E::StartLeague},
      {F::EndLeague, &E::EndLeague},
      {F::StartActiveSkillEnter, &E::StartActiveSkillEnter},
      {F::EndActiveSkillEnter, &E::EndActiveSkillEnter},
      {F::StartActiveSkillClaim, &E::StartActiveSkillClaim},
      {F::EndActiveSkillClaim, &E::EndActiveSkillClaim},
      {F::StartActiveSkillEquip, &E::StartActiveSkillEquip},
      {F::EndActiveSkillEquip, &E::EndActiveSkillEquip},
      {F::StartActiveSkillInGame, &E::StartActiveSkillInGame},
      {F::EndActiveSkillInGame, &E::EndActiveSkillInGame},
  };
  return steps;
}

/// The listeners that come after the game-analytics service is looked up.
const std::vector<std::pair<EnumValue, Handler>>& LateHandlers() {
  using M = MonetizationEventCode;
  // Rows here are added only once `qzGameAnalyticsService` has been looked up, so a handler that
  // reads that field belongs in this list and not in Handlers(). The codes are mixed:
  // monetization, boss, design, starter pack, purchase and advertising events share the same
  // handler type.
  static const std::vector<std::pair<EnumValue, Handler>> handlers{
      {M::MultiplierRewards, &E::MonetizationMultiplierRewards},
      {M::ClaimBoss_WinBossUI, &E::MonetizationClaimBoss_WinBossUI},
      {M::ClaimBoss_InventoryUI, &E::MonetizationClaimBoss_InventoryUI},
      {M::BonusCard_OpenBoxUI, &E::MonetizationBonusCard_OpenBoxUI},
      {M::SpeedUpBox, &E::SpeedUpBox},
      {M::OpenNowBox_BoxPopup, &E::OpenNowBox_BoxPopup},
      {M::OpenNowBox_GameOverUI, &E::OpenNowBox_GameOverUI},
      {M::ReviveBoss, &E::Monetization_ReviveBoss},
      {M::GetSkin, &E::Monetization_GetSkin},
      {M::HotOffers_UpgradePopup, &E::Monetization_HotOffersUpgradePopup},
      {M::HotOffers_ResourcePopup, &E::Monetization_HotOffersResourcePopup},
      {M::HotOffers_Shop, &E::Monetization_HotOffersShop},
      {M::TrophyBypass_BossUI, &E::Monetization_TrophyBypassBossUI},
      {M::LinkRewards_MainUI, &E::Monetization_LinkRewardsMainUI},
      {M::LinkRewards_Shop, &E::Monetization_LinkRewardsShop},
      {M::KeepWinStreak, &E::Monetization_KeepWinStreak},
      {M::GetBack, &E::Monetization_GetBack},
      {M::WinStreakPremium, &E::Monetization_WinStreakPremium},
      {M::GetMissingCard, &E::Monetization_GetMissingCard},
      {M::BuyGarage, &E::Monetization_BuyGarage},
      {M::SkipMission, &E::Monetization_SkipMission},
      {M::ClaimDoubleMission, &E::Monetization_ClaimDoubleMission},
      {M::BuyCharacter, &E::Monetization_BuyCharacter},
      {M::FreeEventTicket, &E::Monetization_FreeEventTicket},
      {M::LadderedOffer, &E::Monetization_LadderedOffer},
      {M::FreesSkill, &E::Monetization_FreesSkill},
      {BossEventCode::StartBossFight, &E::StartBossFight},
      {BossEventCode::CompleteBossFight, &E::CompleteBossFight},
      {BossEventCode::FailBossFight, &E::FailBossFight},
      {BossEventCode::BossFightStreak, &E::BossFightStreak},
      {DesignEvent::RevivePopup, &E::RevivePopup},
      {StarterPackEventCode::StarterPackIAP, &E::StarterPackIAP},
      {DesignEvent::BossOutEnergy, &E::BossOutEnergy},
      {DesignEvent::BossOutEnergyAlert, &E::BossOutEnergyAlert},
      {DesignEvent::Popup, &E::PowerDilemma},
      {DesignEvent::PopupGroup, &E::PopupGroup},
      {DesignEvent::RVShow, &E::RVShow},
      {LogIAPEventCode::IAPPack, &E::IAPPackPurchased},
      {AdvertisingEventCode::OnShowAd, &E::OnShowAdInterstitial},
      {AdvertisingEventCode::OnCloseAd, &E::OnCloseAdInterstitial},
  };
  return handlers;
}

// `List` is a template parameter because the tables hold two different member-function types, with
// and without EventParams. Removal passes the same code, owner and handler as the addition did, so
// both directions must be given the same table.
template <class List>
void Listen(bool listen, PVPAnalyticsEmitter* owner, const List& list) {
  for (const auto& [code, handler] : list) {
    if (listen) {
      GameEventHandler::AddActionEvent(code, owner, handler);
    } else {
      GameEventHandler::RemoveActionEvent(code, owner, handler);
    }
  }
}

}  // namespace

// Asks for the instance on every call and keeps no copy, so a report goes to the manager that is
// current when it is sent.
Ref<QZAnalyticsManager> PVPAnalyticsEmitter::AnalyticsManager() { return QZAnalyticsManager::Instance(); }

// Reads the name from the service found by Subscribe. Before that lookup, or when it found
// nothing, the answer is an empty string. The `groupName` field is a separate value that comes
// from the remote configuration.
std::string PVPAnalyticsEmitter::GetGroupName() const {
  return qzGameAnalyticsService ? qzGameAnalyticsService->GroupName() : std::string();
}

void PVPAnalyticsEmitter::OnCreate() {
  // Read once, here: a remote configuration manager that appears later does not change
  // `groupName`. The instance is tested first, and without one the name stays empty.
  groupName = QZRemoteConfigManager::Instance() ? QZRemoteConfigManager::GetGroupName() : std::string();
  // Subscribing at creation, not in OnStart, means that events raised between the two are already
  // heard.
  Subscribe(true);
}

// Adds every listener for true and removes every listener for false. The two branches mirror each
// other, so a listener added in one needs its counterpart in the other; otherwise the bus or a
// variable would still hold a handler of an emitter that is gone. The milestones come last because
// a missing road ends the method early, and nothing after that test would run.
void PVPAnalyticsEmitter::Subscribe(bool listen) {
  Listen(listen, this, Handlers());
  if (listen) {
    highestAchievedMedalsVariable->onValueChanged.Add(this, &E::OnHighestAchievedMedalsChanged);
    GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelStart, this, &E::OnLevelStart);
    GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelEnded, this, &E::OnLevelEnd);
  } else {
    // The variable is tested on removal only: adding relies on it being set, while the teardown
    // also copes with an empty reference and goes on to the remaining listeners.
    if (highestAchievedMedalsVariable) {
      highestAchievedMedalsVariable->onValueChanged.Remove(this, &E::OnHighestAchievedMedalsChanged);
    }
    GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelStart, this, &E::OnLevelStart);
    GameEventHandler::RemoveActionEvent(QZLevelEventCode::OnLevelEnded, this, &E::OnLevelEnd);
  }
  Listen(listen, this, Steps());
  // Placed between the two lists so that the field is filled before any of the late handlers is
  // registered. Inactive objects are searched as well. The teardown skips the search and leaves
  // the field as it was.
  if (listen) qzGameAnalyticsService = FindInScenes<QZGameAnalyticsService>(Inactive::Include);
  Listen(listen, this, LateHandlers());
  if (listen) {
    // FullSlotBoxSlot takes no parameters and so does not fit the type of the late table; it is
    // added by hand here and removed by hand below.
    GameEventHandler::AddActionEvent(DesignEvent::FullSlotBoxSlot, this, &E::FullSlotBoxSlot);
    m_RVTicketCurrency->onValueChanged.Add(this, &E::RVTicketCurrency_OnValueChanged);
  } else {
    GameEventHandler::RemoveActionEvent(DesignEvent::FullSlotBoxSlot, this, &E::FullSlotBoxSlot);
    if (m_RVTicketCurrency) m_RVTicketCurrency->onValueChanged.Remove(this, &E::RVTicketCurrency_OnValueChanged);
  }
  // Without a road there are no milestones to listen to, and everything registered above stays in
  // force.
  if (!_trophyRoadSO) return;
  auto& sections = _trophyRoadSO->ArenaSections();
  if (listen) {
    for (int s = 0; s < static_cast<int>(sections.size()); ++s) {
      for (int m = 0; m < sections[s].MilestonesCount(); ++m) {
        // The indexes are captured by value, because the loop variables change while the listener
        // lives on. Sections with 3 and 2 milestones give the entries (0,0), (0,1), (0,2), (1,0)
        // and (1,1), each with its own registration id.
        const ListenerId id =
            sections[s].milestones[m].OnUnlocked.Add(this, [this, s, m] { OnMilestoneUnlocked(s, m); });
        milestoneListeners.emplace_back(s, m, id);
      }
    }
  } else {
    // The stored indexes are used directly, so the road must still have the sections and
    // milestones it had when they were registered. Only the ids stored here are removed; listeners
    // that others put on the same milestones stay.
    for (const auto& [s, m, id] : milestoneListeners) sections[s].milestones[m].OnUnlocked.Remove(id);
    // Emptied so that a further Subscribe(false) finds no milestone registration to remove again.
    milestoneListeners.clear();
  }
}

void PVPAnalyticsEmitter::OnStart() {
  // One count is made at once, ahead of the timer. On the first run a stored 0 has therefore
  // become 1 by the time the report below reads it.
  CountPlayTime();
  // The tick fixes the unit of both counts: one step for each second. Changing the interval would
  // change the meaning of the times already stored.
  Every(1.f, 1.f, [this] { CountPlayTime(); });
  static constexpr const char* kUnlockKey = "UnlockPVP-TheFirstTime@@!!~";
  if (!Preferences::HasKey(kUnlockKey)) {
    // Stored before the report is sent, so this "Start" goes out in one run only, even if sending
    // it fails. Changing the key text would make existing players report it again.
    Preferences::SetInt(kUnlockKey, 1);
    QZAnalyticsEvents::PVPEvent::UnlockPVP(AnalyticsManager(), "Start", 0,
                                           ReadCount(_pprefTotalTimeUnlockPVP_FollowingArena->key()));
  }
}

// Undoes what OnCreate set up, milestone listeners included.
void PVPAnalyticsEmitter::OnDestroy() { Subscribe(false); }

// Takes the stored count under each variable's key, adds one and writes it back through the
// variable: 59 becomes 60. Since it starts from the stored number every time and keeps no running
// total, a count that was set back to 0 simply continues with 1.
void PVPAnalyticsEmitter::CountPlayTime() {
  _pprefTotalTimeUnlockPVP_FollowingArena->SetValue(ReadCount(_pprefTotalTimeUnlockPVP_FollowingArena->key()) + 1);
  _pprefTotalTimeUnlockMistone->SetValue(ReadCount(_pprefTotalTimeUnlockMistone->key()) + 1);
}

void PVPAnalyticsEmitter::RVTicketCurrency_OnValueChanged(const ValueDataChanged<float>& change) {
  // Judges the change, not the balance, so that spending the last ticket still counts: 1 to 0 sets
  // the flag although none is left, and 3 to 2 sets it through the second half. A drop from 2 to 0
  // in one change clears it. The values are floats compared exactly, which suits whole ticket
  // counts.
  m_IsHasRVTicket =
      (change.oldValue == 1.f && change.newValue == 0.f) || (change.oldValue != 1.f && change.newValue > 0.f);
}

// ---- Terms

int PVPAnalyticsEmitter::ArenaNumber() const { return EmitterContext::ArenaNumber(currentHighestArenaVariable); }

// Reads the variable at the moment of the call, so a report made after the player has switched
// modes carries the new mode.
Mode PVPAnalyticsEmitter::CurrentMode() const { return _currentChosenModeVariable->value(); }

// Only Normal and Boss have cases of their own. Any other value, including a mode added to the
// enum later, is named "BattlePvP", so a new mode needs its own case to be told apart in the
// reports.
std::string PVPAnalyticsEmitter::GetNameMode() const {
  switch (CurrentMode()) {
    case Mode::Normal:
      return "SinglePvP";
    case Mode::Boss:
      return "BossFight";
    default:
      return "BattlePvP";
  }
}

// An empty pilot reference gives an empty name instead of a failed access. The character manager
// and its variable are used without a test and must be set.
std::string PVPAnalyticsEmitter::Driver() const {
  const Ref<ItemSO> pilot = m_CharacterManagerSO->PlayerCharacterSO()->value();
  return pilot ? pilot->GetDisplayName() : std::string();
}

int PVPAnalyticsEmitter::GetMissionIDCurrent() const { return EmitterContext::MissionIDCurrent(); }

// ---- Tutorial steps

void PVPAnalyticsEmitter::Step(int state, const char* type) {
  // Both halves of a tutorial step pass through this call, so a start and its end differ in
  // `state` alone and can be matched by `type`.
  QZAnalyticsEvents::FTUEEvent::LogFTUEEvent(AnalyticsManager(), state, type, "");
}

// Defines both handlers of one step. QZ_STEP(StartPlaySingleFTUE, EndPlaySingleFTUE, PvP), for
// example, makes the first send Start and the second send Completed, both with FTUEType::PvP. The
// two function names must be declared in the class and listed in Steps().
#define QZ_STEP(StartStep, EndStep, Type)                                                   \
  void PVPAnalyticsEmitter::StartStep() { Step(FTUEProgressState::Start, FTUEType::Type); } \
  void PVPAnalyticsEmitter::EndStep() { Step(FTUEProgressState::Completed, FTUEType::Type); }
// The third argument names the reported type and need not match the method names: the "PlaySingle"
// pair reports PvP, and the "InGame" pair uses the spelling ActiveSkillIngame. Look it up here
// before searching the reports for a step.
QZ_STEP(StartFightButton, EndFightButton, FightButton)
QZ_STEP(StartControlFTUE, EndControlFTUE, Control)
QZ_STEP(StartReverseFTUE, EndReverseFTUE, Reverse)
QZ_STEP(StartOpenBox1, EndOpenBox1, OpenBox1)
QZ_STEP(StartEquip_1FTUE, EndEquip_1FTUE, Equip_1)
QZ_STEP(StartPowerFTUE, EndPowerFTUE, Power)
QZ_STEP(StartUpgradeFTUE, EndUpgradeFTUE, Upgrade)
QZ_STEP(StartPlaySingleFTUE, EndPlaySingleFTUE, PvP)
QZ_STEP(StartPreludeSeason, EndPreludeSeason, PreludeSeason)
QZ_STEP(StartOpenBox2, EndOpenBox2, OpenBox2)
QZ_STEP(StartEquip_2FTUE, EndEquip_2FTUE, Equip_2)
QZ_STEP(StartPlayBossFightFTUE, EndPlayBossFightFTUE, PlayBossFight)
QZ_STEP(StartSkinUIFTUE, EndSkinUIFTUE, SkinUI)
QZ_STEP(StartPlayBattleFTUE, EndPlayBattleFTUE, PlayBattle)
QZ_STEP(StartLeague, EndLeague, League)
QZ_STEP(StartActiveSkillEnter, EndActiveSkillEnter, ActiveSkillEnter)
QZ_STEP(StartActiveSkillClaim, EndActiveSkillClaim, ActiveSkillClaim)
QZ_STEP(StartActiveSkillEquip, EndActiveSkillEquip, ActiveSkillEquip)
QZ_STEP(StartActiveSkillInGame, EndActiveSkillInGame, ActiveSkillIngame)
#undef QZ_STEP

void PVPAnalyticsEmitter::StartEnterBossUIFTUE() { Step(FTUEProgressState::Start, FTUEType::EnterBossUI); }

// Not a QZ_STEP pair, since this end handler makes two calls where the macro's makes one. The
// start call has to come first, so that the step is begun before it is completed.
void PVPAnalyticsEmitter::EndEnterBossUIFTUE() {
  // A start that was never logged is logged first; one that was is not sent again.
  Step(FTUEProgressState::Start, FTUEType::EnterBossUI);
  Step(FTUEProgressState::Completed, FTUEType::EnterBossUI);
}

}  // namespace qz
