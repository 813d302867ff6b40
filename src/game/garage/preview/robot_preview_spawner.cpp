#include "game/garage/preview/robot_preview_spawner.h"

#include "game/foundation/events/game_event_handler.h"
#include "game/garage/garage_events.h"
#include "game/items/item_variables.h"
#include "game/items/items_events.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/parts/robot_stats_calculator.h"
#include "game/robot/qz_robot.h"

namespace qz {

namespace {

/// A part gives its own type; a type stands for itself; anything else gives none.
std::optional<QZPartType> PartTypeOf(const EventParams& params) {
  if (const auto part = params.Find<QZPartSO>(0)) return part->PartType();
  return params.TryGet<QZPartType>(0);
}

}  // namespace

ENGINE_DESCRIBE(RobotPreviewSpawner) {
  REQUIRED(tempChassisSO);
  REQUIRED(chassisManagerSO);
  REQUIRED(robot);
}

void RobotPreviewSpawner::OnCreateInstance() {
  using Code = CharacterUIEventCode;
  GameEventHandler::AddActionEvent(Code::OnIndexTab, this, [this](const EventParams& params) {
    if (const auto index = params.TryGet<int>(0); index && *index != 0) _partSelect = nullptr;
  });
  GameEventHandler::AddActionEvent(Code::OnSelectSpecial, this, [this](const EventParams& params) {
    if (!params.empty()) _partSelect = params.Find<QZChassisSO>(0);
  });
  GameEventHandler::AddActionEvent(Code::OnGearButtonClick, this, &RobotPreviewSpawner::HandleOnGearButtonClick);
  // The tab change also tells which part type is browsed, so that its slot markers show.
  GameEventHandler::AddActionEvent(Code::OnTabButtonChange, this, [this](const EventParams& params) {
    if (const auto type = PartTypeOf(params)) qzPartTypeTabUI = *type;
    HandleOnTabButtonClick(params);
  });
  GameEventHandler::AddActionEvent(Code::OnGearCardEquip, this, &RobotPreviewSpawner::HandleOnGearButtonClick);
  GameEventHandler::AddActionEvent(Code::OnGearCardUnEquip, this, &RobotPreviewSpawner::HandleOnTabButtonClick);
  GameEventHandler::AddActionEvent(Code::OnSwapPart, this, [this] { GenerateBody(LoadoutChassis(), true); });
  GameEventHandler::AddActionEvent(Code::OnClickTabButtonUI, this, [this](const EventParams& params) {
    if (const auto type = params.TryGet<QZPartType>(0)) qzPartTypeTabUI = *type;
  });
  GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartUpgraded, this, [this] { SendInfo(); });
}

void RobotPreviewSpawner::OnStart() {
  if (robot && tempChassisSO) robot->SetCurrentChassisInUse(tempChassisSO);
  tempChassis = LoadoutChassis();
  HandleOnTabButtonClick(EventParams::Of(QZPartType::Body));
}

void RobotPreviewSpawner::OnDestroy() {
  for (const auto code : EnumValues<CharacterUIEventCode>()) GameEventHandler::RemoveActionEvent(EnumValue(code), this);
  GameEventHandler::RemoveActionEvent(PartManagementEventCode::OnPartUpgraded, this);
  if (preview) DestroyAsset(preview);
  preview = nullptr;
}

Ref<QZChassisSO> RobotPreviewSpawner::LoadoutChassis() const {
  return chassisManagerSO ? chassisManagerSO->CurrentPartInUse().As<QZChassisSO>() : nullptr;
}

void RobotPreviewSpawner::Show(Ref<QZChassisSO> copy, const std::vector<BotPartSlot>& markerSlots,
                               QZPartType partType) {
  if (!copy) return;
  const Ref<QZChassisSO> previous = std::exchange(preview, std::move(copy));
  if (tempChassisSO) tempChassisSO->SetValue(preview);
  Rebuild();
  if (previous) DestroyAsset(previous);
  markers = qzPartTypeTabUI == partType ? SlotMarker::For(markerSlots, partType) : std::vector<SlotMarker>{};
}

