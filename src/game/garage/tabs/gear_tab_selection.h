#pragma once

#include "game/foundation/events/event_params.h"
#include "game/framework/visibility/compose_canvas_element_visibility_controller.h"
#include "game/items/part_types.h"

namespace engine {
class UiRect;
}

namespace qz {

class CompositeGearTabButton;
class DockerTab;
class GearTabButton;

/// The build screen's bar of tabs: the pre-built robots, the assemble tab with its row of sub-tabs, and the skills.
/// Every change is told on the bus with the tab itself. The popups show and hide the whole bar as one.
class GearTabSelection : public ComposeCanvasElementVisibilityController {
 public:
  Ref<GearTabButton> SelectedGearTabButton() const { return selectedGearTabButton; }
  /// Also the click of every main tab. Nothing for none or the tab already selected.
  void SetSelectedGearTabButton(Ref<GearTabButton> tab);
  void NotifyTabButtonChange(const EventParams& params);
  /// The loadout's chassis is a pre-built body.
  bool IsUsingPrebuiltRobot() const;
  /// Back to the assemble tab's first sub-tab, on leaving the build screen.
  void ResetSelect();
  void ReloadCharacterTab();
  /// [isSpecial]: tells the info panel whether to show the power gauge.
  void SelectSkinTab(const EventParams& params);
  /// Always takes effect, even on the tab already selected.
  void SelectTabButton(Ref<GearTabButton> tab);
  void SelectTabButton(QZPartSlot slot);
  /// The tab to open on the next entry into the build screen, once.
  void SetDefaultReloadButton(QZPartSlot slot);
  void SetDefaultReloadButton(Ref<GearTabButton> tab) { DefaultReloadTabButton = std::move(tab); }

  const std::vector<Ref<GearTabButton>>& GetAllMainTabButtons() const { return allMainTabButtons; }
  const std::vector<Ref<GearTabButton>>& GetAllSubTabButtons() const { return allSubTabButtons; }
  const std::vector<Ref<GearTabButton>>& GetAllTabButtons() const { return allTabButtons; }
  Ref<GearTabButton> ActiveSkillTabButton() const { return activeSkillTabButton; }
  Ref<GearTabButton> GetDefaultReloadTabButton() const { return DefaultReloadTabButton; }
  /// The row of sub-tabs, for the skills lesson.
  Ref<SceneObject> SubTabGO() const;

  Ref<GearTabButton> DefaultReloadTabButton;

 private:
  ENGINE_TYPE(GearTabSelection, ComposeCanvasElementVisibilityController);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void RaisePowerInfo(bool prebuilt) const;
  Ref<GearTabButton> FirstTabOfSlot(QZPartSlot slot) const;
  /// A sub-tab listing the pre-built robots, which shows only once the player owns one.
  bool IsPrebuiltFamily(const Ref<GearTabButton>& tab) const;
  bool OwnsPrebuiltRobot() const;

  Ref<UiRect> subTabPanelRectTransform;
  Ref<UiRect> listViewPanelRectTransform;
  Ref<GearTabButton> prebuiltRobotTabButton;
  Ref<CompositeGearTabButton> assembleRobotTabButton;
  Ref<GearTabButton> activeSkillTabButton;
  Vec2 assembleHeights{150.7972f, 899.f};  ///< Heights of the sub-tab row and the list under the assemble tab.
  Vec2 otherHeights{18.9f, 1031.25f};      ///< And under any other tab.
  Ref<DockerTab> dockerTab;
  Ref<GearTabButton> selectedGearTabButton;
  std::vector<Ref<GearTabButton>> allMainTabButtons, allSubTabButtons, allTabButtons;
};

}  // namespace qz
