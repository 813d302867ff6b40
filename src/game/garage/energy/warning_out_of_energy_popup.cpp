/*
 * Runs the out-of-energy warning: fills the popup for a chassis, answers its buttons and reports
 * the steps as events. Both open events pass through OpenWarningPopup, after their handlers have
 * set adsLocationCurrent. A recharge, from the video reward or from OpenAutoCharge, goes through
 * HandleStartCharge, which reports it and leaves only the ready button. The chassis stored on
 * opening is the one the later handlers work on.
 */
#include "game/garage/energy/warning_out_of_energy_popup.h"

#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/analytics/analytics_events.h"
#include "game/boss/ladder/boss_chapter_so.h"
#include "game/boss/ladder/boss_so.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/scene/component_helper.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/garage/cards/gear_button.h"
#include "game/garage/energy/energy_progress_bar_ui.h"
#include "game/garage/gear_saver.h"
#include "game/home/button_type.h"
#include "game/home/dock/docker_controller.h"
#include "game/items/item_variables.h"
#include "game/items/modules/energy_item_module.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/progression/identity/bots/ai_bot_info.h"
#include "game/shop/ads/rv_button_behavior.h"

namespace qz {

ENGINE_DESCRIBE(WarningOutOfEnergyPopup) {
  FIELD(bodyContent);
  FIELD(iconPopup);
  FIELD(sunburstImage);
  REQUIRED(energyProgressBarUI);
  REQUIRED(warningCanvasGroupVisibility);
  FIELD(reviveRVBtn);
  FIELD(DescText);
  FIELD(groupButton);
  REQUIRED(bossChapterSO);
  ACTION(ChangeBotButton);
  ACTION(ImReadyButton);
}

void WarningOutOfEnergyPopup::OnCreate() {
  GameEventHandler::AddActionEvent(WarningOutOfEnergyState::Open, this, &WarningOutOfEnergyPopup::OpenPopupHandle);
  GameEventHandler::AddActionEvent(WarningOutOfEnergyState::OpenAutoCharge, this,
                                   &WarningOutOfEnergyPopup::OpenAutoCharge);
  if (reviveRVBtn) reviveRVBtn->OnRewardGranted.Add(this, &WarningOutOfEnergyPopup::ReviveRVBtn_OnRewardGranted);
  // Looked up with find because operator[] would add an empty entry for a missing button. The
  // Revive entry gets no click handler here; a recharge arrives through the reward event above.
  if (const auto it = groupButton.find(ButtonEnergyPopup::ChangeBot); it != groupButton.end() && it->second)
    it->second->onClick.Add(this, &WarningOutOfEnergyPopup::ChangeBotButton);
  if (const auto it = groupButton.find(ButtonEnergyPopup::Ready); it != groupButton.end() && it->second)
    it->second->onClick.Add(this, &WarningOutOfEnergyPopup::ImReadyButton);
}

// Finds the dock for ChangeBotButton, then reports a special chassis that is already out of
// energy. It does not open the popup, which is left to the two open events.
void WarningOutOfEnergyPopup::OnStart() {
  dockerController = FindInScenes<DockerController>();
  const auto saver = GearSaver::Instance();
  const auto chassis = saver && saver->chassisSO ? saver->chassisSO->value().As<QZChassisSO>() : nullptr;
  if (!chassis || !chassis->IsSpecial) return;
  const auto energy = chassis->GetModule<EnergyItemModule>();
  if (!energy || !energy->IsOutOfEnergy()) return;
  GameEventHandler::Invoke(DesignEvent::BossOutEnergy, chassis);
  LogInfo("Boss Out Energy: {}", chassis->GetDisplayName());
}

void WarningOutOfEnergyPopup::SetButton(ButtonEnergyPopup which, bool shown) {
  if (const auto it = groupButton.find(which); it != groupButton.end() && it->second)
    it->second->object()->SetActive(shown);
}

void WarningOutOfEnergyPopup::OpenPopupHandle(const EventParams& parrams) {
  // Has to be set before the call below, which reads it to decide whether to report a Start.
  adsLocationCurrent = AdsLocation::RV_Recharge_Boss_Alert_Popup;
  OpenWarningPopup(parrams);
}

void WarningOutOfEnergyPopup::OpenWarningPopup(const EventParams& parrams) {
  const auto chassis = parrams.Find<QZChassisSO>(0);
  if (!chassis) return;
  SetActive(sunburstImage, false);
  SetButton(ButtonEnergyPopup::ChangeBot, true);
  SetButton(ButtonEnergyPopup::Revive, true);
  SetButton(ButtonEnergyPopup::Ready, false);
  currentChassisSO = chassis;
  if (iconPopup) {
    for (const Ref<BossSO>& boss : bossChapterSO->bossList) {
      // The first boss with this chassis gives the avatar. With no match the icon keeps its former
      // sprite, while a match without botInfo sets a null one.
      if (boss && boss->chassisSO == chassis) {
        iconPopup->SetSprite(boss->botInfo ? boss->botInfo->avatar() : nullptr);
        break;
      }
    }
  }
  EnableDescription(DescriptionEnergyPopup::OutOfEnergyText);
  energyProgressBarUI->Setup(chassis, false);
  // The number of parameters tells the routes apart: a lone chassis shows the popup, while an
  // event with more, as OpenAutoCharge requires, fills in the content without showing it here.
  if (parrams.size() <= 1) warningCanvasGroupVisibility->Show();
  if (adsLocationCurrent == AdsLocation::RV_Recharge_Boss_Alert_Popup)
    GameEventHandler::Invoke(DesignEvent::BossOutEnergyAlert, chassis, std::string("Start"));
}

// A description that has no entry in the map leaves all the texts hidden.
void WarningOutOfEnergyPopup::EnableDescription(DescriptionEnergyPopup description) {
  for (const auto& [key, text] : DescText) SetActive(text ? text->object() : nullptr, key == description);
}

// Expects the chassis, the gear buttons and the ads location in that order, and ignores an event
// with fewer than three parameters. A third one of another type falls back to the alert popup's
// location.
void WarningOutOfEnergyPopup::OpenAutoCharge(const EventParams& parrams) {
  if (!parrams.Find<QZChassisSO>(0) || parrams.size() < 3) return;
  if (const auto cards = parrams.TryGet<std::vector<Ref<GearButton>>>(1)) gearButtonCharges = *cards;
  const AdsLocation location = parrams.TryGet<AdsLocation>(2).value_or(AdsLocation::RV_Recharge_Boss_Alert_Popup);
  adsLocationCurrent = location;
  OpenWarningPopup(parrams);
  // Comes after the opening, which stores the chassis whose name is reported here and shows the
  // buttons that this call then swaps.
  HandleStartCharge(location);
}

// Reports the recharge and swaps the buttons, but adds no energy; the reward handler does that
// itself.
void WarningOutOfEnergyPopup::HandleStartCharge(AdsLocation location) {
  const std::string name = currentChassisSO ? currentChassisSO->GetDisplayName() : std::string();
  switch (location) {
    case AdsLocation::RV_Recharge_Boss_Popup:
      GameEventHandler::Invoke(MonetizationEventCode::RechargeBoss_BossPopup, std::string("BossPopup"), name);
      break;
    case AdsLocation::RV_Recharge_Boss_Build_UI:
      GameEventHandler::Invoke(MonetizationEventCode::RechargeBoss_BuildUI, std::string("BuildUI"), name);
      break;
    default:
      // Other locations also count as AlertPopup below, but only the alert popup's own sends
      // Complete, to pair with the Start sent on opening.
      if (location == AdsLocation::RV_Recharge_Boss_Alert_Popup)
        GameEventHandler::Invoke(DesignEvent::BossOutEnergyAlert, currentChassisSO, std::string("Complete"));
      GameEventHandler::Invoke(MonetizationEventCode::RechargeBoss_AlertPopup, std::string("AlertPopup"), name);
      break;
  }
  SetButton(ButtonEnergyPopup::ChangeBot, false);
  SetButton(ButtonEnergyPopup::Revive, false);
  SetButton(ButtonEnergyPopup::Ready, true);
}

void WarningOutOfEnergyPopup::ReviveRVBtn_OnRewardGranted(RewardGrantedEventData) {
  HandleStartCharge(AdsLocation::RV_Recharge_Boss_Alert_Popup);
  // A granted recharge fills the robot's cells.
  if (currentChassisSO) {
    if (const auto energy = currentChassisSO->GetModule<EnergyItemModule>()) {
      // The refill comes before Setup because Setup reads the module's current energy to light the
      // cells.
      energy->RefillEnergy(energy->maxEnergy());
      energyProgressBarUI->Setup(currentChassisSO, false);
      EnableDescription(DescriptionEnergyPopup::RobotIsFullyChargedText);
    }
  }
}

void WarningOutOfEnergyPopup::ChangeBotButton() {
  if (dockerController) dockerController->SelectManuallyButtonOfType(ButtonType::Character);
  warningCanvasGroupVisibility->Hide();
  // Choosing another robot ends the alert as well, so it sends the same Complete as a recharge
  // from the alert popup.
  GameEventHandler::Invoke(DesignEvent::BossOutEnergyAlert, currentChassisSO, std::string("Complete"));
}

// Sends no event, as HandleStartCharge has already reported the recharge by the time it shows this
// button.
void WarningOutOfEnergyPopup::ImReadyButton() { warningCanvasGroupVisibility->Hide(); }

}  // namespace qz
