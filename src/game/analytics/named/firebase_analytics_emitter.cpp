/*
 * Turns game events into named analytics events with their parameters. OnCreate sends the mission
 * start, puts listeners on the trophy road's milestones and subscribes the handlers, and OnDestroy
 * takes the listeners off again. A handler reads the event's slots by position, adds shared
 * context such as mission and arena, and passes the parameters to FireBaseEvent, so a raiser and
 * its handler must agree on order and type. Milestones take a second path: an unlocked one
 * completes a mission, starts the next and may complete an arena, with the progress kept in
 * Preferences.
 */
#include "game/analytics/named/firebase_analytics_emitter.h"

#include <cmath>

#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/analytics/emitter_context.h"
#include "game/analytics/families/firebase_event.h"
#include "game/analytics/stored_counts.h"
#include "game/economy/currency_so.h"
#include "game/economy/shop/shop_product_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/logging/debug_pro.h"
#include "game/home/mode_variable.h"
#include "game/items/item_variables.h"
#include "game/items/items_events.h"
#include "game/items/parts/part_modules.h"
#include "game/items/parts/part_slots.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/requirements.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/match/arenas/pvp_tournament_so.h"
#include "game/match/match_events.h"
#include "game/packs/model/gacha_pack.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/progression/trophy_road/trophy_road_so.h"

