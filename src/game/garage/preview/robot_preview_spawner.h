#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/singleton.h"
#include "game/garage/preview/preview_chassis.h"

namespace qz {

class GearSlotNumberUI;
class ItemSOVariable;
class QZPartManagerSO;
class QZRobot;

/// The robot beside the build screen's gear list. It is built on a run-time copy of a chassis, so trying parts never
/// touches the loadout: a card click shows the part on it, a tab change shows the loadout again, and every rebuild
/// sends the robot's totals out for the info panel. It also answers the power check of an equip.
class RobotPreviewSpawner : public Singleton<RobotPreviewSpawner> {
 public:
  /// [part, slot] or [part, slot, pickEmptySlot]: previews the part.
  void HandleOnGearButtonClick(const EventParams& params);
  /// [part, part type or nothing]: shows the loadout, or leaves the preview alone for a tab without parts.
  void HandleOnTabButtonClick(const EventParams& params);
  /// Shows the part in the slot; a body is shown bare unless it is the loadout's.
  void BuildRobot(const Ref<QZPartSO>& part, QZPartSlot slot);
  /// The chassis shown with the loadout's parts when `isBody`, else bare on its own wheels.
  void GenerateBody(const Ref<QZChassisSO>& chassis, bool isBody);
  /// Sends the preview's health, attack, power used, power available and stats score.
  void SendInfo();

  /// Whether the robot stays within its power with the part in the slot; the preview is rearranged to match.
  bool CheckEnoughPower(const Ref<QZPartSO>& part, QZPartSlot slot);
  bool CheckEnoughPower() const;

  Ref<QZChassisSO> PreviewChassisSO() const { return preview; }
  /// The markers of the last rebuild: the slots of the browsed part type.
  const std::vector<SlotMarker>& Markers() const { return markers; }
  QZPartType BrowsedPartType() const { return qzPartTypeTabUI; }
  Ref<QZChassisSO> SelectedSpecial() const { return _partSelect; }

 private:
  ENGINE_TYPE(RobotPreviewSpawner, Singleton<RobotPreviewSpawner>);
  void OnCreateInstance() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnPhysicsStep() override;
  /// Puts the markers over the robot once it is built.
  Routine FindQZChassis(std::vector<SlotMarker> wanted);
  void RestartMarkers();

  Ref<QZChassisSO> LoadoutChassis() const;
  /// Puts the copy on the robot, drops the previous one, and sets the markers for these slots.
  void Show(Ref<QZChassisSO> copy, const std::vector<BotPartSlot>& markerSlots, QZPartType partType);
  void Rebuild();

  Ref<ItemSOVariable> tempChassisSO;  ///< Holds the copy the robot is built from.
  Ref<QZPartManagerSO> chassisManagerSO;
  Ref<QZRobot> robot;
  QZPartType qzPartTypeTabUI = QZPartType::Body;
  /// The slot numbers mean something only on the build screen; the main screen shows the same robot without them.
  bool buildScreenShown_ = false;

  Ref<QZChassisSO> preview;
  /// The chassis shown at start; a first click on its card rebuilds nothing.
  Ref<QZChassisSO> tempChassis;
  Ref<QZChassisSO> _partSelect;
  std::vector<SlotMarker> markers;

  Ref<GearSlotNumberUI> gearSlotNumberPrefab;
  // Index-aligned: the marker objects, what each follows, their components and the chassis's containers.
  std::vector<Ref<SceneObject>> gearSlotNumbers;
  std::vector<Ref<SceneObject>> slotFollowingPart;
  std::vector<Ref<GearSlotNumberUI>> gearSlotNumberUIPros;
  std::vector<Ref<SceneObject>> partContainersPro;
  RoutineHandle FindQZChassisCR;
};

}  // namespace qz
