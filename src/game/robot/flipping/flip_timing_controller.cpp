/*
 * Runs a timed minigame that lets the player right an immobilized robot. Robot events open and
 * close the panel; while it is open, a marker runs along the arc of the base class and a countdown
 * drains. A tap stops the marker, and the multiplier under it picks the strength of the push: the
 * top grade closes the panel and checks the robot again later, a lower one starts another run. Two
 * flags tie the routines together: isNotTapFlip is false while a tap is being shown, and
 * isBotImmobilized tells the later check whether the robot still needs help.
 */
#include "game/robot/flipping/flip_timing_controller.h"

#include "engine/render/texture/sprite.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/match/arenas/pvp_arena_so.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/combat_effect_statuses.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"
#include "game/skills/effects/combat_effect.h"

namespace qz {

namespace {

constexpr float kGradeSeconds = 0.5f;
// As long as kGradeSeconds, so the next run starts about when the miss animation ends. A shorter
// delay would let StartRun reset the scales while the tweens still change them.
constexpr float kRetryDelay = 0.5f;
constexpr float kRecheckDelay = 3.f;

// Tests the stun bit alone, so an effect that carries other statuses as well still counts. A
// missing effect is no stun.
bool IsStun(const EventParams& params) {
  const auto effect = params.TryGet<std::shared_ptr<CombatEffect>>(1).value_or(nullptr);
  return effect && (static_cast<int>(effect->effectStatus()) & static_cast<int>(CombatEffectStatuses::Stunned)) != 0;
}

}  // namespace

ENGINE_DESCRIBE(SegmentFlip) {
  FIELD(SegmentInfo);
  FIELD(RunSpeed);
  FIELD(MultiplierSprite);
}

ENGINE_DESCRIBE(FlipTimingController) {
  FIELD(flipHighestValue);
  FIELD(boardImage);
  FIELD(hightLightFlipImage);
  FIELD(timerClockWise);
  FIELD(flipText);
  FIELD(tapToFlipText);
  FIELD(mainCanvasGroup);
  FIELD(segmentFlip);
  FIELD(flipForceDic);
  FIELD(flipZoneColor);
  FIELD(missZoneColor);
  FIELD(currentHighestArenaVariable);
  ACTION(TapToFlip);
  ACTION(Show);
  ACTION(Hide);
  ACTION(SetupFollowingArena);
}

// Each code registered here needs its entry in the list in OnDestroy, or the handler would outlive
// this component.
void FlipTimingController::OnCreate() {
  GameEventHandler::AddActionEvent(FlipTimingEvent::Open, this, &FlipTimingController::OpenFlipTiming);
  GameEventHandler::AddActionEvent(FlipTimingEvent::Close, this, &FlipTimingController::CloseFlipTiming);
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, this, &FlipTimingController::OnModelSpawned);
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelDespawned, this,
                                   &FlipTimingController::OnModelDespawned);
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnRobotImmobilized, this,
                                   &FlipTimingController::OnRobotImmobilized);
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnRobotRecoveredFromImmobilized, this,
                                   &FlipTimingController::OnRobotRecovered);
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnRobotEffectApplied, this,
                                   &FlipTimingController::OnRobotEffectApplied);
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnRobotEffectRemoved, this,
                                   &FlipTimingController::OnRobotEffectRemoved);
}

void FlipTimingController::OnStart() { SetupFollowingArena(); }

void FlipTimingController::OnDestroy() {
  for (const EnumValue code :
       {EnumValue(FlipTimingEvent::Open), EnumValue(FlipTimingEvent::Close),
        EnumValue(RobotStatusEventCode::OnModelSpawned), EnumValue(RobotStatusEventCode::OnModelDespawned),
        EnumValue(RobotStatusEventCode::OnRobotImmobilized),
        EnumValue(RobotStatusEventCode::OnRobotRecoveredFromImmobilized),
        EnumValue(RobotStatusEventCode::OnRobotEffectApplied), EnumValue(RobotStatusEventCode::OnRobotEffectRemoved)}) {
    GameEventHandler::RemoveActionEvent(code, this);
  }
}

void FlipTimingController::Show() {
  if (mainCanvasGroup) mainCanvasGroup->Show();
}

void FlipTimingController::Hide() {
  if (mainCanvasGroup) mainCanvasGroup->Hide();
}

void FlipTimingController::StopTimer() { CountDownTimerFlipCR.Stop(); }