namespace qz {

using QZAnalyticsEvents::FireBaseEvent;

// Several of these fields are used without a null check, for example the chosen mode in
// GetMatchType and the trophy points in TrophyPoints, so they have to be set before OnCreate runs.
ENGINE_DESCRIBE(FirebaseAnalyticsEmitter) {
  REQUIRED(m_CurrentHighestArenaVariable);
  REQUIRED(m_QZPvPTournamentSO);
  REQUIRED(m_TrophyRoadPoint);
  REQUIRED(m_TrophyRoadSO);
  REQUIRED(m_CurrentChosenModeVariable);
  REQUIRED(m_BodyManager);
  REQUIRED(m_FrontManager);
  REQUIRED(m_UpperManager);
  REQUIRED(m_CurrentBodySO);
  REQUIRED(m_CurrentFrontSO);
  REQUIRED(m_CurrentUpper1SO);
  REQUIRED(m_CurrentUpper2SO);
}

namespace {

using Handler = void (FirebaseAnalyticsEmitter::*)(const EventParams&);
using Plain = void (FirebaseAnalyticsEmitter::*)();

// Subscribe walks this table both to add and to remove, so one row is enough to wire a code and a
// handler cannot be added without also being removed.
const std::vector<std::pair<LogFirebaseEventCode, Handler>>& Handlers() {
  using E = LogFirebaseEventCode;
  using F = FirebaseAnalyticsEmitter;
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::vector<std::pair<LogFirebaseEventCode, Handler>> handlers{
      {E::ItemEquip, &F::FirebaseEvent_ItemEquip},
      {E::ItemUpgrade, &F::FirebaseEvent_ItemUpgrade},
      {E::Tutorials, &F::FirebaseEvent_Tutorials},
      {E::BossFightMenu, &F::FirebaseEvent_BossFightMenu},
      {E::BossFight, &F::FirebaseEvent_BossFight},
      {E::BoxAvailable, &F::FirebaseEvent_BoxAvailable},
      {E::BoxOpen, &F::FirebaseEvent_BoxOpen},
      {E::BattleRoyale, &F::FirebaseEvent_BattleRoyale},
      {E::CurrencyTransaction, &F::FirebaseEvent_CurrencyTransaction},
      {E::FlipTiming, &F::FirebaseEvent_FlipTiming},
      {E::PopupAction, &F::FirebaseEvent_PopupAction},
      {E::IAPLocationPuchased, &F::FirebaseEvent_IAPLocationPuchased},
      {E::TrophyChange, &F::FirebaseEvent_TrophyChange},
      {E::PlayScreenReached, &F::FirebaseEvent_PlayScreenReached},
      {E::BackwardsMove, &F::FirebaseEvent_BackwardsMove},
      {E::ShopMenuReached, &F::FirebaseEvent_ShopMenuReached},
      {E::SeasonMenuReached, &F::FirebaseEvent_SeasonMenuReached},
      {E::ClaimMissionReward, &F::FirebaseEvent_ClaimMissionReward},
      {E::ClaimSeasonReward, &F::FirebaseEvent_ClaimSeasonReward},
      {E::AvailableMissionReward, &F::FirebaseEvent_AvailableMissionReward},
      {E::AvailableSeasonReward, &F::FirebaseEvent_AvailableSeasonReward},
      {E::DriversMenuReached, &F::FirebaseEvent_DriversMenuReached},
      {E::NewDriverSelected, &F::FirebaseEvent_NewDriverSelected},
      {E::RequestBonusMissionsShown, &F::FirebaseEvent_RequestBonusMissionsShown},
      {E::RequestBonusMissionsClicked, &F::FirebaseEvent_RequestBonusMissionsClicked},
      {E::RefreshMissionClicked, &F::FirebaseEvent_RefreshMissionClicked},
      {E::LeagueStarted, &F::FirebaseEvent_LeagueStarted},
      {E::LeagueMenuReached, &F::FirebaseEvent_LeagueMenuReached},
      {E::InfoLeagueButtonClicked, &F::FirebaseEvent_InfoLeagueButtonClicked},
      {E::StartOfDivisionPopUp, &F::FirebaseEvent_StartOfDivisionPopUp},
      {E::EndOfDivisionPopUp, &F::FirebaseEvent_EndOfDivisionPopUp},
      {E::EndOfLeaguePopUp, &F::FirebaseEvent_EndOfLeaguePopUp},
  };
  return handlers;
}

// Events that carry nothing the handler reads. They need a table of their own because a method
// without parameters has a different pointer type.
const std::vector<std::pair<LogFirebaseEventCode, Plain>>& PlainHandlers() {
  using E = LogFirebaseEventCode;
  using F = FirebaseAnalyticsEmitter;
  static const std::vector<std::pair<LogFirebaseEventCode, Plain>> handlers{
      {E::UpgradeNowShown, &F::FirebaseEvent_UpgradeNowShown},
      {E::UpgradeNowClicked, &F::FirebaseEvent_UpgradeNowClicked},
      {E::ItemsAvailableUpgradeChange, &F::FirebaseEvent_ItemsAvailableUpgradeChange},
  };
  return handlers;
}

/// "body", "upper", "front"; "special" for a special chassis; "null" otherwise.
std::string ItemGroup(QZPartType type, const QZPartSO& part) {
  // Checked before the part type, so a special chassis is "special" even when its type is Body.
  // The cast yields null for a part that is not a chassis, and the type then decides.
  if (const auto* chassis = dynamic_cast<const QZChassisSO*>(&part); chassis && chassis->IsSpecial) return "special";
  switch (type) {
    case QZPartType::Body:
      return "body";
    case QZPartType::Upper:
      return "upper";
    case QZPartType::Front:
      return "front";
    default:
      return "null";
  }
}

// Spares callers a null check when they need a name. The fallback differs by use: an empty text
// for boxes and the highest arena, "null" for the previous arena.
std::string DisplayNameOr(const Ref<ItemSO>& item, std::string_view fallback) {
  return item ? item->GetDisplayName() : std::string(fallback);
}

}  // namespace

// Looked up anew at each use instead of being stored, so the emitter holds no reference to the
// manager.
Ref<QZAnalyticsManager> FirebaseAnalyticsEmitter::AnalyticsManager() { return QZAnalyticsManager::Instance(); }

// The start events are sent by direct calls and do not depend on the subscriptions made last.
// Milestone listeners are kept apart from Subscribe because each has an id of its own to remember.
void FirebaseAnalyticsEmitter::OnCreate() {
  OnInitFireBaseEvent();
  OnMilestoneInitialized();
  Subscribe(true);
}

void FirebaseAnalyticsEmitter::OnDestroy() {
  Subscribe(false);
  // The road outlives this emitter: its milestones must not call a destroyed one.
  if (m_TrophyRoadSO) {
    // Only milestones not yet unlocked are left in the list, since OnMilestoneUnlocked takes its
    // own entry out. The indexes are used on the road again, so its sections must not have been
    // reordered in the meantime.
    for (const auto& [s, m, id] : milestoneListeners) {
      m_TrophyRoadSO->ArenaSections()[s].milestones[m].OnUnlocked.Remove(id);
    }
  }
  milestoneListeners.clear();
}

// One method for both directions, so that adding and removing cover the same events. The removal
// passes the same code, object and handler as the addition did.
void FirebaseAnalyticsEmitter::Subscribe(bool listen) {
  for (const auto& [code, handler] : Handlers()) {
    if (listen) {
      GameEventHandler::AddActionEvent(EnumValue(code), this, handler);
    } else {
      GameEventHandler::RemoveActionEvent(EnumValue(code), this, handler);
    }
  }
  for (const auto& [code, handler] : PlainHandlers()) {
    if (listen) {
      GameEventHandler::AddActionEvent(EnumValue(code), this, handler);
    } else {
      GameEventHandler::RemoveActionEvent(EnumValue(code), this, handler);
    }
  }
  // Naming the pointer type once lets the add and remove branches below use the very same handler
  // value.
  const Handler arena = &FirebaseAnalyticsEmitter::HandleNewArenaUnlocked;
  const Handler upgraded = &FirebaseAnalyticsEmitter::OnPartUpgraded;
  if (listen) {
    // These two codes come from other enumerations than LogFirebaseEventCode, so they cannot stand
    // in the tables and are wired by hand.
    GameEventHandler::AddActionEvent(QZPvPEventCode::OnNewArenaUnlocked, this, arena);
    GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartUpgraded, this, upgraded);
    // Adding needs the trophy variable to be set, whereas the removal below accepts that it is
    // null. Each change of the variable then arrives in TrophyRoadPoint_OnValueChanged.
    m_TrophyRoadPoint->onValueChanged.Add(this, &FirebaseAnalyticsEmitter::TrophyRoadPoint_OnValueChanged);
  } else {
    GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnNewArenaUnlocked, this, arena);
    GameEventHandler::RemoveActionEvent(PartManagementEventCode::OnPartUpgraded, this, upgraded);
    if (m_TrophyRoadPoint) {
      m_TrophyRoadPoint->onValueChanged.Remove(this, &FirebaseAnalyticsEmitter::TrophyRoadPoint_OnValueChanged);
    }
  }
}

