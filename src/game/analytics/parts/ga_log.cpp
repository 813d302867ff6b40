/*
 * Turns part and match events into analytics calls. OnCreate subscribes to the game-wide events,
 * while OnStart first announces the parts that are unlocked by default and then listens to the
 * card modules, so a later card change can announce newly reached levels. Level announcements made
 * through RaiseOnce leave a key in Preferences, which is what keeps them from repeating in later
 * runs. OnDestroy undoes both kinds of subscription, with listenedCards remembering which modules
 * were joined.
 */
#include "game/analytics/parts/ga_log.h"

#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/analytics/parts/part_upgrade_figures.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/items_events.h"
#include "game/items/modules/card_item_module.h"
#include "game/items/modules/unlockable_item_module.h"
#include "game/items/parts/part_modules.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/parts/stats/qz_robot_stats_so.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/progression/identity/player_info.h"

namespace qz {

ENGINE_DESCRIBE(GALog) { FIELD(m_PartInventorySOs); }

// The key carries the display name, so a part shown under another name counts as new. Status
// "Start", a part shown as "Saw" and level 3 give "Start-LogCalcUpgradeSaw - 3".
std::string GALog::LevelKey(std::string_view status, const QZPartSO& part, int level) {
  return fmt::format("{}-LogCalcUpgrade{} - {}", status, part.GetDisplayName(), level);
}

void GALog::OnCreate() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnMatchStarted, this, &GALog::OnMatchStarted);
  GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartUnlocked, this, &GALog::OnGearUnlocked);
  GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartUpgraded, this, &GALog::OnPartUpgraded);
}

void GALog::OnStart() {
  OnCheckDefaultPart();
  OnInitCardOnChanged();
}

void GALog::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnMatchStarted, this, &GALog::OnMatchStarted);
  GameEventHandler::RemoveActionEvent(PartManagementEventCode::OnPartUnlocked, this, &GALog::OnGearUnlocked);
  GameEventHandler::RemoveActionEvent(PartManagementEventCode::OnPartUpgraded, this, &GALog::OnPartUpgraded);
  // The card modules live for the run; this emitter may not.
  for (const Ref<CardItemModule>& card : listenedCards) {
    if (card) card->onNumOfCardsChanged.Remove(this, &GALog::CardItemModule_OnNumOfCardsChanged);
  }
  listenedCards.clear();
}

// Null managers and null parts are left out, so callers can dereference each entry without a
// check.
std::vector<Ref<QZPartSO>> GALog::Parts() const {
  std::vector<Ref<QZPartSO>> parts;
  for (const Ref<QZPartManagerSO>& manager : m_PartInventorySOs) {
    if (!manager) continue;
    for (const Ref<QZPartSO>& part : manager->Parts()) {
      if (part) parts.push_back(part);
    }
  }
  return parts;
}

// The part must not be null, as it is dereferenced to build the key. The key is stored after the
// event is raised, so an exception from the raise leaves the level unmarked.
void GALog::RaiseOnce(std::string_view status, Ref<QZPartSO> part, int level) {
  const std::string key = LevelKey(status, *part, level);
  if (Preferences::HasKey(key)) return;
  RaiseAnalytics(BCDesignEvent::Upgrade, std::string(status), part, level);
  Preferences::SetInt(key, 1);
}

void GALog::OnCheckDefaultPart() {
  for (const Ref<QZPartSO>& part : Parts()) {
    const Ref<UnlockableItemModule> unlockable = part->GetModule<UnlockableItemModule>();
    // A part without an unlock module is passed over just like one that has to be earned.
    if (!unlockable || !unlockable->defaultIsUnlocked()) continue;
    RaiseOnce("Start", part, 1);
    RaiseOnce("Complete", part, 1);
  }
}

void GALog::OnInitCardOnChanged() {
  for (const Ref<QZPartSO>& part : Parts()) {
    if (const Ref<CardItemModule> card = part->GetModule<CardItemModule>()) {
      card->onNumOfCardsChanged.Add(this, &GALog::CardItemModule_OnNumOfCardsChanged);
      // Kept so that OnDestroy removes the handler from the same modules it was added to.
      listenedCards.push_back(card);
    }
  }
}

void GALog::CardItemModule_OnNumOfCardsChanged(Ref<CardItemModule> module, int) {
  if (!module) return;
  const Ref<QZPartSO> part = module->itemSO().As<QZPartSO>();
  // The size of the change is ignored, since the levels are worked out from the part's present
  // state. A jump over several levels announces each of them. A null part yields an empty list, so
  // RaiseOnce is not reached with one.
  for (const int level : LevelsItsCardsReach(part)) RaiseOnce("Start", part, level);
}

void GALog::OnPartUpgraded(Ref<ItemManagerSO>, Ref<ItemSO> item) {
  const Ref<QZPartSO> part = item.As<QZPartSO>();
  if (!part) return;
  RaiseOnce("Complete", part, part->GetCurrentUpgradeLevel());
}

void GALog::OnGearUnlocked(Ref<ItemManagerSO>, Ref<ItemSO> item) {
  const Ref<QZPartSO> part = item.As<QZPartSO>();
  if (!part) return;
  RaiseAnalytics(BCDesignEvent::UnlockNewItem, part);
  RaiseAnalytics(BCDesignEvent::Upgrade, std::string("Start"), part, 1);
  RaiseAnalytics(BCDesignEvent::Upgrade, std::string("Complete"), part, 1);
}

void GALog::OnMatchStarted(std::shared_ptr<PvPMatch> pvpMatch) {
  const auto match = std::dynamic_pointer_cast<QZPvPMatch>(pvpMatch);
  if (!match || !match->isAbleToComplete()) return;
  const auto player = std::dynamic_pointer_cast<QZPlayerInfo>(match->GetLocalPlayerInfo());
  if (!player || !player->robotStatsSO || !player->robotStatsSO->chassisInUse) return;
  const Ref<QZChassisSO> chassis = player->robotStatsSO->chassisInUse->value().As<QZChassisSO>();
  if (!chassis) return;
  // A slot counts as empty when it has no variable or when its variable holds no part. With four
  // slots, one lacking a variable and one holding null, the event carries 2; a full chassis still
  // sends 0.
  const auto empty = std::ranges::count_if(
      chassis->slots, [](const BotPartSlot& slot) { return !slot.PartVariableSO || !slot.PartVariableSO->value(); });
  RaiseAnalytics(BCDesignEvent::PlayWithUnequipped, static_cast<int>(empty));
}

}  // namespace qz
