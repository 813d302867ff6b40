/*
 * Keeps a run-time copy of a chassis on the garage robot and redraws it as the player browses tabs
 * and clicks cards. Events that change the robot end in Show, which swaps the copy, or in
 * BuildRobot, which can write one part into the copy already there; either way the robot is
 * rebuilt and fresh totals go out. Slot markers follow separately: a routine waits for the built
 * chassis and places them, and the physics step then keeps them over their mounts. The four marker
 * lists share one index, so they are filled and cleared together.
 */
#include "game/garage/preview/robot_preview_spawner.h"

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/view/main_camera_find_cache.h"
#include "game/garage/garage_events.h"
#include "game/garage/preview/gear_slot_number_ui.h"
#include "game/garage/tabs/gear_tab_button.h"
#include "game/home/home_events.h"
#include "game/items/item_variables.h"
#include "game/items/items_events.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/items/parts/qz_part_manager_so.h"
#include "game/items/parts/stats/robot_stats_calculator.h"
#include "game/robot/body/info_body_bot.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"

namespace qz {

namespace {

/// A part gives its own type, a tab the type it lists; a type stands for itself; anything else gives none.
std::optional<QZPartType> PartTypeOf(const EventParams& params) {
  if (const auto part = params.Find<QZPartSO>(0)) return part->PartType();
  if (const auto tab = params.Find<GearTabButton>(0)) return tab->PartType();
  return params.TryGet<QZPartType>(0);
}

}  // namespace

// The marker prefab alone is optional: without it RestartMarkers starts no routine and the robot
// shows no slot numbers.
ENGINE_DESCRIBE(RobotPreviewSpawner) {
  REQUIRED(tempChassisSO);
  REQUIRED(chassisManagerSO);
  REQUIRED(robot);
  FIELD(gearSlotNumberPrefab);
}

void RobotPreviewSpawner::OnCreateInstance() {
  using Code = CharacterUIEventCode;
  GameEventHandler::AddActionEvent(Code::OnIndexTab, this, [this](const EventParams& params) {
    // Index 0 keeps the chosen special, any other index drops it, and an event without an integer
    // changes nothing.
    if (const auto index = params.TryGet<int>(0); index && *index != 0) _partSelect = nullptr;
  });
  GameEventHandler::AddActionEvent(Code::OnSelectSpecial, this, [this](const EventParams& params) {
    if (!params.empty()) _partSelect = params.Find<QZChassisSO>(0);
  });
  GameEventHandler::AddActionEvent(Code::OnGearButtonClick, this, &RobotPreviewSpawner::HandleOnGearButtonClick);
  // The tab change also tells which part type is browsed, so that its slot markers show.
  GameEventHandler::AddActionEvent(Code::OnTabButtonChange, this, [this](const EventParams& params) {
    // Stored before the call below, because Show compares it with the tab's type to decide on the
    // markers.
    if (const auto type = PartTypeOf(params)) qzPartTypeTabUI = *type;
    HandleOnTabButtonClick(params);
  });
  GameEventHandler::AddActionEvent(Code::OnGearCardEquip, this, &RobotPreviewSpawner::HandleOnGearButtonClick);
  // Taking a part off goes the way of a tab change: the part in the event gives its type, and the
  // loadout is shown again.
  GameEventHandler::AddActionEvent(Code::OnGearCardUnEquip, this, &RobotPreviewSpawner::HandleOnTabButtonClick);
  GameEventHandler::AddActionEvent(Code::OnSwapPart, this, [this] { GenerateBody(LoadoutChassis(), true); });
  GameEventHandler::AddActionEvent(Code::OnClickTabButtonUI, this, [this](const EventParams& params) {
    if (const auto type = params.TryGet<QZPartType>(0)) qzPartTypeTabUI = *type;
  });
  // Only the totals are sent again after an upgrade; the robot itself is not rebuilt.
  GameEventHandler::AddActionEvent(PartManagementEventCode::OnPartUpgraded, this, [this] { SendInfo(); });
  // Every change of tab comes first with the code for any tab, then with that of the tab chosen.
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickOnAnyButton, this, [this] { buildScreenShown_ = false; });
  GameEventHandler::AddActionEvent(MainSceneEventCode::OnClickButtonCharacter, this,
                                   [this] { buildScreenShown_ = true; });
}