// ---- Context

int FirebaseAnalyticsEmitter::GetMissionIDCurrent() const { return EmitterContext::MissionIDCurrent(); }

int FirebaseAnalyticsEmitter::GetCurrentArenaIndex() const {
  // A missing variable is only logged; the call below still runs and EmitterContext decides the
  // number.
  if (!m_CurrentHighestArenaVariable) LogWarning("CurrentHighestArenaVariabl Null");
  return EmitterContext::ArenaNumber(m_CurrentHighestArenaVariable);
}

std::string FirebaseAnalyticsEmitter::GetMatchType() const {
  return EmitterContext::MatchType(m_CurrentChosenModeVariable->value());
}

// A stored count, set back to 0 by MissionEvents whenever a milestone starts a new mission.
int FirebaseAnalyticsEmitter::MiniMissionID() const { return ReadCount(FireBaseEvent::GetMiniMissionKey()); }

// The fraction is cut off, so 99.8 points are reported as 99.
int FirebaseAnalyticsEmitter::TrophyPoints() const { return static_cast<int>(m_TrophyRoadPoint->value()); }

// Without an arena the name is an empty text, while PreviousArenaName answers "null" in that case.
std::string FirebaseAnalyticsEmitter::HighestArenaName() const {
  return DisplayNameOr(m_CurrentHighestArenaVariable->value(), "");
}

// Gives the name of the arena just before the highest one in the tournament's list. The text
// "null" stands for no arena, for the first one and for an arena that is not in the list.
std::string FirebaseAnalyticsEmitter::PreviousArenaName() const {
  const Ref<PvPArenaSO> highest = m_CurrentHighestArenaVariable->value();
  if (!highest || highest->index() == 0) return "null";
  const auto& arenas = m_QZPvPTournamentSO->arenas();
  // Starts at 1 so that i - 1 is a valid index. The arena is found by identity, not by its own
  // index: in a list A, B, C with C the highest, i is 2 and the answer is B.
  for (size_t i = 1; i < arenas.size(); ++i) {
    if (arenas[i] == highest) return DisplayNameOr(arenas[i - 1], "null");
  }
  return "null";
}

