// The named events of the screens, the season and the league: each is sent by its name.
#include "game/analytics/analytics_events.h"
#include "game/analytics/families/firebase_event.h"
#include "game/analytics/named/firebase_analytics_emitter.h"
#include "game/analytics/parts/part_upgrade_figures.h"
#include "game/items/item_variables.h"
#include "game/items/modules/upgradable_item_module.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/requirements.h"

namespace qz {

using QZAnalyticsEvents::FireBaseEvent;

namespace {

/// The slots of a payload under their keys, after the two context parameters.
SharedAnalyticsParameters Figures(const EventParams& p, int missionID, const std::string& arena,
                                  const std::vector<std::pair<std::string, bool>>& keysAndTexts) {
  // The context goes in first, then the payload. With kLeagueMenu, slots (3, "Gold", 12, 50)
  // become dayCurrentLeague 3, division "Gold", position 12 and numberOfPlayers 50, next to
  // missionID and currentArena.
  auto parameters = MakeAnalyticsParameters({{"missionID", missionID}, {"currentArena", arena}});
  // The position in the list is the slot number, so reordering or inserting a key shifts which
  // slot each later key reads. Slots beyond the end of the list are ignored.
  for (int i = 0; i < static_cast<int>(keysAndTexts.size()); ++i) {
    const auto& [key, isText] = keysAndTexts[i];
    // The flag picks the type the slot is read as and the type the parameter is sent as, so it
    // must match what the sender put there.
    if (isText) {
      (*parameters)[key] = p.Get<std::string>(i);
    } else {
      (*parameters)[key] = p.Get<int>(i);
    }
  }
  return parameters;
}

// Seven slots, shared by the claimed and the available mission reward, so both senders must fill
// them in this order. Here missionName is slot 4 and missionType slot 5.
const std::vector<std::pair<std::string, bool>> kMissionReward{
    {"seasonType", true},  {"missionsCompleted", false}, {"totalMissions", false}, {"missionNumber", false},
    {"missionName", true}, {"missionType", true},        {"seasonID", false}};
// Twelve slots, shared by the claimed and the available season reward. The seasonID sits in the
// middle, at slot 4, and the completed and available counts fill slots 6 to 11.
const std::vector<std::pair<std::string, bool>> kSeasonReward{
    {"seasonType", true},       {"missionsCompleted", false}, {"rewardID", false},        {"totalRewards", false},
    {"seasonID", false},        {"typeOfReward", true},       {"todayCompleted", false},  {"weeklyCompleted", false},
    {"seasonCompleted", false}, {"todayAvailable", false},    {"weeklyAvailable", false}, {"seasonAvailable", false}};
// Four slots, shared by the league menu and its info button; a change here alters both events.
const std::vector<std::pair<std::string, bool>> kLeagueMenu{
    {"dayCurrentLeague", false}, {"division", true}, {"position", false}, {"numberOfPlayers", false}};

}  // namespace

// Reads five slots: numbers in 0 and 4, texts in 1 to 3. The mission and arena come from the
// emitter and take up no slot.
void FirebaseAnalyticsEmitter::FirebaseEvent_PlayScreenReached(const EventParams& p) {
  // Only a wholly empty payload is dropped here; a sender that passes anything must fill all five
  // slots.
  if (p.empty()) return;
  FireBaseEvent::CustomLogEvent(AnalyticsManager(), "playScreenReached",
                                MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()},
                                                         {"duelMatchStatus", p.Get<int>(0)},
                                                         {"currentArena", CurrentArenaText()},
                                                         {"bossFightStatus", p.Get<std::string>(1)},
                                                         {"bossDifficulty", p.Get<std::string>(2)},
                                                         {"battleRoyaleStatus", p.Get<std::string>(3)},
                                                         {"battleRoyaleRequirement", p.Get<int>(4)}}));
}