void RobotPreviewSpawner::OnStart() {
  // The robot has to be tied to this variable before the first Show, since Show hands over each
  // copy by writing to it.
  if (robot && tempChassisSO) robot->SetCurrentChassisInUse(tempChassisSO);
  tempChassis = LoadoutChassis();
  HandleOnTabButtonClick(EventParams::Of(QZPartType::Body));
}

void RobotPreviewSpawner::OnDestroy() {
  // Clears this listener from every code of the enum, subscribed or not, so a new subscription to
  // one of them needs no line here. Codes of the other enums are removed one by one.
  for (const auto code : EnumValues<CharacterUIEventCode>()) GameEventHandler::RemoveActionEvent(EnumValue(code), this);
  GameEventHandler::RemoveActionEvent(PartManagementEventCode::OnPartUpgraded, this);
  GameEventHandler::RemoveActionEvent(MainSceneEventCode::OnClickOnAnyButton, this);
  GameEventHandler::RemoveActionEvent(MainSceneEventCode::OnClickButtonCharacter, this);
  if (preview) DestroyAsset(preview);
  preview = nullptr;
}

// Asked of the manager at each call and not kept, so a chassis equipped meanwhile is seen by the
// next preview.
Ref<QZChassisSO> RobotPreviewSpawner::LoadoutChassis() const {
  return chassisManagerSO ? chassisManagerSO->CurrentPartInUse().As<QZChassisSO>() : nullptr;
}

void RobotPreviewSpawner::Show(Ref<QZChassisSO> copy, const std::vector<BotPartSlot>& markerSlots,
                               QZPartType partType) {
  if (!copy) return;
  const Ref<QZChassisSO> previous = std::exchange(preview, std::move(copy));
  // The order matters: the variable gets the new copy, the robot is rebuilt, and only then is the
  // old copy destroyed, so the robot is not left standing on a dead chassis.
  if (tempChassisSO) tempChassisSO->SetValue(preview);
  Rebuild();
  if (previous) DestroyAsset(previous);
  // Markers show only for the browsed type. When a card of another type is taken off, the loadout
  // is redrawn without any.
  markers = qzPartTypeTabUI == partType ? SlotMarker::For(markerSlots, partType) : std::vector<SlotMarker>{};
  RestartMarkers();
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
  // The slots are copied out first, because the move below empties the pointer and the order in
  // which arguments are evaluated is not fixed.
  const std::vector<BotPartSlot> slots = copy->slots;
  Show(std::move(copy), slots, qzPartTypeTabUI);
}

void RobotPreviewSpawner::HandleOnTabButtonClick(const EventParams& params) {
  markers.clear();
  const auto type = PartTypeOf(params);
  // A missing type counts as a body, so an event that names none still brings the loadout back.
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
  // Each slot of this kind in the copy gets the part. The copy itself stays in place, so the
  // markers are left to the caller.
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
    // Holds only until the first card is previewed: tempChassis is cleared then, so the starting
    // chassis can be built again after something else was tried.
    if (part == tempChassis) return;
    BuildRobot(part, *slot);
    tempChassis = nullptr;
    markers.clear();
    RestartMarkers();
    return;
  }
  // This class listens to the swap event too, so the click ends with the loadout shown again and
  // not with the part being tried.
  if (pickEmptySlot && part->IsEquipped) return GameEventHandler::Invoke(CharacterUIEventCode::OnSwapPart);
  const auto loadout = LoadoutChassis();
  if (!loadout) return;
  // The target is chosen from the loadout and not from the preview, so parts tried earlier do not
  // sway it.
  BuildRobot(part, PreviewChassis::TargetSlot(*loadout, *slot, pickEmptySlot));
  tempChassis = nullptr;
  // The markers tell what the preview now holds in each slot of the kind.
  markers = qzPartTypeTabUI == GetPartTypeOfPartSlot(*slot) && preview
                ? SlotMarker::For(preview->slots, GetPartTypeOfPartSlot(*slot))
                : std::vector<SlotMarker>{};
  RestartMarkers();
}

void RobotPreviewSpawner::RestartMarkers() {
  // A routine still waiting would otherwise add its markers to the lists cleared below.
  FindQZChassisCR.Stop();
  // The markers of the last build go with its chassis; the lists only forget them.
  gearSlotNumbers.clear();
  slotFollowingPart.clear();
  gearSlotNumberUIPros.clear();
  partContainersPro.clear();
  if (!markers.empty() && gearSlotNumberPrefab) FindQZChassisCR = Start(FindQZChassis(markers));
}