// ---- Missions and arenas

void FirebaseAnalyticsEmitter::OnInitFireBaseEvent() {
  // The points stored with the last milestone, not the live value. LogArenaStarted below sends the
  // live points instead.
  const int trophyPoints = ReadCount(FireBaseEvent::GetTrophyPointCurrentKey());
  const auto parameters = [&] {
    return MakeAnalyticsParameters({{"currentArena", CurrentArenaText()}, {"trophyPoints", trophyPoints}});
  };
  // The presence of the key marks that the first start is behind. Later starts send the number of
  // the mission last started and return, so the arena start below is not repeated.
  if (Preferences::HasKey(FireBaseEvent::GetFirstMissionStartKey())) {
    // MissionEvents stores this number when a milestone is unlocked, so a new session goes on with
    // the mission that was open.
    FireBaseEvent::SendEventMissionStarted(AnalyticsManager(), ReadCount(FireBaseEvent::GetLastMissionStartKey()),
                                           parameters());
    return;
  }
  // The mark is set on the way through the first start, so mission 1 and the first arena are
  // announced once for as long as the key remains.
  Preferences::SetInt(FireBaseEvent::GetFirstMissionStartKey(), 1);
  FireBaseEvent::SendEventMissionStarted(AnalyticsManager(), 1, parameters());
  FireBaseEvent::LogArenaStarted(AnalyticsManager(), MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()},
                                                                              {"currentArena", HighestArenaName()},
                                                                              {"previousArena", PreviousArenaName()},
                                                                              {"trophyPoints", TrophyPoints()}}));
}

void FirebaseAnalyticsEmitter::OnMilestoneInitialized() {
  // Without a trophy road there are no milestone listeners, and the other handlers work as usual.
  if (!m_TrophyRoadSO) return;
  auto& sections = m_TrophyRoadSO->ArenaSections();
  for (int s = 0; s < static_cast<int>(sections.size()); ++s) {
    for (int m = 0; m < sections[s].MilestonesCount(); ++m) {
      // The indexes are captured by value because s and m change as the loops go on. The id is the
      // only handle for removing the listener later, so it is stored with them.
      const ListenerId id = sections[s].milestones[m].OnUnlocked.Add(this, [this, s, m] { OnMilestoneUnlocked(s, m); });
      milestoneListeners.emplace_back(s, m, id);
    }
  }
}

// Handles one unlocking and stops listening to that milestone, so it is reported once for this
// emitter even if it fires again.
void FirebaseAnalyticsEmitter::OnMilestoneUnlocked(int section, int milestone) {
  auto& unlocked = m_TrophyRoadSO->ArenaSections()[section].milestones[milestone];
  const auto found = std::ranges::find_if(milestoneListeners, [&](const auto& entry) {
    return std::get<0>(entry) == section && std::get<1>(entry) == milestone;
  });
  if (found != milestoneListeners.end()) {
    // The id is read from the entry, so this must come before the entry is erased.
    unlocked.OnUnlocked.Remove(std::get<2>(*found));
    milestoneListeners.erase(found);
  }
  // The required amount is a float. It is rounded and held to the largest int before the cast,
  // because a conversion beyond the range of int is undefined.
  const int medals = static_cast<int>(std::min<double>(std::nearbyint(unlocked.requiredAmount), INT32_MAX));
  MissionEvents(medals);
  ArenaEvents(medals);
}

// Closes the current mission and opens the next at the same trophy amount. Despite its name,
// milestone is the required amount and not an index.
void FirebaseAnalyticsEmitter::MissionEvents(int milestone) {
  const int mission = GetMissionIDCurrent();
  // Both parameter sets are built before the stored values change, so the completed event carries
  // the mission number as it was when the milestone was reached.
  auto completed = MakeAnalyticsParameters(
      {{"missionID", mission}, {"currentArena", CurrentArenaText()}, {"trophyPoints", milestone}});
  // The mission to start is one past the milestone's place on the road. If the fifth milestone was
  // unlocked, the next mission is 6.
  const int next = FindMilestoneIndex(milestone) + 1;
  auto started = MakeAnalyticsParameters({{"currentArena", CurrentArenaText()}, {"trophyPoints", milestone}});
  FireBaseEvent::SendEventMissionComplete(AnalyticsManager(), completed);
  FireBaseEvent::SendEventMissionStarted(AnalyticsManager(), next, started);
  // These three values prepare what follows: the mini mission count begins again, and the points
  // and mission number are what OnInitFireBaseEvent sends at the next start.
  Preferences::SetInt(FireBaseEvent::GetMiniMissionKey(), 0);
  Preferences::SetInt(FireBaseEvent::GetTrophyPointCurrentKey(), milestone);
  Preferences::SetInt(FireBaseEvent::GetLastMissionStartKey(), next);
}