// Adds miniMissionID to the usual context. The match type is taken from slot 0 as the sender gave
// it, not from GetMatchType().
void FirebaseAnalyticsEmitter::FirebaseEvent_BackwardsMove(const EventParams& p) {
  if (p.empty()) return;
  FireBaseEvent::CustomLogEvent(AnalyticsManager(), "backwardsMove",
                                MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()},
                                                         {"miniMissionID", MiniMissionID()},
                                                         {"currentArena", CurrentArenaText()},
                                                         {"matchType", p.Get<std::string>(0)}}));
}

// The payload is ignored, so there is no empty check and the event goes out even when nothing was
// passed.
void FirebaseAnalyticsEmitter::FirebaseEvent_ShopMenuReached(const EventParams&) {
  FireBaseEvent::CustomLogEvent(
      AnalyticsManager(), "shopMenuReached",
      MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()}, {"currentArena", CurrentArenaText()}}));
}

void FirebaseAnalyticsEmitter::FirebaseEvent_DriversMenuReached(const EventParams&) {
  FireBaseEvent::CustomLogEvent(
      AnalyticsManager(), "driversMenuReached",
      MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()}, {"currentArena", CurrentArenaText()}}));
}

// Reports that a driver was selected but not which one, since the payload is not read.
void FirebaseAnalyticsEmitter::FirebaseEvent_NewDriverSelected(const EventParams&) {
  FireBaseEvent::CustomLogEvent(
      AnalyticsManager(), "newDriverSelected",
      MakeAnalyticsParameters({{"missionID", GetMissionIDCurrent()}, {"currentArena", CurrentArenaText()}}));
}

// Sends two kinds of coin figure side by side: for each part family, the total over its unlocked
// parts up to the level they can reach, and for each item in use, the figure from
// NextUpgradeCoins. The two are not comparable, as one spans many parts and levels.
void FirebaseAnalyticsEmitter::FirebaseEvent_ItemsAvailableUpgradeChange() {
  const int body = AllItemAvailableUpgrade(m_BodyManager);
  const int front = AllItemAvailableUpgrade(m_FrontManager);
  const int upper = AllItemAvailableUpgrade(m_UpperManager);
  FireBaseEvent::CustomLogEvent(
      AnalyticsManager(), "itemsAvailableUpgradeChange",
      MakeAnalyticsParameters({{"bodyAvailable", body},
                               {"frontAvailable", front},
                               {"upperAvailable", upper},
                               {"bodyCurrentAvailable", CurrentItemAvailableUpgrade(m_CurrentBodySO->value())},
                               {"frontCurrentAvailable", CurrentItemAvailableUpgrade(m_CurrentFrontSO->value())},
                               {"upper1CurrentAvailable", CurrentItemAvailableUpgrade(m_CurrentUpper1SO->value())},
                               {"upper2CurrentAvailable", CurrentItemAvailableUpgrade(m_CurrentUpper2SO->value())},
                               {"missionID", GetMissionIDCurrent()},
                               {"currentArena", CurrentArenaText()}}));
}

// Eleven slots, listed in place because no other handler here uses this layout. The completed and
// available counts sit at slots 1 to 6, not 6 to 11 as in kSeasonReward, so the payloads of the
// two events cannot be swapped.
void FirebaseAnalyticsEmitter::FirebaseEvent_SeasonMenuReached(const EventParams& p) {
  if (p.empty()) return;
  FireBaseEvent::CustomLogEvent(AnalyticsManager(), "seasonMenuReached",
                                Figures(p, GetMissionIDCurrent(), CurrentArenaText(),
                                        {{"seasonType", true},
                                         {"todayCompleted", false},
                                         {"weeklyCompleted", false},
                                         {"seasonCompleted", false},
                                         {"todayAvailable", false},
                                         {"weeklyAvailable", false},
                                         {"seasonAvailable", false},
                                         {"missionsCompleted", false},
                                         {"totalMissions", false},
                                         {"tabOpened", true},
                                         {"seasonID", false}}));
}

