#pragma once

#include <vector>

#include "game/items/parts/part_slots.h"

namespace qz {

class QZChassisSO;
class QZPartSO;

/// Run-time copies of a chassis for the build screen's preview robot. A copy's slots hold variables of its own, so
/// trying parts on it never writes the loadout. Copies are dropped with `DestroyAsset`.
struct PreviewChassis {
  /// The loadout as it stands, on a copy of the loadout's chassis: the loadout's weapons and wheels. The wheels it
  /// holds are flagged equipped.
  static Ref<QZChassisSO> OfLoadout(const Ref<QZChassisSO>& loadoutChassis);
  /// A chassis only being looked at: no weapons, on its own wheels (the last one repeated for further wheel slots).
  /// Nothing on it is flagged equipped, as none of it is in the loadout. A special chassis keeps its own slots.
  static Ref<QZChassisSO> Bare(const Ref<QZChassisSO>& chassis);

  /// The slot in which a clicked part is shown. With `pickEmptySlot` and two slots of its kind on the loadout's
  /// chassis, the second when only it is empty, else the first; otherwise the given slot.
  static QZPartSlot TargetSlot(const QZChassisSO& loadoutChassis, QZPartSlot slot, bool pickEmptySlot);

  /// Whether the robot stays within its chassis's power with the part in the slot. The preview is rearranged to
  /// match: a slot of another kind that held the part gets back the loadout's part, and the slot takes the part.
  /// Equal power counts as enough.
  static bool HasEnoughPower(QZChassisSO& preview, const Ref<QZPartSO>& part, QZPartSlot slot);
  /// Whether the preview as it stands is within its chassis's power.
  static bool HasEnoughPower(const QZChassisSO& preview);
};

/// A number floating over one mounting point of the preview robot.
struct SlotMarker {
  QZPartSlot slot = QZPartSlot::Body;
  /// 2 for the second slot of a kind, 1 for any other (so the third wheel slot shows 1).
  int number = 1;
  /// Nothing is fitted there: the marker plays its badge animation.
  bool empty = false;

  /// A marker for each slot of the type, in list order, each for that slot's own kind.
  static std::vector<SlotMarker> For(const std::vector<BotPartSlot>& slots, QZPartType partType);
};

}  // namespace qz