// Numbers milestones from 1 across all sections. With sections of 3 and 2 milestones, the second
// one of the second section is found at position 4 with i equal to 1, which gives 5. An amount
// that is not found gives one more than the total, here 6.
int FirebaseAnalyticsEmitter::FindMilestoneIndex(int milestone) const {
  int position = 1;
  for (const auto& section : m_TrophyRoadSO->ArenaSections()) {
    for (int i = 0; i < section.MilestonesCount(); ++i) {
      // An exact comparison that works for whole amounts. A required amount of 10.5 would be
      // rounded to 10 by OnMilestoneUnlocked and match nothing here. If two milestones share an
      // amount, the first one is taken.
      if (section.milestones[i].requiredAmount == static_cast<float>(milestone)) return position + i;
    }
    // Moves past the whole section, so position is the number of the next section's first
    // milestone.
    position += section.MilestonesCount();
  }
  return position;
}

// Answers whether the amount closes a section of the road, any section and not just the final one.
bool FirebaseAnalyticsEmitter::CheckLastMilestone(int milestone) const {
  for (const auto& section : m_TrophyRoadSO->ArenaSections()) {
    // An empty section has no last milestone, and calling back() on it would be undefined.
    if (section.milestones.empty()) continue;
    const float last = section.milestones.back().requiredAmount;
    // Writes a debug line for each section looked at, up to and including the one that matches.
    HightLightDebug::DebugPro::CyanBold(fmt::format("LastTrophyPoints{}", last));
    if (last == static_cast<float>(milestone)) return true;
  }
  return false;
}

// Sends an arena completion only when the unlocked milestone is the last of its section; other
// milestones end with the mission events.
void FirebaseAnalyticsEmitter::ArenaEvents(int milestone) {
  // The names come from the highest arena variable, not from the section that was finished, so
  // they show the variable's state at this moment.
  const std::string current = HighestArenaName();
  const std::string previous = PreviousArenaName();
  if (!CheckLastMilestone(milestone)) return;
  FireBaseEvent::LogArenaCompleted(AnalyticsManager(), MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()},
                                                                                {"currentArena", current},
                                                                                {"previousArena", previous},
                                                                                {"trophyPoints", TrophyPoints()}}));
}

void FirebaseAnalyticsEmitter::HandleNewArenaUnlocked(const EventParams& objs) {
  // The arena in slot 0 serves only as a condition. The names sent come from the highest arena
  // variable, so that must already hold the new arena when the event is raised.
  if (!objs.Find<PvPArenaSO>(0)) return;
  FireBaseEvent::LogArenaStarted(AnalyticsManager(), MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()},
                                                                              {"currentArena", HighestArenaName()},
                                                                              {"previousArena", PreviousArenaName()},
                                                                              {"trophyPoints", TrophyPoints()}}));
}

// Raises TrophyChange instead of sending directly; the event comes back through the handler table
// to FirebaseEvent_TrophyChange. A change from 90 to 102 is raised as 12 and 102, and a loss gives
// a negative first value.
void FirebaseAnalyticsEmitter::TrophyRoadPoint_OnValueChanged(const ValueDataChanged<float>& data) {
  RaiseAnalytics(LogFirebaseEventCode::TrophyChange, static_cast<int>(data.newValue - data.oldValue),
                 static_cast<int>(data.newValue));
}

// ---- Codes 0 to 14

