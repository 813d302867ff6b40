#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace qz {

class PPrefBoolVariable;

/// On the play button: once the first equip and upgrade are done, a return to the home tab points at it until the
/// first duel.
class FTUEPvpButton : public Component {
 private:
  ENGINE_TYPE(FTUEPvpButton, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnClickButtonMain();

  Ref<SceneObject> ftueHand;
  Ref<PPrefBoolVariable> FTUE_Equip;  ///< The main-scene tutorial's flags, the same as its director's.
  Ref<PPrefBoolVariable> FTUE_Upgrade;
  Ref<PPrefBoolVariable> FTUE_PVP;
};

/// On the trophy road's way in: it steps out of the way of the first duel's lesson.
class FTUETrophyRoad : public Component {
 private:
  ENGINE_TYPE(FTUETrophyRoad, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnClickButtonMain();

  Ref<PPrefBoolVariable> FTUE_PVP;  ///< The director's first-duel flag.
};

/// Lifts its object for a moment when the build screen opens during the first equip, then leaves it unpressable.
class FTUEHighLightUI : public Component {
 public:
  /// The lift, whatever `isCard` says.
  void AddCanvas();

 private:
  ENGINE_TYPE(FTUEHighLightUI, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnClickButtonCharacter();
  Routine DropLift();

  Ref<Canvas> canvas;                 ///< The layer it added.
  bool isCard = false;                ///< Turns the behaviour off.
  Ref<PPrefBoolVariable> FTUE_Equip;  ///< The director's first-equip flag.
};

/// A button that completes a step of two flags: its hand shows while the first is done and the second is not.
class FTUEStep : public Component {
 private:
  ENGINE_TYPE(FTUEStep, Component);
  void OnCreate() override;
  void OnStart() override;
  void OnClick();

  Ref<PPrefBoolVariable> _ftuesStep_1;
  Ref<PPrefBoolVariable> _ftuesStep_2;
  Ref<SceneObject> _handFtue;
};

}  // namespace qz