// The table's keys start at 1: arena index 0 reads entry 1, index 2 reads entry 3. No arena counts
// as index 0, and a missing entry leaves the segments, speed and board as they were.
void FlipTimingController::SetupFollowingArena() {
  const Ref<PvPArenaSO> arena = currentHighestArenaVariable ? currentHighestArenaVariable->value() : nullptr;
  const SegmentFlip* entry = segmentFlip.Find((arena ? arena->index() : 0) + 1);
  if (!entry) return;
  SetSegments(entry->SegmentInfo);
  SetRunSpeed(entry->RunSpeed);
  if (boardImage && entry->MultiplierSprite) boardImage->SetSprite(entry->MultiplierSprite);
}

void FlipTimingController::ColourGrade() {
  const Color color = MultiplierResult() == flipHighestValue ? flipZoneColor : missZoneColor;
  if (flipText) flipText->SetColor(color);
  if (hightLightFlipImage) hightLightFlipImage->SetColor(color);
}

// Undoes what AnimateGrade left behind, the text at 1.2 and the highlight at 2, before the marker
// moves again.
void FlipTimingController::StartRun() {
  if (flipText) flipText->object()->SetLocalScale(kOne);
  if (hightLightFlipImage) hightLightFlipImage->object()->SetLocalScale(kZero);
  if (tapToFlipText) tapToFlipText->object()->SetActive(true);
  MultiplyRewardArc::StartRun();
}

void FlipTimingController::OpenFlipTiming() {
  if (!object()->IsActive()) return;
  GameEventHandler::Invoke(DesignEvent::FlipTiming, std::string("Start"));
  GameEventHandler::Invoke(LogFirebaseEventCode::FlipTiming, std::string("Start"));
  if (tapToFlipText) tapToFlipText->object()->SetActive(true);
  ColourGrade();
  // Both countdowns would drain the same `timer`, so the old one goes first. Reopening thus gives
  // the full time again.
  CountDownTimerFlipCR.Stop();
  CountDownTimerFlipCR = Start(CountDownTimerFlip());
  StartRun();
  isOpen = true;
  Show();
}

// Leaves DelayCheckBotImmobilizedCR running on purpose: after a hit the panel closes at once, and
// that routine is what may open it again.
void FlipTimingController::CloseFlipTiming() {
  HandleFlipTimingCR.Stop();
  CountDownTimerFlipCR.Stop();
  StopRun();
  isOpen = false;
  Hide();
}

Routine FlipTimingController::CountDownTimerFlip() {
  timer = TIME_DEFAULT_TIMING_FLIP;
  for (;;) {
    // The clock stands still while a tap is being shown, so the animation costs the player no
    // time.
    if (isNotTapFlip) {
      if (timerClockWise) timerClockWise->SetFillAmount(timer / TIME_DEFAULT_TIMING_FLIP);
      timer -= Time::Delta();
      if (timer <= 0.f) break;
    }
    co_await NextFrame();
  }
  CloseFlipTiming();
  timer = 0.f;
  if (playerRobot) playerRobot->SetHealth(0.f);
  // A missed tap logs "Failed" too, but with false; the true marks a countdown that ran out.
  GameEventHandler::Invoke(LogFirebaseEventCode::FlipTiming, std::string("Failed"), true);
}

void FlipTimingController::TapToFlip() {
  if (!isNotTapFlip || !object()->IsActive()) return;
  // Locks out further taps until OnHitShown or OnMissShown sets it back, and holds the countdown
  // meanwhile.
  isNotTapFlip = false;
  if (tapToFlipText) tapToFlipText->object()->SetActive(false);
  HandleFlipTimingCR.Stop();
  HandleFlipTimingCR = Start(HandleFlipTiming());
}

// `done` must run on both paths, at the end of the highlight's tween or at once without a
// highlight, because it lifts the tap lock.
void FlipTimingController::AnimateGrade(float duration, bool shake, void (FlipTimingController::*done)()) {
  if (flipText) {
    const Ref<SceneObject> text = flipText->object();
    tween::Kill(text);
    if (shake) tween::PunchPosition(text, {8.f, 0.f, 0.f}, duration, 30, 1.f);
    tween::Scale(text, 1.2f, duration);
  }
  if (!hightLightFlipImage) {
    (this->*done)();
    return;
  }
  const Ref<SceneObject> highlight = hightLightFlipImage->object();
  tween::Kill(highlight);
  tween::Scale(highlight, 2.f, duration).OnComplete(this, done);
}