void FirebaseAnalyticsEmitter::FirebaseEvent_ItemEquip(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1)) return;
  const Ref<QZPartSO> part = p.Get<Ref<QZPartSO>>(0);
  // A present slot can still hold a null part. That case is logged, while an absent slot is passed
  // over in silence.
  if (!part) {
    LogWarning("Missing Event FirebaseEvent_ItemEquip");
    return;
  }
  const QZPartSlot slot = p.Get<QZPartSlot>(1);
  // The group follows from the slot the part was put in. The slot number tells only the two upper
  // places apart, as 1 and 2; every other slot is sent as 0.
  FireBaseEvent::LogItemEquip(AnalyticsManager(),
                              MakeAnalyticsParameters({{"itemName", part->GetDisplayName()},
                                                       {"missionID", GetMissionIDCurrent()},
                                                       {"itemGroup", ItemGroup(GetPartTypeOfPartSlot(slot), *part)},
                                                       {"slot", slot == QZPartSlot::Upper_1   ? 1
                                                                : slot == QZPartSlot::Upper_2 ? 2
                                                                                              : 0},
                                                       {"itemLevel", part->GetCurrentUpgradeLevel()},
                                                       {"overalPower", part->GetPower().value},
                                                       {"currentArena", CurrentArenaText()},
                                                       {"type", EmitterContext::RarityText(*part)}}));
}

void FirebaseAnalyticsEmitter::FirebaseEvent_ItemUpgrade(const EventParams& p) {
  if (!p.Has(0)) return;
  const Ref<QZPartSO> part = p.Get<Ref<QZPartSO>>(0);
  if (!part) {
    LogWarning("Missing Event FirebaseEvent_ItemUpgrade");
    return;
  }
  // The requirement may not be there, and both card numbers are then sent as 0.
  const auto cards = part->TryGetCurrentUpgradeRequirement<Requirement_GachaCard>();
  // The part's present level is sent as the previous one and one more as the new one, so the event
  // has to be raised before the level goes up: a part at level 4 gives 4 and 5.
  const int level = part->GetCurrentUpgradeLevel();
  // Here the group follows the part's own type, as the event names no slot. The coins in slot 1
  // are optional and count as 0 when absent.
  FireBaseEvent::LogItemUpgrade(AnalyticsManager(),
                                MakeAnalyticsParameters({{"itemName", part->GetDisplayName()},
                                                         {"missionID", GetMissionIDCurrent()},
                                                         {"itemGroup", ItemGroup(part->PartType(), *part)},
                                                         {"itemPreviousLevel", level},
                                                         {"itemNewLevel", level + 1},
                                                         {"overalPower", part->GetPower().value},
                                                         {"coinsSpent", p.Has(1) ? p.Get<int>(1) : 0},
                                                         {"currentArena", CurrentArenaText()},
                                                         {"type", EmitterContext::RarityText(*part)},
                                                         {"cardsAvailable", cards ? cards->currentNumOfCards() : 0},
                                                         {"cardsNeeded", cards ? cards->requiredNumOfCards : 0}}));
}

void FirebaseAnalyticsEmitter::FirebaseEvent_Tutorials(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1) || !p.Has(2)) return;
  const std::string name = p.Get<std::string>(1);
  // Kept as text because it is used twice: as a number for stepID and joined to the tutorial's
  // name. "Garage" and "3" give stepID 3 and stepName "Garage_3". The text must begin with a
  // number, or std::stoi throws.
  const std::string step = p.Get<std::string>(2);
  // Slot 0 holds the status as an int: 0 means the step has started, any other value that it is
  // completed.
  FireBaseEvent::LogTutorial(AnalyticsManager(),
                             MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()},
                                                      {"tutorialName", name},
                                                      {"stepID", std::stoi(step)},
                                                      {"stepType", "mandatory"},
                                                      {"stepName", name + "_" + step},
                                                      {"currentArena", CurrentArenaText()},
                                                      {"stepStatus", p.Get<int>(0) != 0 ? "completed" : "started"}}));
}

void FirebaseAnalyticsEmitter::FirebaseEvent_BossFightMenu(const EventParams& p) {
  // Whether the menu was entered or left is told by the slots alone: both present means entered,
  // anything less means left. A raiser that forgets one value on entering would thus report an
  // exit.
  if (p.Has(0) && p.Has(1)) {
    FireBaseEvent::LogBossMenu(AnalyticsManager(), "bossFightMenuEnter",
                               MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()},
                                                        {"currentArena", CurrentArenaText()},
                                                        {"matchPlayed", p.Get<bool>(0)},
                                                        {"claimedBoss", p.Get<bool>(1)}}));
    return;
  }
  FireBaseEvent::LogBossMenu(
      AnalyticsManager(), "bossFightMenuExit",
      MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()}, {"currentArena", CurrentArenaText()}}));
}

