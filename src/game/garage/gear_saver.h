#pragma once

#include "game/foundation/singleton.h"
#include "game/items/part_types.h"

namespace qz {

class PPrefItemSOVariable;
class QZChassisSO;
class QZPartManagerSO;
class QZPartSO;

/// The player's loadout: one saved variable for each slot, and the rules of equipping.
class GearSaver : public Singleton<GearSaver> {
 public:
  /// Rebuilds every part's `IsEquipped` from the slots.
  void InitData();
  /// `Front_2` and `PrebuiltBody` answer the special body.
  Ref<QZPartSO> GetCurrentPartSO(QZPartSlot slot) const;
  /// Fits the part, or empties the slot when there is none. A new chassis comes without weapons and on its own wheels.
  /// Flagging the new part as equipped is the caller's step.
  void EquipGear(Ref<QZPartSO> part, QZPartSlot slot);
  Ref<QZPartManagerSO> SpecialManager() const { return _specialManager; }

  Ref<PPrefItemSOVariable> specialSO;
  Ref<PPrefItemSOVariable> chassisSO;
  Ref<PPrefItemSOVariable> wheels_1SO, wheels_2SO, wheels_3SO;
  Ref<PPrefItemSOVariable> frontSO;
  Ref<PPrefItemSOVariable> upper_1, upper_2;

 private:
  ENGINE_TYPE(GearSaver, Singleton<GearSaver>);
  void OnEnable() override { InitData(); }
  void ClearData();
  /// Empty for the slots that the loadout cannot change.
  Ref<PPrefItemSOVariable> VariableOf(QZPartSlot slot) const;
  void EquipChassis(Ref<QZChassisSO> chassis);

  Ref<QZPartManagerSO> _specialManager;
  std::vector<Ref<QZPartManagerSO>> partManager;  ///< Every manager whose parts can be equipped.
};

}  // namespace qz
