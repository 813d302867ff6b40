/*
 * Reports unlocks, upgrades, affordable levels and upgrade costs for the parts to analytics.
 * Game-wide events arrive through the handlers that Subscribe registers, while card changes come
 * straight from each part's card module, joined in OnStart. Most handlers send through the
 * analytics manager with the arena number attached, whereas the cost summary is raised as a game
 * event of its own. Upgrade and card-level reports are limited to one per key by entries in
 * Preferences, so clearing those entries lets them be sent again.
 */
#include "game/analytics/parts/qz_gacha_item_analytics_event_emitter.h"

#include "game/analytics/analytics_events.h"
#include "game/analytics/analytics_support.h"
#include "game/analytics/emitter_context.h"
#include "game/analytics/families/game_moments.h"
#include "game/analytics/parts/part_upgrade_figures.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/items/item_variables.h"
#include "game/items/items_events.h"
#include "game/items/modules/card_item_module.h"
#include "game/items/modules/unlockable_item_module.h"
#include "game/items/modules/upgradable_item_module.h"
#include "game/items/parts/part_modules.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/requirements.h"
#include "game/packs/packs_events.h"
#include "game/progression/trophy_road/arena_variables.h"

namespace qz {

ENGINE_DESCRIBE(QZGachaItemAnalyticsEventEmitter) {
  FIELD(m_PartInventorySOs);
  REQUIRED(chassisSO);
  // OnPartCardChanged dereferences chassisSO, frontSO, upper_1 and upper_2 without a null check,
  // so all four must be set before the first upgrade or opened pack.
  REQUIRED(frontSO);
  REQUIRED(upper_1);
  REQUIRED(upper_2);
  REQUIRED(m_BodyManager);
  REQUIRED(m_FrontManager);
  REQUIRED(m_UpperManager);
  REQUIRED(m_CurrentHighestArenaVariable);
}

namespace {

using Handler = void (QZGachaItemAnalyticsEventEmitter::*)(const EventParams&);

}  // namespace

void QZGachaItemAnalyticsEventEmitter::OnCreate() { Subscribe(true); }

// One method does both directions so that the two lists stay in step: a handler added in the first
// branch needs its counterpart in the second, or it would stay registered after this component is
// destroyed. OnPartUpgraded has two handlers, one for the upgrade itself and one for the costs
// that change with it.
void QZGachaItemAnalyticsEventEmitter::Subscribe(bool listen) {
  const Handler unlocked = &QZGachaItemAnalyticsEventEmitter::OnGearUnlocked;
  const Handler upgraded = &QZGachaItemAnalyticsEventEmitter::OnGearUpgraded;
  const Handler cards = &QZGachaItemAnalyticsEventEmitter::OnPartCardChanged;
  if (listen) {
    GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartUnlocked, this, unlocked);
    GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartUpgraded, this, upgraded);
    GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartUpgraded, this, cards);
    GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, this, cards);
  } else {
    GameEventHandler::RemoveActionEvent(PartManagementEventCode::OnPartUnlocked, this, unlocked);
    GameEventHandler::RemoveActionEvent(PartManagementEventCode::OnPartUpgraded, this, upgraded);
    GameEventHandler::RemoveActionEvent(PartManagementEventCode::OnPartUpgraded, this, cards);
    GameEventHandler::RemoveActionEvent(UnpackEventCode::OnUnpackDone, this, cards);
  }
}

void QZGachaItemAnalyticsEventEmitter::OnStart() {
  for (const Ref<QZPartManagerSO>& manager : m_PartInventorySOs) {
    if (!manager) continue;
    for (const Ref<QZPartSO>& part : manager->Parts()) {
      // A null part and a part without a card module both end up as a null card here and are
      // skipped.
      if (const Ref<CardItemModule> card = part ? part->GetModule<CardItemModule>() : nullptr) {
        card->onNumOfCardsChanged.Add(this, &QZGachaItemAnalyticsEventEmitter::CardItemModule_OnNumOfCardsChanged);
        listenedCards.push_back(card);
      }
    }
  }
}

void QZGachaItemAnalyticsEventEmitter::OnDestroy() {
  Subscribe(false);
  // The card modules live for the run; this emitter may not.
  for (const Ref<CardItemModule>& card : listenedCards) {
    if (card)
      card->onNumOfCardsChanged.Remove(this, &QZGachaItemAnalyticsEventEmitter::CardItemModule_OnNumOfCardsChanged);
  }
  listenedCards.clear();
}

Ref<QZAnalyticsManager> QZGachaItemAnalyticsEventEmitter::Manager() const { return QZAnalyticsManager::Instance(); }

int QZGachaItemAnalyticsEventEmitter::Arena() const {
  return EmitterContext::ArenaNumber(m_CurrentHighestArenaVariable);
}

int QZGachaItemAnalyticsEventEmitter::GetMissionIDCurrent() const { return EmitterContext::MissionIDCurrent(); }