// Slot 0 completes the event's name, so "Started" gives "bossFightStarted". Slots 1 to 4 are read
// without a check, which means that a raiser with any slots must fill all five.
void FirebaseAnalyticsEmitter::FirebaseEvent_BossFight(const EventParams& p) {
  if (p.empty()) return;
  FireBaseEvent::LogBossFight(AnalyticsManager(), "bossFight" + p.Get<std::string>(0),
                              MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()},
                                                       {"currentArena", CurrentArenaText()},
                                                       {"bossName", p.Get<std::string>(1)},
                                                       {"bossDifficulty", p.Get<std::string>(2)},
                                                       {"driver", p.Get<std::string>(3)},
                                                       {"botStrength", p.Get<int>(4)}}));
}

void FirebaseAnalyticsEmitter::FirebaseEvent_BoxAvailable(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1)) return;
  const Ref<GachaPack> pack = p.Get<Ref<GachaPack>>(0);
  // Slot 1 is inverted, so true is sent as slotFilled false. A null pack is still reported, with
  // an empty name and a time of 0.
  FireBaseEvent::LogBoxAvailable(AnalyticsManager(),
                                 MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()},
                                                          {"currentArena", CurrentArenaText()},
                                                          {"boxName", DisplayNameOr(pack, "")},
                                                          {"timeToOpen", pack ? pack->UnlockedDuration() : 0},
                                                          {"slotFilled", !p.Get<bool>(1)}}));
}

void FirebaseAnalyticsEmitter::FirebaseEvent_BoxOpen(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1)) return;
  // Read as the general asset type because the slot may hold either a pack or a shop product; the
  // two casts below sort out which.
  const Ref<Asset> opened = p.Get<Ref<Asset>>(0);
  const Ref<GachaPack> pack = opened.As<GachaPack>();
  // A pack of the shop, such as one of battle tickets, goes by its product's name.
  const Ref<ShopProductSO> product = opened.As<ShopProductSO>();
  // A product's name wins over a pack's. Only a pack has an unlocking time, so a product is sent
  // with 0.
  FireBaseEvent::LogBoxOpen(
      AnalyticsManager(),
      MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()},
                               {"currentArena", CurrentArenaText()},
                               {"boxName", product ? product->productName : DisplayNameOr(pack, "")},
                               {"timeToOpen", pack ? pack->UnlockedDuration() : 0},
                               {"openType", p.Get<std::string>(1)}}));
}

// Slot 0 tells a finished battle from a starting one and also sets the layout of the rest. A start
// has number, driver and strength in slots 1 to 3; a finish has the place in slot 2, which moves
// the driver to 3 and the strength to 4.
void FirebaseAnalyticsEmitter::FirebaseEvent_BattleRoyale(const EventParams& p) {
  if (p.empty()) return;
  if (!p.Get<bool>(0)) {
    FireBaseEvent::LogBattleRoyale(AnalyticsManager(), "battleRoyaleStarted",
                                   MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()},
                                                            {"currentArena", CurrentArenaText()},
                                                            {"number", p.Get<int>(1)},
                                                            {"driver", p.Get<std::string>(2)},
                                                            {"botStrength", p.Get<int>(3)}}));
    return;
  }
  FireBaseEvent::LogBattleRoyale(AnalyticsManager(), "battleRoyaleCompleted",
                                 MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()},
                                                          {"currentArena", CurrentArenaText()},
                                                          {"place", p.Get<int>(2)},
                                                          {"number", p.Get<int>(1)},
                                                          {"driver", p.Get<std::string>(3)},
                                                          {"botStrength", p.Get<int>(4)}}));
}

