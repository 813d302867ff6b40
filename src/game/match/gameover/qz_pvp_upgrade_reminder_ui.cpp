/*
 * Waits for the final round and, when a completed match was lost, shows one of two button groups,
 * depending on whether a part can be upgraded. A routine then holds back the pulse and the
 * analytics event until the reminder has reached full size. Pressing the button leaves the match
 * and hands the choice to the main scene through MainSceneRemindUpgrade.
 */
#include "game/match/gameover/qz_pvp_upgrade_reminder_ui.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout_item.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/motion/vorovi.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/match/match_events.h"
#include "game/match/record/qz_pvp_match.h"
#include "game/match/record/qz_pvp_state_game_controller.h"
#include "game/robot/showcase/main_scene_robot.h"

namespace qz {

// REQUIRED fields are used below without a null check, while FIELD ones are tested first. Moving a
// field from one to the other means changing its uses too.
ENGINE_DESCRIBE(QZPvPUpgradeReminderUI) {
  FIELD(pulseAnimation);
  REQUIRED(hasButtonGroup);
  REQUIRED(noButtonGroup);
  FIELD(partsManagers);
  FIELD(upgradeNowBtn);
  REQUIRED(firstArenaScriptedGachaPacksIndex);
  FIELD(layoutElement);
  ACTION(OnUpgradeNowBtnClicked);
}

void QZPvPUpgradeReminderUI::OnCreate() {
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                   &QZPvPUpgradeReminderUI::OnFinalRoundCompleted);
  if (upgradeNowBtn) upgradeNowBtn->onClick.Add(this, &QZPvPUpgradeReminderUI::OnUpgradeNowBtnClicked);
  hasButtonGroup->SetActive(false);
  noButtonGroup->SetActive(false);
  if (layoutElement) layoutElement->SetIgnored(true);
}

void QZPvPUpgradeReminderUI::OnDestroy() {
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnFinalRoundCompleted, this,
                                      &QZPvPUpgradeReminderUI::OnFinalRoundCompleted);
}

// The order of partsManagers is the priority: if the second and third both have an upgradeable
// part, the second is returned.
Ref<QZPartManagerSO> QZPvPUpgradeReminderUI::FirstUpgradeableParts() const {
  for (const Ref<QZPartManagerSO>& manager : partsManagers) {
    if (!manager) continue;
    for (const Ref<ItemSO>& part : manager->items())
      if (part && part->IsEnoughCardToUpgrade()) return manager;
  }
  return nullptr;
}

void QZPvPUpgradeReminderUI::OnFinalRoundCompleted(const EventParams& parameters) {
  // On any early return both groups stay as they were, which is hidden after OnCreate.
  if (firstArenaScriptedGachaPacksIndex->value() < 1) return;
  const std::shared_ptr<QZPvPMatch> match = QZPvPMatch::In(parameters);
  if (!match || !match->isAbleToComplete() || match->isVictory()) return;
  const bool upgradeable = IsAtLeastOnePartUpgradeable();
  hasButtonGroup->SetActive(upgradeable);
  noButtonGroup->SetActive(!upgradeable);
  Start(PulseWhenScaledIn());
}

// The limit applies to the squared distance, so 1e-10 means within 0.00001 of full scale.
Routine QZPvPUpgradeReminderUI::PulseWhenScaledIn() {
  // The end screen scales the reminder in; the pulse waits until it stands at full size.
  while (LengthSquared(object()->LocalScale() - Vec3(1.f)) >= 1e-10f) co_await NextFrame();
  if (pulseAnimation) pulseAnimation->Play();
  GameEventHandler::Invoke(LogFirebaseEventCode::UpgradeNowShown, EventParams());
}

void QZPvPUpgradeReminderUI::OnUpgradeNowBtnClicked() {
  GameEventHandler::Invoke(LogFirebaseEventCode::UpgradeNowClicked, EventParams());
  if (const Ref<QZPvPStateGameController> loop = ObjectFindCache<QZPvPStateGameController>::Get()) loop->LeaveGame();
  MainSceneRemindUpgrade::HasClickedUpgradeBtn() = true;
  // Reads this component's partsManagers after LeaveGame has returned, so the component must still
  // exist then. Stores null when no part qualifies.
  MainSceneRemindUpgrade::UpgradeableParts() = FirstUpgradeableParts();
}

}  // namespace qz
