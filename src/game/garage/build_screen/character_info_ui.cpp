/*
 * Shows the robot's numbers and power gauge, and turns the robot while an arrow button is held.
 * The info panel is driven by global events: SetInfo() redraws it from five numbers and keeps
 * whether the robot is over its power, while the equip results only animate the gauge's
 * background. The arrow part sends a turn event on a press and a stop on the release, delaying the
 * stop after a short tap.
 */
#include "game/garage/build_screen/character_info_ui.h"

#include "engine/core/time.h"
#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/motion/vorovi.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/garage/garage_events.h"
#include "game/items/item_variables.h"
#include "game/items/parts/qz_chassis_so.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"
#include "game/tutorial/tutorial_events.h"

namespace qz {

ENGINE_DESCRIBE(CharacterInfoUI) {
  FIELD(iconThunder);
  FIELD(textIconThunder);
  FIELD(powerPanel);
  FIELD(breakthingAnimation);
  FIELD(backGroundPowerPanel);
  FIELD(overallScore);
  FIELD(HP);
  FIELD(Atk);
  FIELD(Power);
  FIELD(warning_NotEnoughPowerCanvasGroup);
  FIELD(bigThunderEnoughThePower);
  FIELD(bigThunderOverThePower);
  FIELD(currentChassis);
  FIELD(overThePowerLimit);
}

ENGINE_DESCRIBE(ArrowRotateCharacterUI) {
  FIELD(stepSeconds);
  ACTION(RotateLeft);
  ACTION(RotateRight);
  ACTION(StopRotate);
}

void CharacterInfoUI::OnCreate() {
  using Code = CharacterUIEventCode;
  GameEventHandler::AddActionEvent(Code::OnSendBotInfo, this, &CharacterInfoUI::SetInfo);
  GameEventHandler::AddActionEvent(Code::OnEquipNotEnoughPower, this, &CharacterInfoUI::OnNotEnoughPower);
  GameEventHandler::AddActionEvent(Code::OnEquipEnoughPower, this, &CharacterInfoUI::OnEquipEnoughPower);
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this, &CharacterInfoUI::OnModelSpawned);
}

// The codes here mirror those added in OnCreate(); one added there needs its entry here, or the
// handler would keep a listener for a destroyed component.
void CharacterInfoUI::OnDestroy() {
  for (const EnumValue code :
       {EnumValue(CharacterUIEventCode::OnSendBotInfo), EnumValue(CharacterUIEventCode::OnEquipNotEnoughPower),
        EnumValue(CharacterUIEventCode::OnEquipEnoughPower), EnumValue(RobotStatusEventCode::OnModelSpawned)}) {
    GameEventHandler::RemoveActionEvent(code, this);
  }
  // The shake and the pulse both run on the background object, so they are stopped through it and
  // not through this component's own object.
  tween::Kill(backGroundPowerPanel);
}

void CharacterInfoUI::SetInfo(const EventParams& params) {
  // A shorter list leaves the texts and `isOverPower` as they were.
  if (params.size() < 5) return;
  const float health = params.GetNumber(0), attack = params.GetNumber(1);
  const float used = params.GetNumber(2), available = params.GetNumber(3), score = params.GetNumber(4);
  if (overallScore) overallScore->SetText(ToRoundedText(score));
  if (HP) HP->SetText(ToRoundedText(health));
  if (Atk) Atk->SetText(ToRoundedText(attack));
  // Using exactly what is available is within the limit: 10 of 10 is fine, 11 of 10 is over.
  isOverPower = used > available;
  const Ref<Sprite> thunder = isOverPower ? bigThunderOverThePower : bigThunderEnoughThePower;
  if (iconThunder && thunder) iconThunder->SetSprite(thunder);
  if (textIconThunder) textIconThunder->SetActive(isOverPower);
  if (Power) {
    // Only the used amount turns red: 12 of 10 becomes a red 12 followed by a plain /10.
    Power->SetText(isOverPower ? "<color=#FF0000>" + ToRoundedText(used) + "</color>/" + ToRoundedText(available)
                               : ToRoundedText(used) + "/" + ToRoundedText(available));
  }
  // Everything above works without the warning; the over-power state is already stored by now.
  if (!warning_NotEnoughPowerCanvasGroup) return;
  // Without a weapon the warning of the empty loadout speaks instead.
  if (isOverPower && !GetHasEquipWeapons()) {
    warning_NotEnoughPowerCanvasGroup->Show();
  } else {
    warning_NotEnoughPowerCanvasGroup->Hide();
  }
}