void FirebaseAnalyticsEmitter::FirebaseEvent_ClaimMissionReward(const EventParams& p) {
  if (p.empty()) return;
  FireBaseEvent::CustomLogEvent(AnalyticsManager(), "claimMissionReward",
                                Figures(p, GetMissionIDCurrent(), CurrentArenaText(), kMissionReward));
}

// Has the same layout as the claimed mission reward; only the event name tells the two apart.
void FirebaseAnalyticsEmitter::FirebaseEvent_AvailableMissionReward(const EventParams& p) {
  if (p.empty()) return;
  FireBaseEvent::CustomLogEvent(AnalyticsManager(), "availableMissionReward",
                                Figures(p, GetMissionIDCurrent(), CurrentArenaText(), kMissionReward));
}

void FirebaseAnalyticsEmitter::FirebaseEvent_ClaimSeasonReward(const EventParams& p) {
  if (p.empty()) return;
  FireBaseEvent::CustomLogEvent(AnalyticsManager(), "claimSeasonReward",
                                Figures(p, GetMissionIDCurrent(), CurrentArenaText(), kSeasonReward));
}

// Reads the same twelve slots as the claimed season reward, under its own event name.
void FirebaseAnalyticsEmitter::FirebaseEvent_AvailableSeasonReward(const EventParams& p) {
  if (p.empty()) return;
  FireBaseEvent::CustomLogEvent(AnalyticsManager(), "availableSeasonReward",
                                Figures(p, GetMissionIDCurrent(), CurrentArenaText(), kSeasonReward));
}

// The season ID is the whole payload, in slot 0, and the clicked counterpart expects the same.
void FirebaseAnalyticsEmitter::FirebaseEvent_RequestBonusMissionsShown(const EventParams& p) {
  if (p.empty()) return;
  FireBaseEvent::CustomLogEvent(AnalyticsManager(), "requestBonusMissionsShown",
                                Figures(p, GetMissionIDCurrent(), CurrentArenaText(), {{"seasonID", false}}));
}

void FirebaseAnalyticsEmitter::FirebaseEvent_RequestBonusMissionsClicked(const EventParams& p) {
  if (p.empty()) return;
  FireBaseEvent::CustomLogEvent(AnalyticsManager(), "requestBonusMissionsClicked",
                                Figures(p, GetMissionIDCurrent(), CurrentArenaText(), {{"seasonID", false}}));
}

// Here missionType comes before missionName, the reverse of kMissionReward. Both are texts, so a
// sender that mixes up the orders would still pass the type flags and fill the wrong keys.
void FirebaseAnalyticsEmitter::FirebaseEvent_RefreshMissionClicked(const EventParams& p) {
  if (p.empty()) return;
  FireBaseEvent::CustomLogEvent(AnalyticsManager(), "refreshMissionClicked",
                                Figures(p, GetMissionIDCurrent(), CurrentArenaText(),
                                        {{"seasonID", false}, {"missionType", true}, {"missionName", true}}));
}

// The trophy points are the sender's figure from slot 0, not the result of TrophyPoints().
void FirebaseAnalyticsEmitter::FirebaseEvent_LeagueStarted(const EventParams& p) {
  if (p.empty()) return;
  FireBaseEvent::CustomLogEvent(AnalyticsManager(), "leagueStarted",
                                Figures(p, GetMissionIDCurrent(), CurrentArenaText(), {{"trophyPoints", false}}));
}

void FirebaseAnalyticsEmitter::FirebaseEvent_LeagueMenuReached(const EventParams& p) {
  if (p.empty()) return;
  FireBaseEvent::CustomLogEvent(AnalyticsManager(), "leagueMenuReached",
                                Figures(p, GetMissionIDCurrent(), CurrentArenaText(), kLeagueMenu));
}