int QZGachaItemAnalyticsEventEmitter::CalTotalNumOfUnlockedGears() const {
  int count = 0;
  for (const Ref<QZPartManagerSO>& manager : m_PartInventorySOs) {
    if (!manager) continue;
    for (const Ref<QZPartSO>& part : manager->Parts()) {
      if (!part) continue;
      const Ref<UnlockableItemModule> unlockable = part->GetModule<UnlockableItemModule>();
      // With five parts unlocked, two of them by default, the count is 3. Parts without an unlock
      // module are not counted.
      if (unlockable && part->IsUnlocked() && !unlockable->defaultIsUnlocked()) ++count;
    }
  }
  return count;
}

void QZGachaItemAnalyticsEventEmitter::OnGearUnlocked(const EventParams& p) {
  if (p.empty()) return;
  // The part is the second parameter, at index 1.
  const Ref<QZPartSO> part = p.Find<QZPartSO>(1);
  if (!part) return;
  // Special chassis send no unlock report, though CalTotalNumOfUnlockedGears does not leave them
  // out of its total.
  if (const Ref<QZChassisSO> chassis = part.As<QZChassisSO>(); chassis && chassis->IsSpecial) return;
  QZAnalyticsEvents::UpgradableEvent::Owned(Manager(), part->GetInternalName(), "Unlocked",
                                            CalTotalNumOfUnlockedGears(), GetMissionIDCurrent(), Arena());
}

void QZGachaItemAnalyticsEventEmitter::OnGearUpgraded(const EventParams& p) {
  if (p.empty()) return;
  const Ref<ItemSO> item = p.Get<Ref<ItemSO>>(1);
  if (!item) return;
  const int level = item->GetCurrentUpgradeLevel();
  // The key is the object's name followed directly by the level, such as "Saw3" for an item named
  // "Saw" at level 3. It is built from name(), while the report uses GetInternalName().
  const std::string key = item->name() + std::to_string(level);
  if (Preferences::HasKey(key)) return;
  // The item already has its new level when this runs, so level - 1 is the level it was upgraded
  // from: reaching level 3 reports 2.
  QZAnalyticsEvents::UpgradableEvent::Upgrade(Manager(), EnumName(item->GetRarityType()), item->GetInternalName(),
                                              item->GetCurrentFormIndex(), level - 1, Arena());
  // Marked after the report, so an exception while sending leaves the level free to be reported
  // later.
  Preferences::SetString(key, "");
}

void QZGachaItemAnalyticsEventEmitter::OnPartCardChanged(const EventParams&) {
  // The first three figures are totals for body, front and upper parts, and the last four belong
  // to the single equipped items. A total cannot be negative, but an equipped item's figure can be
  // -1.
  RaiseAnalytics(LogFirebaseEventCode::ItemsAvailableUpgradeChange, AllItemAvailableUpgrade(m_BodyManager),
                 AllItemAvailableUpgrade(m_FrontManager), AllItemAvailableUpgrade(m_UpperManager),
                 CurrentItemAvailableUpgrade(chassisSO->value()), CurrentItemAvailableUpgrade(frontSO->value()),
                 CurrentItemAvailableUpgrade(upper_1->value()), CurrentItemAvailableUpgrade(upper_2->value()));
}

int QZGachaItemAnalyticsEventEmitter::AllItemAvailableUpgrade(const Ref<QZPartManagerSO>& manager) {
  if (!manager) return 0;
  int coins = 0;
  for (const Ref<QZPartSO>& part : manager->Parts()) {
    // NextUpgradeCoins gives -1 for a part that cannot be upgraded now, and the clamp stops that
    // from lowering the sum. Parts at 100, -1 and 50 add up to 150.
    if (part && part->IsUnlocked()) coins += std::max(0, NextUpgradeCoins(part));
  }
  return coins;
}

int QZGachaItemAnalyticsEventEmitter::CurrentItemAvailableUpgrade(const Ref<ItemSO>& item) {
  return NextUpgradeCoins(item);
}

void QZGachaItemAnalyticsEventEmitter::CardItemModule_OnNumOfCardsChanged(Ref<CardItemModule> module, int) {
  if (!module) return;
  const Ref<QZPartSO> part = module->itemSO().As<QZPartSO>();
  // A null part gives no levels, so the body can dereference it.
  for (const int level : LevelsItsCardsReach(part)) {
    // GALog puts a status and a dash before a similar key, so the two components keep separate
    // marks and neither silences the other.
    const std::string key = fmt::format("LogCalcUpgrade{} - {}", part->GetDisplayName(), level);
    // Moves on rather than returning, because a higher level may still be unreported when a lower
    // one is already marked.
    if (Preferences::HasKey(key)) continue;
    QZAnalyticsEvents::UpgradableEvent::LogCalcUpgrade(Manager(), part->GetInternalName(), level, Arena());
    Preferences::SetInt(key, 1);
  }
}

}  // namespace qz
