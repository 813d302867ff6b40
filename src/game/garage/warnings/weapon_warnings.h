#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
}

namespace qz {

class IUIVisibilityController;
class ItemSOVariable;
class PPrefBoolVariable;

/// Whether some upper or front slot of the chassis holds a part; bodies and wheels do not count.
bool HasWeapon(const Ref<ItemSOVariable>& chassisVariable);

/// The popup shown when the player leaves the build screen for the home tab with a robot that carries no weapon. Its
/// build button goes back to the build screen, on the tab of the first weapon slot.
class WarningWeaponPopup : public Component {
 public:
  bool IsNoWeapon() const { return !HasWeapon(currentChassis); }
  void Show();
  void Hide();
  void HideImmediately();
  void OnBuildBtnClicked();
  void OnClickCharacterTab() { isInCharacterUI = true; }
  void OnClickNonCharacterTab();

 private:
  ENGINE_TYPE(WarningWeaponPopup, Component);
  void OnCreate() override;
  void OnStart() override { HideImmediately(); }
  void OnDestroy() override;

  Ref<ItemSOVariable> currentChassis;
  Ref<PPrefBoolVariable> hasUpgradedFTUE;  ///< None counts as done.
  Ref<IUIVisibilityController> visibility;
  Ref<Button> BuildBtn, closeBtn;
  bool isInCharacterUI = false;
};

/// The build screen's own warning, shown while the robot carries no weapon.
class WithoutWeaponPopup : public Component {
 public:
  void GetWarning();

 private:
  ENGINE_TYPE(WithoutWeaponPopup, Component);
  void OnCreate() override;
  void OnStart() override { GetWarning(); }
  void OnDestroy() override;

  Ref<ItemSOVariable> currentChassis;
  Ref<SceneObject> popup;
};

}  // namespace qz