Routine FlipTimingController::HandleFlipTiming() {
  // The marker has to stop first, so that the colour and the grade are read from the same resting
  // place.
  StopRun();
  ColourGrade();
  const FlipForce grade = flipForceDic[MultiplierResult()];
  GameEventHandler::Invoke(FlipTimingEvent::Flip, grade);
  // On a hit the push waits for OnHitShown, after the animation; a miss pushes the car right away.
  if (grade == FlipForce::High) {
    AnimateGrade(kGradeSeconds, false, &FlipTimingController::OnHitShown);
    co_return;
  }
  GameEventHandler::Invoke(DesignEvent::FlipTiming, std::string("Fail"));
  GameEventHandler::Invoke(LogFirebaseEventCode::FlipTiming, std::string("Failed"), false);
  // A miss still nudges the car, by a speed change of 1, 2 or 3 for VeryLow, Low or Medium,
  // against 15 for High.
  if (playerRobot && playerRobot->ChassisInstance()) {
    if (const Ref<CarPhysics> car = playerRobot->ChassisInstance()->CarPhysics()) car->FlipTiming(grade);
  }
  AnimateGrade(kGradeSeconds, true, &FlipTimingController::OnMissShown);
  co_await Seconds(kRetryDelay);
  StartRun();
}

void FlipTimingController::OnHitShown() {
  // Restarts the wait, so that a single check is pending, counted from the latest hit.
  DelayCheckBotImmobilizedCR.Stop();
  DelayCheckBotImmobilizedCR = Start(DelayCheckBotImmobilized());
  GameEventHandler::Invoke(DesignEvent::FlipTiming, std::string("Complete"));
  GameEventHandler::Invoke(LogFirebaseEventCode::FlipTiming, std::string("Complete"));
  if (playerRobot && playerRobot->ChassisInstance()) {
    if (const Ref<CarPhysics> car = playerRobot->ChassisInstance()->CarPhysics()) car->FlipTiming(FlipForce::High);
  }
  // The later check opens the panel only with the tap lock lifted.
  isNotTapFlip = true;
  CloseFlipTiming();
}

void FlipTimingController::OnMissShown() { isNotTapFlip = true; }

// CarPhysics raises its immobilized event on a change only, so a car that stays tipped after the
// push would not announce itself again. This check reopens the panel for it.
Routine FlipTimingController::DelayCheckBotImmobilized() {
  co_await Seconds(kRecheckDelay);
  if (isBotImmobilized && isNotTapFlip) OpenFlipTiming();
}

void FlipTimingController::OnModelSpawned(const EventParams& params) {
  const Ref<QZRobot> robot = LocalRobotIn(params, 0);
  if (!robot || !params.Find<SceneObject>(1)) return;
  // A new model starts upright as far as the panel knows, which also keeps a pending check from
  // opening it.
  isBotImmobilized = false;
  playerRobot = robot;
  CloseFlipTiming();
}

// Only the player's own robot opens or closes the panel; a stun, whoever gets it, closes it.
void FlipTimingController::OnModelDespawned(const EventParams& params) {
  if (LocalRobotIn(params, 0)) CloseFlipTiming();
}

void FlipTimingController::OnRobotImmobilized(const EventParams& params) {
  const Ref<QZRobot> robot = LocalRobotIn(params, 0);
  if (!robot) return;
  // A stunned robot is passed over here; OnRobotEffectRemoved picks it up when the stun ends.
  if (!robot->IsDead() && (robot->CombatEffectStatuses() & static_cast<int>(CombatEffectStatuses::Stunned)) == 0) {
    isBotImmobilized = true;
    OpenFlipTiming();
  }
  if (robot->IsDead()) CloseFlipTiming();
}

void FlipTimingController::OnRobotRecovered(const EventParams& params) {
  if (!LocalRobotIn(params, 0)) return;
  isBotImmobilized = false;
  CloseFlipTiming();
}

void FlipTimingController::OnRobotEffectApplied(const EventParams& params) {
  if (!IsStun(params)) return;
  // Clearing the flag also keeps a pending DelayCheckBotImmobilized from opening the panel during
  // the stun.
  isBotImmobilized = false;
  CloseFlipTiming();
}

void FlipTimingController::OnRobotEffectRemoved(const EventParams& params) {
  const Ref<QZRobot> robot = LocalRobotIn(params, 0);
  if (!robot || robot->IsDead() || !IsStun(params) || !robot->ChassisInstance()) return;
  const Ref<CarPhysics> car = robot->ChassisInstance()->CarPhysics();
  // Asks the car itself, since the flag was cleared when the stun began. The reading is smoothed:
  // it takes 4 of the last 5 physics steps with the car tipped for a second or more.
  if (!car || !car->IsImmobilized()) return;
  isBotImmobilized = true;
  OpenFlipTiming();
}

}  // namespace qz
