#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace qz {

class BCFTUESO;
class DockerController;
class PPrefBoolVariable;

/// On the dock's Main entry: keeps the Main and Shop entries shut until the first equip and upgrade are done, points
/// the way home after the upgrade, and, in the shooter tutorial, lifts the entry after the upgrade lesson so that the
/// player goes back to play the second match.
class FTUEMainButton : public Component {
 public:
  /// The upgrade lesson of the shooter tutorial is over: lift the entry, with its hand.
  void FTUE2ndMath();
  /// The season prelude's mission hint: point at Main, with the first mission cell shown above the blocker.
  void ShowDoMissionFTUE(Ref<SceneObject> cell);

 private:
  ENGINE_TYPE(FTUEMainButton, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnFinishUpgradeFTUE();
  void OnClickButtonMain();
  void EndDoMissionFTUE();
  static void Switch(const Ref<Button>& button, bool on);
  static void Show(const Ref<SceneObject>& hand, bool show);
  bool InUpgradeToSecondMatch() const;

  Ref<SceneObject> ftueHand;
  Ref<PPrefBoolVariable> FTUE_PVP;
  Ref<PPrefBoolVariable> FTUE_Upgrade;
  Ref<PPrefBoolVariable> FTUE_Equip;  ///< The main-scene tutorial's first equip, the same flag as its director's.
  Ref<DockerController> dockerController;
  Ref<Button> characterButton;
  Ref<Button> mainButton;
  Ref<Button> shopButton;
  Ref<SceneObject> m_FTUEHandle_1;
  Ref<BCFTUESO> m_BCFTUESO;

  // The mission cell lifted for the hint, and what was added to it.
  Ref<SceneObject> missionCell;
  Ref<Canvas> missionCellCanvas;
  bool missionCellHitTesting = false;
};

}  // namespace qz
