/*
 * Drives a mission's helper button: whether it shows, what it says, and the jump to the part it
 * concerns. The part comes from the mission's progress tracker and the sub-category from the
 * generator config. The jump spans two frames: the first selects the slot and sends the Character
 * button event, the second sends the click on the part.
 */
#include "game/missions/generator/mission_helper.h"

#include "engine/text/locale/localization.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/localization_term.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/garage/garage_events.h"
#include "game/garage/tabs/gear_tab_selection.h"
#include "game/home/button_type.h"
#include "game/home/home_events.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_part_so.h"
#include "game/missions/generator/mission_generator_config_so.h"
#include "game/missions/trackers/mission_progress_tracker.h"

namespace qz {

ENGINE_DESCRIBE(MissionHelper) {
  REQUIRED(chassisInUse);
  REQUIRED(upperInUse_1);
  REQUIRED(upperInUse_2);
  REQUIRED(frontInUse_1);
  REQUIRED(missionGeneratorConfigSO);
}

MissionSubCategory MissionHelper::GetMissionSubCategory(const MissionData& mission) const {
  return missionGeneratorConfigSO->TargetToSubCategory(mission.targetType());
}

// Every sub-category but CardUpgrades gets the equip text, so the result is meaningful only where
// `IsShowHelperBtn` is true.
std::string MissionHelper::GetHelperBtnText(const MissionData& mission) const {
  const LocalizationTerm term = GetMissionSubCategory(mission) == MissionSubCategory::CardUpgrades
                                    ? LocalizationTerm::ButtonTitle_Upgrade
                                    : LocalizationTerm::ButtonTitle_Equip;
  return Localization::Translate(EnumName(term));
}

// The cast gives null for a tracker of another type or for none, so callers must check the result.
Ref<QZPartSO> MissionHelper::TryGetPartSO(const MissionData& mission) {
  const auto tracker = std::dynamic_pointer_cast<RequirePart_MissionProgressTracker>(mission.progressTracker());
  return tracker ? tracker->requiredPartSO() : nullptr;
}

// An upgrade mission shows the button for an unlocked part even when it is equipped; a mastery
// mission shows it only while the part is in none of its slots.
bool MissionHelper::IsShowHelperBtn(const MissionData& mission) const {
  const Ref<QZPartSO> part = TryGetPartSO(mission);
  const MissionSubCategory sub = GetMissionSubCategory(mission);
  if (sub == MissionSubCategory::CardUpgrades) return part && part->IsUnlocked();
  if (sub != MissionSubCategory::WeaponMastery || !part || !part->IsUnlocked()) return false;
  const auto isIn = [&](const Ref<PPrefItemSOVariable>& slot) { return slot->value() == part.As<ItemSO>(); };
  switch (part->PartType()) {
    case QZPartType::Body:
      return !isIn(chassisInUse);
    case QZPartType::Upper:
      return !isIn(upperInUse_1) && !isIn(upperInUse_2);
    case QZPartType::Front:
      return !isIn(frontInUse_1);
    default:
      return false;
  }
}

void MissionHelper::GoToPartInfoUI(const std::shared_ptr<MissionData>& mission) {
  // Cancels a click still pending from an earlier call, even when this one then finds no part.
  step_.Stop();
  const Ref<QZPartSO> part = mission ? TryGetPartSO(*mission) : nullptr;
  if (!part) return;
  // Stays the choice for any part type not matched below.
  QZPartSlot slot = QZPartSlot::PrebuiltBody;
  if (part->PartType() == QZPartType::Upper) slot = QZPartSlot::Upper_1;
  if (part->PartType() == QZPartType::Front) slot = QZPartSlot::Front_1;
  if (part->PartType() == QZPartType::Body) slot = QZPartSlot::Body;
  // Set before the event below, so the slot is already chosen when its handlers run.
  if (const auto tabs = ObjectFindCache<GearTabSelection>::Get()) tabs->SetDefaultReloadButton(slot);
  GameEventHandler::Invoke(MainSceneEventCode::OnManuallyClickButton, ButtonType::Character);
  step_ = Start(ClickPartNextFrame(part));
}

// Takes the part by value so that the coroutine holds its own reference across the wait.
Routine MissionHelper::ClickPartNextFrame(Ref<QZPartSO> part) {
  co_await NextFrame();
  GameEventHandler::Invoke(CharacterUIEventCode::ClickGearButtonViaCode, part, true);
}

}  // namespace qz
