#pragma once

#include "game/items/item_variables.h"
#include "game/items/parts/part_slots.h"
#include "game/items/parts/qz_part_so.h"

namespace qz {

/// A robot's body: the part that carries the driving constants and the slots for all the others.
class QZChassisSO : public QZPartSO {
 public:
  float Turning() const { return stats.turning; }
  /// Its own speed and that of every fitted wheel.
  float GetSpeed() const;
  int GetWheelAmount() const { return 2 * CountSlots(QZPartType::Wheels); }
  int GetUpperAndFrontSlotAmount() const { return CountSlots(QZPartType::Upper) + CountSlots(QZPartType::Front); }
  PartStatsBySlot GetRobotPartStats();
  /// Of the assembled robot, at the current levels.
  float GetTotalStatsScore() { return CompoundRobotStats(GetRobotPartStats()).GetStatsScore().value; }

  /// A copy with the same parts in slot variables of its own. `DestroyAsset` on the copy takes those with it.
  Ref<QZChassisSO> CloneChassisSO();

  /// Whether a boss's chassis has been claimed.
  bool IsClaimedRV() const;
  void SetIsClaimedRV(bool claimed);
  std::string IsClaimedRVKey() const { return GetDisplayName(); }
  std::string IsClaimedRVPPrefKey() const { return IsClaimedRVKey() + "_IsClaimedRV"; }

  float speed = 0.5f;  ///< Before wheels.
  float mass = 100.f;
  float steeringSpeed = 50.f;
  std::vector<BotPartSlot> slots;             ///< Each kind at most once, and no `Body`.
  std::vector<Ref<QZPartSO>> attachedWheels;  ///< They come with the chassis and follow its skin.
  bool IsSpecial = false;                     ///< A pre-built body whose slots come with their own parts.
  bool IsIgnoreClaimRV = false;
  std::string FoundInName;
  Ref<SceneObject> SpecialPreviewChassisTemplate;  ///< Stands in for a special body on the main screen.
  Ref<PPrefItemSOVariable> CurrentInUse;           ///< Through which the garage equips a special body.

 private:
  ENGINE_TYPE(QZChassisSO, QZPartSO);
  void OnEnable() override;
  void OnDisable() override;
  int CountSlots(QZPartType type) const;

  std::vector<Ref<ItemSOVariable>> ownVariables;
};

}  // namespace qz