// Takes the markers by value: the routine can sleep over several frames, and the member may be
// refilled meanwhile.
Routine RobotPreviewSpawner::FindQZChassis(std::vector<SlotMarker> wanted) {
  while (robot && !robot->ChassisInstance()) co_await NextFrame();
  // The wait also ends when the robot is gone, and then there is nothing to mark.
  if (!robot) co_return;
  const Ref<QZChassis> chassis = robot->ChassisInstance();
  const Ref<InfoBodyBot> info = object()->GetInChildren<InfoBodyBot>();
  const Ref<Camera> camera = MainCameraFindCache::Get();
  for (const SlotMarker& marker : wanted) {
    const QZChassis::PartContainer* container = chassis->FindContainer(marker.slot);
    Ref<SceneObject> mount;
    if (info) {
      if (const Ref<SceneObject>* found = info->InfoPart().Find(marker.slot)) mount = *found;
    }
    // Without authored points the marker stands over the slot's first mounting point.
    if (!mount && container && !container->Containers.empty()) mount = container->Containers.front();
    // A marker without a mount is skipped before any list grows, which keeps the indexes in step.
    if (!mount) continue;
    const Ref<GearSlotNumberUI> ui = Instantiate(gearSlotNumberPrefab, chassis->object());
    ui->object()->SetLocalPosition(Vec3(0));
    if (ui->ValueSlot()) ui->ValueSlot()->SetText(fmt::format("{}", marker.number));
    // Placed at once, so the badge starts over its mount and does not slide there from elsewhere
    // on the first step.
    if (camera && ui->ObjectNumberSlot())
      ui->ObjectNumberSlot()->object()->SetPosition(camera->WorldToScreen(mount->Position()));
    if (marker.empty) ui->PlayAnimation();
    slotFollowingPart.push_back(mount);
    gearSlotNumberUIPros.push_back(ui);
    gearSlotNumbers.push_back(ui->object());
    // A null is stored when the slot has no container, since leaving it out would shift later
    // entries against the other lists.
    partContainersPro.push_back(container && !container->Containers.empty() ? container->Containers.front() : nullptr);
  }
}

void RobotPreviewSpawner::OnPhysicsStep() {
  const Ref<Camera> camera = gearSlotNumberUIPros.empty() ? nullptr : MainCameraFindCache::Get();
  for (size_t i = 0; i < gearSlotNumberUIPros.size(); ++i) {
    const Ref<GearSlotNumberUI>& ui = gearSlotNumberUIPros[i];
    const Ref<SceneObject>& followed = slotFollowingPart[i];
    if (!ui || !followed || !ui->ObjectNumberSlot()) continue;
    const Ref<SceneObject> badge = ui->ObjectNumberSlot()->object();
    // Without a camera there is no screen position, so the badge is hidden. Off the build screen
    // it is hidden too but goes on following its mount, and so is in place when shown again.
    badge->SetActive(camera && buildScreenShown_);
    if (!camera) continue;
    const Vec3 screen = camera->WorldToScreen(followed->Position());
    // The move of an earlier step is stopped first, or two would pull the badge at once. The depth
    // is dropped: a screen point (120, 80, 7) becomes the target (120, 80, 0).
    tween::Kill(badge);
    tween::Move(badge, Vec3(screen.x, screen.y, 0.f), 0.05f).Ease(Ease::InOutSine);
  }
}

void RobotPreviewSpawner::SendInfo() {
  if (!preview) return;
  const float health = QZRobot::GetTotalHealth(*preview);
  const float attack = QZRobot::GetTotalATK(*preview);
  const float score = RobotStatsCalculator::CalStatsScore(health, attack);
  // Listeners take these by position, so their order must stay as it is.
  GameEventHandler::Invoke(CharacterUIEventCode::OnSendBotInfo, health, attack, QZRobot::GetAllPartPower(*preview),
                           QZRobot::GetChassisPower(*preview), score);
}

// Answers no before the first copy exists. No rebuild follows the check, so the robot on show
// keeps its look until the next one.
bool RobotPreviewSpawner::CheckEnoughPower(const Ref<QZPartSO>& part, QZPartSlot slot) {
  return preview && PreviewChassis::HasEnoughPower(*preview, part, slot);
}

bool RobotPreviewSpawner::CheckEnoughPower() const { return preview && PreviewChassis::HasEnoughPower(*preview); }

}  // namespace qz
