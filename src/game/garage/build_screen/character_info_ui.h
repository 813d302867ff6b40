#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"
#include "game/garage/garage_events.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class PPrefBoolVariable;
class PPrefItemSOVariable;
class VORoviBase;

/// The robot's numbers above the build screen's robot: health, attack, stats score and the power gauge. The gauge
/// turns red with a warning when the parts need more power than the chassis gives, shakes when an equip is refused
/// for lack of power and pulses when one succeeds; it is hidden for pre-built bodies.
class CharacterInfoUI : public Component {
 public:
  /// [health, attack, power used, power available, score].
  void SetInfo(const EventParams& params);
  void OnNotEnoughPower();
  void OnEquipEnoughPower();
  /// [robot, ...]: the gauge shows for an ordinary chassis and hides for a pre-built one.
  void OnModelSpawned(const EventParams& params);
  /// True when the loadout has no weapon fitted (or no chassis).
  bool GetHasEquipWeapons() const;
  bool IsOverPower() const { return isOverPower; }
  Ref<SceneObject> PowerPanel() const { return powerPanel; }
  /// The pulse of the power panel while a lesson points at it.
  Ref<VORoviBase> BreakthingAnimation() const { return breakthingAnimation; }

 private:
  ENGINE_TYPE(CharacterInfoUI, Component);
  void OnCreate() override;
  void OnDestroy() override;

  Ref<Image> iconThunder;
  Ref<SceneObject> textIconThunder;  ///< Shown only while over the limit.
  Ref<SceneObject> powerPanel;
  Ref<VORoviBase> breakthingAnimation;
  Ref<SceneObject> backGroundPowerPanel;  ///< Shakes and pulses.
  Ref<Text> overallScore;
  Ref<Text> HP, Atk, Power;
  Ref<CanvasGroupVisibility> warning_NotEnoughPowerCanvasGroup;
  Ref<Sprite> bigThunderEnoughThePower, bigThunderOverThePower;
  Ref<PPrefItemSOVariable> currentChassis;
  Ref<PPrefBoolVariable> overThePowerLimit;  ///< The energy lesson has been started once.
  bool isOverPower = false;
};

/// The arrow buttons beside the build screen's robot; bound to their presses and releases.
class ArrowRotateCharacterUI : public Component {
 public:
  void RotateLeft();
  void RotateRight();
  /// A press shorter than `stepSeconds` still turns the robot for that long: a tap turns it a step.
  void StopRotate();

 private:
  ENGINE_TYPE(ArrowRotateCharacterUI, Component);
  void Press(ArrowRotate direction);
  Routine StopAfter(float seconds);

  float stepSeconds = 0.25f;  ///< At the stand's 120 degrees a second, a step of 30.
  float pressedAt = 0.f;
  RoutineHandle pendingStop;
};

}  // namespace qz
