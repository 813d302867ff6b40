#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"
#include "game/items/part_types.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace qz {

class GearButton;
class GearListSelection;
class GearTabSelection;
class PPrefBoolVariable;
class QZPartSO;

/// The build screen's two equip lessons. In the first only the tutorial part's card can be pressed; in the second the
/// sub-tab of the second part type is lifted, then the first owned card, until it is equipped. It also decides which
/// part types and parts the two lessons use, for the cards and the gear list to read.
class HandleFTUECharacterUI : public Component {
 public:
  /// The part types and parts of the two lessons, as the last build screen created chose them.
  static QZPartType partType_Equip_1() { return Choice().type1; }
  static QZPartType partType_Equip_2() { return Choice().type2; }
  static Ref<QZPartSO> partEquip1_FTUE() { return Choice().part1; }
  static Ref<QZPartSO> partEquip2_FTUE() { return Choice().part2; }

 private:
  ENGINE_TYPE(HandleFTUECharacterUI, Component);
  struct Lessons {
    QZPartType type1 = QZPartType::Front;
    QZPartType type2 = QZPartType::Upper;
    Ref<QZPartSO> part1, part2;
  };
  static Lessons& Choice() { return PerRun<Lessons>(); }

  void OnCreate() override;
  void OnBuildEntryPressed();
  void OnBlockerStart();
  void OnBlockerEnd();
  void OnScrollToElement(const EventParams& params);
  Routine FirstLesson();
  Routine SecondLesson();
  Routine ScrollToElement(Ref<SceneObject> element);
  Ref<SceneObject> SubTabOf(QZPartType type) const;

  Ref<GearListSelection> gearListSelection;
  Ref<GearTabSelection> gearTabSelection;
  Ref<ScrollView> gearListSelectionScrollRect;
  Ref<PPrefBoolVariable> PPrefBoolVariable_Equip_1FTUE;
  Ref<PPrefBoolVariable> PPrefBoolVariable_UpgradeFTUE;
  Ref<PPrefBoolVariable> PPrefBoolVariable_BuildTabFTUE;
  Ref<PPrefBoolVariable> PPrefBoolVariable_EquipUpperFTUE;
  Ref<QZPartSO> partEquipFront_FTUE;
  Ref<QZPartSO> partEquipUpper_FTUE;
  RoutineHandle firstLesson_, secondLesson_;
};

}  // namespace qz