// Uses the layout of the league menu event, so the same four values can be passed to both.
void FirebaseAnalyticsEmitter::FirebaseEvent_InfoLeagueButtonClicked(const EventParams& p) {
  if (p.empty()) return;
  FireBaseEvent::CustomLogEvent(AnalyticsManager(), "infoLeagueButtonClicked",
                                Figures(p, GetMissionIDCurrent(), CurrentArenaText(), kLeagueMenu));
}

void FirebaseAnalyticsEmitter::FirebaseEvent_StartOfDivisionPopUp(const EventParams& p) {
  if (p.empty()) return;
  FireBaseEvent::CustomLogEvent(
      AnalyticsManager(), "startOfDivisionPopUp",
      Figures(p, GetMissionIDCurrent(), CurrentArenaText(), {{"division", true}, {"numberOfPlayers", false}}));
}

// The division and the next division are neighbouring texts in slots 0 and 1, so only their order
// tells them apart.
void FirebaseAnalyticsEmitter::FirebaseEvent_EndOfDivisionPopUp(const EventParams& p) {
  if (p.empty()) return;
  FireBaseEvent::CustomLogEvent(
      AnalyticsManager(), "endOfDivisionPopUp",
      Figures(p, GetMissionIDCurrent(), CurrentArenaText(),
              {{"division", true}, {"nextDivision", true}, {"position", false}, {"numberOfPlayers", false}}));
}

void FirebaseAnalyticsEmitter::FirebaseEvent_EndOfLeaguePopUp(const EventParams& p) {
  if (p.empty()) return;
  FireBaseEvent::CustomLogEvent(AnalyticsManager(), "endOfLeaguePopUp",
                                Figures(p, GetMissionIDCurrent(), CurrentArenaText(), {{"division", true}}));
}

// Adds up what each unlocked part would cost to bring to its maximum reachable level. Unlocked
// parts at 300 and 200 coins and a locked one at 500 give 500, since the locked part is left out.
int FirebaseAnalyticsEmitter::AllItemAvailableUpgrade(const Ref<QZPartManagerSO>& manager) {
  if (!manager) return 0;
  int coins = 0;
  for (const Ref<QZPartSO>& part : manager->Parts()) {
    // Empty entries in the list are skipped before IsUnlocked is asked, so a gap does not stop the
    // sum.
    if (part && part->IsUnlocked()) coins += part->CalcTotalCoinsToMaxReachableUpgradeLevel();
  }
  return coins;
}

// Passes the item on as it is, without a null check of its own; the handling of an unset item
// belongs to NextUpgradeCoins.
int FirebaseAnalyticsEmitter::CurrentItemAvailableUpgrade(const Ref<ItemSO>& item) { return NextUpgradeCoins(item); }

// Sends the upgrade figures after a part is upgraded, but once only for each display name and
// level, using a key in Preferences as the record.
void FirebaseAnalyticsEmitter::OnPartUpgraded(const EventParams& p) {
  // Slot 0 must be present although its value is not read; the item is taken from slot 1.
  if (!p.Has(0) || !p.Has(1)) return;
  const Ref<ItemSO> part = p.Get<Ref<ItemSO>>(1);
  if (!part) return;
  // A part shown as "Blade" at level 3 gives "ItemsAvailableUpgradeChangeKey-Upgrade-Blade-3".
  // Parts with the same display name share keys, and a changed name or key format makes levels
  // already reported count as new.
  const std::string key = fmt::format("ItemsAvailableUpgradeChangeKey-Upgrade-{}-{}", part->GetDisplayName(),
                                      part->GetCurrentUpgradeLevel());
  // Only the presence of the key matters; the stored value is never read here.
  if (Preferences::HasKey(key)) return;
  // The mark is set before the event is sent, so a level counts as reported whatever becomes of
  // the send.
  Preferences::SetInt(key, 1);
  FirebaseEvent_ItemsAvailableUpgradeChange();
}

}  // namespace qz
