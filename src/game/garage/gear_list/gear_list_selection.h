#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"
#include "game/items/part_types.h"

namespace engine {
class ScrollView;
class UiGroup;
class UiRect;
}  // namespace engine

namespace qz {

class CurrentGearHolder;
class GearButton;
class QZPartManagerSO;
class QZPartSO;

/// The build screen's grid of gear cards for the selected tab: the parts the player owns, then the locked ones, then
/// the locked transforming bodies, each group on rows of its own under a header. One card is selected at a time, and
/// its clicks go out on the bus for the preview robot.
class GearListSelection : public Component {
 public:
  Ref<GearButton> SelectedGearButton() const { return selectedGearButton; }
  void SetSelectedGearButton(Ref<GearButton> card);
  void OnChangeSelectedButton(Ref<GearButton> card) { SetSelectedGearButton(std::move(card)); }
  void GenerateButtonList(Ref<QZPartManagerSO> manager, QZPartSlot slot, bool isDisable);
  /// Clicks the first card of the part, and then its info button when asked.
  void ClickGearButton(const Ref<QZPartSO>& part, bool isShowInfo);
  bool IsEquipSpecial() const;
  const std::vector<Ref<GearButton>>& UnlockearButtons() const { return unlockearButtons; }
  const std::vector<Ref<GearButton>>& GearButtons() const { return gearButtons; }
  Ref<UiRect> OverUpPanel() const { return overUpPanel; }
  Ref<UiRect> OverDownPanel() const { return overDownPanel; }
  /// Whether the object lies between the lower and the upper panel, in view.
  bool IsBetweenPanels(const Ref<SceneObject>& object) const;
  /// Whether the whole of the object shows in the list's view, not cut by its edges.
  bool IsInView(const Ref<SceneObject>& object) const;
  bool IsShowingCharacterUI() const { return _isShowingCharacterUI; }

 private:
  ENGINE_TYPE(GearListSelection, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void HandleOnTabButtonChange(const EventParams& params);
  void ResetChassisEquiped();
  void SelectSpecialButton(const EventParams& params);
  void SelectChassisButton();
  void OnViaCodeClickGearButton(const EventParams& params);
  Ref<GearButton> AddCard(const Ref<QZPartSO>& part, QZPartSlot slot, bool disabled, const Ref<SceneObject>& group);
  void ReleaseAll();
  /// Shows the header above a group, made from its template on first need; hides it without cards above.
  void PlaceHeader(Ref<SceneObject>& header, const Ref<SceneObject>& prefab, const Ref<SceneObject>& group, bool shown);
  Routine SortButtonIfNotUnlock();
  Routine AutoEquipedSpecial();
  Ref<GearButton> CardOf(const Ref<QZPartSO>& part) const;
  void BringIntoView(const Ref<GearButton>& card) const;

  Ref<UiRect> overUpPanel, overDownPanel;
  Ref<UiGroup> canvasListGearButton;
  Ref<SceneObject> notFoundSectionPrefab, notFoundSectionPrefab_TransformBot;
  Ref<QZPartManagerSO> SpecialSO, BodySO, WheelSO, FrontSO, UpperSO;
  Ref<ScrollView> scrollRect;
  Ref<CurrentGearHolder> currentGearHolder;
  /// The three groups; each lays its cards out in rows of three.
  Ref<SceneObject> unlockedGroup, lockedGroup, transformBotGroup;
  std::vector<Ref<GearButton>> gearButtons;
  Ref<GearButton> selectedGearButton;
  bool _isShowingCharacterUI = false;
  std::vector<Ref<GearButton>> unlockearButtons, lockgearButtons, transformBotLockgearButtons;
  Ref<SceneObject> notFoundSection, notFoundSection_TransformBot;
  bool _isCallOneTimeAutoEquipSpecial = false;
  RoutineHandle reveal;
};

}  // namespace qz