// Answers a refused equip. The flag makes the energy lesson start on the first refusal only, while
// the sideways shake comes with each one.
void CharacterInfoUI::OnNotEnoughPower() {
  if (overThePowerLimit && !overThePowerLimit->value()) {
    // Set before the event goes out, so a refusal raised by one of its listeners cannot start the
    // lesson a second time.
    overThePowerLimit->SetValue(true);
    GameEventHandler::Invoke(FTUEEventCode::OnShowEnergyFTUE, 1);
  }
  if (backGroundPowerPanel) tween::PunchPosition(backGroundPowerPanel, {8, 0, 0}, 1.5f, 15, 1.f);
}

void CharacterInfoUI::OnEquipEnoughPower() {
  if (!backGroundPowerPanel) return;
  // Swells to 1.2 in 0.4 seconds and settles back to 1 in 0.2, so the pulse takes 0.6 seconds in
  // all. The depth scale stays at 1.
  tween::Sequence(backGroundPowerPanel)
      .Append(tween::Scale(backGroundPowerPanel, Vec3(1.2f, 1.2f, 1.f), 0.4f).Ease(Ease::InOutSine))
      .Append(tween::Scale(backGroundPowerPanel, Vec3(1.f, 1.f, 1.f), 0.2f).Ease(Ease::InOutSine));
}

void CharacterInfoUI::OnModelSpawned(const EventParams& params) {
  const auto robot = params.Find<QZRobot>(0);
  if (!robot || !powerPanel) return;
  const auto chassis = robot->ChassisInstance() ? robot->ChassisInstance()->ChassisSO() : nullptr;
  // A robot with no chassis, or none with an asset, counts as ordinary and shows the gauge.
  powerPanel->SetActive(!(chassis && chassis->IsSpecial));
}

// Upper and Front slots are the ones that count as weapons, and the first of them holding a part
// settles the answer as false. With no chassis the answer is true, which keeps the power warning
// hidden.
bool CharacterInfoUI::GetHasEquipWeapons() const {
  const auto chassis = currentChassis ? currentChassis->value().As<QZChassisSO>() : nullptr;
  if (!chassis) return true;
  for (const BotPartSlot& slot : chassis->slots) {
    const QZPartType type = slot.PartType();
    if ((type == QZPartType::Upper || type == QZPartType::Front) && slot.Part()) return false;
  }
  return true;
}

void ArrowRotateCharacterUI::RotateLeft() { Press(ArrowRotate::Left); }
void ArrowRotateCharacterUI::RotateRight() { Press(ArrowRotate::Right); }

void ArrowRotateCharacterUI::Press(ArrowRotate direction) {
  // A stop still waiting from the last tap would cut this turn short. After a tap of 0.1 seconds
  // the stop is due 0.15 seconds after release; a new press within that time cancels it.
  pendingStop.Stop();
  pressedAt = Time::Now();
  if (direction == ArrowRotate::Left) {
    GameEventHandler::Invoke(ArrowRotate::Left);
  } else {
    GameEventHandler::Invoke(ArrowRotate::Right);
  }
}

void ArrowRotateCharacterUI::StopRotate() {
  // Two releases in a row leave one waiting stop, not two.
  pendingStop.Stop();
  const float held = Time::Now() - pressedAt;
  // With a step of 0.25 seconds, a press held for 0.4 stops at once, and one held for 0.1 waits
  // the remaining 0.15.
  if (held >= stepSeconds) {
    GameEventHandler::Invoke(ArrowRotate::Stop);
  } else {
    pendingStop = Start(StopAfter(stepSeconds - held));
  }
}

Routine ArrowRotateCharacterUI::StopAfter(float seconds) {
  co_await Seconds(seconds);
  GameEventHandler::Invoke(ArrowRotate::Stop);
}

}  // namespace qz