void RobotPreviewSpawner::Rebuild() {
  if (robot) robot->BuildRobot(true);
  SendInfo();
}

void RobotPreviewSpawner::GenerateBody(const Ref<QZChassisSO>& chassis, bool isBody) {
  if (!chassis) return;
  // Only the loadout's chassis carries the loadout; any other shown with its parts would show parts it has not got.
  const bool loadout = isBody && chassis == LoadoutChassis();
  Ref<QZChassisSO> copy = loadout ? PreviewChassis::OfLoadout(chassis) : PreviewChassis::Bare(chassis);
  const std::vector<BotPartSlot> slots = copy->slots;
  Show(std::move(copy), slots, qzPartTypeTabUI);
}

void RobotPreviewSpawner::HandleOnTabButtonClick(const EventParams& params) {
  markers.clear();
  const auto type = PartTypeOf(params);
  if (!type || *type == QZPartType::Body) return GenerateBody(LoadoutChassis(), true);
  if (static_cast<int>(*type) < 0) return;  // a tab without parts, such as the skills
  Ref<QZChassisSO> copy = PreviewChassis::OfLoadout(LoadoutChassis());
  if (!copy) return;
  const std::vector<BotPartSlot> slots = copy->slots;
  Show(std::move(copy), slots, *type);
}

void RobotPreviewSpawner::BuildRobot(const Ref<QZPartSO>& part, QZPartSlot slot) {
  if (!part) return;
  if (slot == QZPartSlot::Body) {
    const auto chassis = part.As<QZChassisSO>();
    return GenerateBody(chassis, chassis == LoadoutChassis());
  }
  if (!preview) return;
  for (const BotPartSlot& candidate : preview->slots) {
    if (candidate.PartSlotType == slot) candidate.PartVariableSO->SetValue(part);
  }
  Rebuild();
}

void RobotPreviewSpawner::HandleOnGearButtonClick(const EventParams& params) {
  const auto part = params.Find<QZPartSO>(0);
  const auto slot = params.TryGet<QZPartSlot>(1);
  if (!part || !slot) return;
  const bool pickEmptySlot = params.TryGet<bool>(2).value_or(false);
  if (*slot == QZPartSlot::Body) {
    if (part == tempChassis) return;
    BuildRobot(part, *slot);
    tempChassis = nullptr;
    markers.clear();
    return;
  }
  if (pickEmptySlot && part->IsEquipped) return GameEventHandler::Invoke(CharacterUIEventCode::OnSwapPart);
  const auto loadout = LoadoutChassis();
  if (!loadout) return;
  BuildRobot(part, PreviewChassis::TargetSlot(*loadout, *slot, pickEmptySlot));
  tempChassis = nullptr;
  markers = qzPartTypeTabUI == GetPartTypeOfPartSlot(*slot)
                ? SlotMarker::For(loadout->slots, GetPartTypeOfPartSlot(*slot))
                : std::vector<SlotMarker>{};
}

void RobotPreviewSpawner::SendInfo() {
  if (!preview) return;
  const float health = QZRobot::GetTotalHealth(*preview);
  const float attack = QZRobot::GetTotalATK(*preview);
  const float score = RobotStatsCalculator::CalStatsScore(health, attack);
  GameEventHandler::Invoke(CharacterUIEventCode::OnSendBotInfo, health, attack, QZRobot::GetAllPartPower(*preview),
                           QZRobot::GetChassisPower(*preview), score);
}

bool RobotPreviewSpawner::CheckEnoughPower(const Ref<QZPartSO>& part, QZPartSlot slot) {
  return preview && PreviewChassis::HasEnoughPower(*preview, part, slot);
}

bool RobotPreviewSpawner::CheckEnoughPower() const { return preview && PreviewChassis::HasEnoughPower(*preview); }

}  // namespace qz