void FirebaseAnalyticsEmitter::FirebaseEvent_CurrencyTransaction(const EventParams& p) {
  // ChangeCurrency raises these four values, with spending as a negative amount. The order here
  // must match the one there.
  if (!p.Has(0) || !p.Has(1) || !p.Has(2) || !p.Has(3)) return;
  FireBaseEvent::LogCurrencyTransaction(AnalyticsManager(),
                                        MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()},
                                                                 {"amount", p.Get<int>(0)},
                                                                 {"balance", p.Get<int>(1)},
                                                                 {"source", p.Get<std::string>(2)},
                                                                 {"currentArena", CurrentArenaText()},
                                                                 {"currency", p.Get<std::string>(3)}}));
}

void FirebaseAnalyticsEmitter::FirebaseEvent_FlipTiming(const EventParams& p) {
  if (!p.Has(0)) return;
  const auto parameters = MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()},
                                                   {"miniMissionID", MiniMissionID()},
                                                   {"currentArena", CurrentArenaText()},
                                                   {"matchType", GetMatchType()}});
  // The number of slots chooses the event. Two or more mean a failed flip, with slot 1 telling
  // whether the time ran out; a single slot means a start or a completion.
  if (p.size() >= 2) {
    if (!p.Has(1)) return;
    (*parameters)["timeElapsed"] = p.Get<bool>(1);
    // The extra value is put into the shared parameters before this call, so only the failed flip
    // carries timeElapsed.
    FireBaseEvent::LogFlip(AnalyticsManager(), "flipFailed", parameters);
    return;
  }
  // Only the exact text "Complete" counts as completed; any other text is sent as a start.
  FireBaseEvent::LogFlip(AnalyticsManager(), p.Get<std::string>(0) == "Complete" ? "flipCompleted" : "flipStarted",
                         parameters);
}

// Reached through the table of handlers without parameters, so everything sent comes from the
// emitter's own context. The click below sends the same four values, which lets the two be
// compared.
void FirebaseAnalyticsEmitter::FirebaseEvent_UpgradeNowShown() {
  FireBaseEvent::LogUpgradeNowShown(AnalyticsManager(), MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()},
                                                                                 {"miniMissionID", MiniMissionID()},
                                                                                 {"currentArena", CurrentArenaText()},
                                                                                 {"matchType", GetMatchType()}}));
}

void FirebaseAnalyticsEmitter::FirebaseEvent_UpgradeNowClicked() {
  FireBaseEvent::LogUpgradeNowClicked(AnalyticsManager(), MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()},
                                                                                   {"miniMissionID", MiniMissionID()},
                                                                                   {"currentArena", CurrentArenaText()},
                                                                                   {"matchType", GetMatchType()}}));
}

// The three texts are the popup, the button and the way it was opened, all sent as raised. If one
// is missing nothing is sent.
void FirebaseAnalyticsEmitter::FirebaseEvent_PopupAction(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1) || !p.Has(2)) return;
  FireBaseEvent::LogPopupAction(AnalyticsManager(), MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()},
                                                                             {"currentArena", CurrentArenaText()},
                                                                             {"popUpName", p.Get<std::string>(0)},
                                                                             {"buttonClicked", p.Get<std::string>(1)},
                                                                             {"openType", p.Get<std::string>(2)}}));
}

void FirebaseAnalyticsEmitter::FirebaseEvent_IAPLocationPuchased(const EventParams& p) {
  if (!p.Has(0) || !p.Has(1)) return;
  // Find gives null when the slot holds something other than a shop product, and the purchase is
  // then not reported.
  const Ref<ShopProductSO> product = p.Find<ShopProductSO>(0);
  if (!product) return;
  FireBaseEvent::LogIAPLocationPurchased(AnalyticsManager(),
                                         MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()},
                                                                  {"currentArena", CurrentArenaText()},
                                                                  {"iapName", product->productName},
                                                                  {"location", p.Get<std::string>(1)},
                                                                  {"saleTimer", product->PurchasedTime() / 60}}));
}

void FirebaseAnalyticsEmitter::FirebaseEvent_TrophyChange(const EventParams& p) {
  if (p.empty()) return;
  // Slot 0 is the signed change and slot 1 the new total, in the order
  // TrophyRoadPoint_OnValueChanged raises them.
  FireBaseEvent::LogTrophyChange(AnalyticsManager(), MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()},
                                                                              {"amount", p.Get<int>(0)},
                                                                              {"balance", p.Get<int>(1)},
                                                                              {"currentArena", CurrentArenaText()}}));
}

}  // namespace qz
