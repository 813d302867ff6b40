/*
 * Fades an arrow in and out and turns it towards its target: a timed loop picks the alpha, while
 * the late-frame step moves and rotates it. Init() supplies the objects and SetCamera() the
 * camera, and the loop changes nothing until it has both a target and a camera. Each fade first
 * kills the one before, so two never compete over alpha. Revive() enables the sprite again and
 * restarts the loop.
 */
#include "game/match/arrows/arrow_indicator.h"

#include "engine/core/time.h"
#include "engine/effects/sprite_renderer.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/match/arrows/notify_on_visible.h"
#include "game/match/match_events.h"
#include "game/progression/identity/personal_info.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(ArrowIndicator) { REQUIRED(arrow); }

void ArrowIndicator::OnCreate() {
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnRobotVisibleOnScreen, this,
                                   &ArrowIndicator::HandleOnRobotVisibleOnScreen);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnRoundCompleted, this, &ArrowIndicator::HandleOnRoundCompleted);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnAnyPlayerDied, this, &ArrowIndicator::HandleOnEnemyDied);
  GameEventHandler::AddActionEvent(QZPvPEventCode::OnAnyPlayerDied, this, &ArrowIndicator::HandleOnPlayerDied);
  // Starts transparent whatever alpha the sprite was set up with, so the fade in OnStart() begins
  // at 0.
  alpha = 0.f;
  arrow->color = arrow->color.WithAlpha(0.f);
}

void ArrowIndicator::OnDestroy() {
  GameEventHandler::RemoveActionEvent(RobotStatusEventCode::OnRobotVisibleOnScreen, this);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnRoundCompleted, this);
  GameEventHandler::RemoveActionEvent(QZPvPEventCode::OnAnyPlayerDied, this);
}

void ArrowIndicator::Init(Ref<SceneObject> follow, Ref<SceneObject> targetPoint) {
  followObject = follow;
  target = targetPoint;
  // Lets OnLateFrame() tell a target that is gone from one that was never given.
  hasInit = true;
}

void ArrowIndicator::OnStart() {
  FadeTo(1.f, 2.f);
  FadeArrowCR.Stop();
  FadeArrowCR = Start(FadeArrow());
}

void ArrowIndicator::Revive() {
  arrow->SetEnabled(true);
  FadeTo(1.f, 1.f);
  // The old loop may still be running or may have ended by itself; stopping it first leaves
  // exactly one.
  FadeArrowCR.Stop();
  FadeArrowCR = Start(FadeArrow());
}

bool ArrowIndicator::IsShown() const { return arrow->IsEnabled(); }

float ArrowIndicator::Alpha() const { return alpha; }

void ArrowIndicator::FadeTo(float end, float duration) {
  tween::Kill(this);
  // Starts from the current alpha, so a fade reversed at 0.4 carries on from 0.4 without a jump.
  tween::Value(this, alpha, end, duration, [this](float value) {
    alpha = value;
    arrow->color = arrow->color.WithAlpha(value);
  });
}

void ArrowIndicator::SwitchOff() {
  tween::Kill(this);
  tween::Value(this, alpha, 0.f, 0.25f, [this](float value) {
    alpha = value;
    arrow->color = arrow->color.WithAlpha(value);
  }).OnComplete(this, [this] { arrow->SetEnabled(false); });
}

bool ArrowIndicator::IsOnScreen(Vec3 viewport) {
  // Behind the camera the projection folds over and can land inside the view.
  return viewport.z >= 0.f && viewport.x >= 0.f && viewport.x <= 1.f && viewport.y >= 0.f && viewport.y <= 1.f;
}

Routine ArrowIndicator::FadeArrow() {
  while (true) {
    // Waiting comes first so that every continue below still yields; otherwise a missing camera
    // would spin here without end.
    co_await Seconds(0.2f);
    if (!_mainCamera || !target) continue;
    _carPhysicsTarget = target->GetInParents<CarPhysics>();
    if (!_carPhysicsTarget) continue;
    const bool onScreen = IsOnScreen(_mainCamera->WorldToViewport(_carPhysicsTarget->object()->Position()));
    FadeTo(onScreen ? 0.f : 1.f, 1.f);
    if (!_carPhysicsTarget->object()->IsActive() || !_carPhysicsTarget->IsEnabled()) {
      arrow->SetEnabled(false);
      co_return;
    }
  }
}

void ArrowIndicator::OnLateFrame() {
  if (followObject) {
    object()->SetPosition(MoveTowards(object()->Position(), followObject->Position(), 3.f));
  }
  if (target) {
    Vec3 flat = target->Position() - object()->Position();
    flat.y = 0.f;
    // Directly above or below the target the flattened direction is almost zero and can't be
    // normalized, so the arrow keeps its rotation.
    if (Length(flat) > 1e-4f) {
      // Turns by a share of the remaining angle: a frame of 0.02 s covers 0.02 * 5 = 10% of it.
      object()->SetRotation(Slerp(object()->Rotation(), LookRotation(Normalized(flat)), Time::Delta() * 5.f));
    }
  } else if (hasInit) {
    Destroy(object());
  }
}

void ArrowIndicator::HandleOnRoundCompleted() {
  SwitchOff();
  // Without this, the loop's next pass would call FadeTo() and replace the fade-out.
  FadeArrowCR.Stop();
}

void ArrowIndicator::HandleOnEnemyDied(const EventParams& parameters) {
  const Ref<QZRobot> robot = parameters.Find<QZRobot>(0);
  if (!robot || !target) return;
  // The spawner puts NotifyOnVisible on the point it aims at, which ties a dead robot to this
  // arrow. Inactive children are searched too, as the body may already be switched off.
  const Ref<NotifyOnVisible> notify = robot->object()->GetInChildren<NotifyOnVisible>(Inactive::Include);
  if (notify && notify->object() == target) SwitchOff();
}

void ArrowIndicator::HandleOnPlayerDied(const EventParams& parameters) {
  const Ref<QZRobot> robot = parameters.Find<QZRobot>(0);
  const auto info = robot ? robot->PersonalInfo() : nullptr;
  if (info && info->isLocal()) SwitchOff();
}

}  // namespace qz
