/*
 * Stages the reverse lesson in the middle of a fight. StartFTUEDoubleTapToReverse arms two
 * triggers, a timer and the enemy's health, and whichever comes first starts CR_PlayTutorial. That
 * coroutine takes both robots away from their drivers, steers them face to face or places them
 * there when time runs out, freezes the game and waits for the double tap before handing control
 * back. Side routines hold the hammers up and flip a stuck enemy. A level that ends early stops
 * them all and undoes the freeze and the darkening.
 */
#include "game/tutorial/first_fight/ftue_double_tap_to_reverse.h"

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_group.h"
#include "game/ai/ai_bot_controller.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/match/level/qz_level_controller.h"
#include "game/match/match_events.h"
#include "game/robot/body/qz_chassis.h"
#include "game/robot/controls/double_tap_to_reverse.h"
#include "game/robot/controls/player_controller.h"
#include "game/robot/driving/car_physics.h"
#include "game/robot/flipping/flip_button_controller.h"
#include "game/robot/local_player.h"
#include "game/robot/qz_robot.h"
#include "game/robot/robot_events.h"

namespace qz {

ENGINE_DESCRIBE(FTUEDoubleTapToReverse) {
  FIELD(OnFinishedFTUE);
  FIELD(darkMeshRenderers);
  FIELD(darkColor);
  REQUIRED(canvasGroupVisibility);
  FIELD(doubleTapToReverse);
  FIELD(characterEmotionCanvasGroup);
  FIELD(timeToForceTutorial);
  FIELD(percentEnemyHealthToEnterFTUE);
  ACTION(StartFTUEDoubleTapToReverse);
}

namespace {

// The working values of the lesson.
constexpr float kCenterXBound = 5.f, kCenterZBound = 9.f;  // Half-sizes of the middle, in the lesson's space.
// A target 30 degrees off gives a steering input of 0.9.
constexpr float kRotationMultiplier = 0.03f;               // Steering per degree.
constexpr float kLimitTimeToTeleport = 3.f;                // Seconds before the robots are put in place.
constexpr float kAttackableRange = 4.3f;
constexpr float kAcceptedDistanceToTarget = 3.f;
constexpr float kBonusDistance = 5.f;
constexpr float kDistanceFromPlayer = 5.5f;
constexpr float kCarTopSpeedMultiplier = 3.f;

// Length on the ground plane, so a difference in height between the robots does not count as
// distance.
float Flat(Vec3 v) { return Length(WithY(v, 0.f)); }

// Looks at the slot's first container alone, and gives null when the slot is missing or empty.
// Callers must allow for a robot without that part.
Ref<RigidBody> PartBody(const QZChassis& chassis, QZPartSlot slot) {
  const auto* container = chassis.FindContainer(slot);
  if (!container || container->Containers.empty() || !container->Containers.front()) return nullptr;
  return container->Containers.front()->GetInChildren<RigidBody>(Inactive::Include);
}

Ref<CarPhysics> CarOf(const Ref<QZRobot>& robot) {
  const auto chassis = robot ? robot->ChassisInstance() : nullptr;
  return chassis ? chassis->CarPhysics() : nullptr;
}

}  // namespace

void FTUEDoubleTapToReverse::OnCreate() {
  GameEventHandler::AddActionEvent(CompetitorStatusEventCode::OnHealthChanged, this,
                                   &FTUEDoubleTapToReverse::HandleCompetitorHealthChanged);
  GameEventHandler::AddActionEvent(QZLevelEventCode::OnLevelEnded, this,
                                   &FTUEDoubleTapToReverse::OnFinalRoundCompleted);
  for (const Ref<Mesh>& mesh : darkMeshRenderers) {
    // The tints are recorded before any darkening; DarkenScene fades back to these values.
    if (mesh) originalColors.emplace_back(mesh, mesh->tint);
  }
}

// Arms both triggers. Calling it again before the lesson begins just restarts the wait.
void FTUEDoubleTapToReverse::StartFTUEDoubleTapToReverse() {
  healthTrigger_ = true;
  WaitToForceTutorialCoroutine.Stop();
  WaitToForceTutorialCoroutine = Start(WaitToForceTutorial());
}

Routine FTUEDoubleTapToReverse::WaitToForceTutorial() {
  co_await Seconds(timeToForceTutorial);
  StartLesson();
}

// Only a living opponent can set off the lesson: a hit that kills it, or damage to the player's
// own robot, is passed over.
void FTUEDoubleTapToReverse::HandleCompetitorHealthChanged(const EventParams& params) {
  const Ref<Competitor> competitor = params.Find<Competitor>(0);
  if (!healthTrigger_ || !competitor || IsLocalPlayer(*competitor) || competitor->IsDead()) return;
  if (competitor->HealthPercentage() <= percentEnemyHealthToEnterFTUE) StartLesson();
}

void FTUEDoubleTapToReverse::StartLesson() {
  // Once: the first of the two triggers wins, and the other is taken away.
  if (running_ || !healthTrigger_) return;
  healthTrigger_ = false;
  // When the timer wins, this stops the very routine that is making the call, so
  // WaitToForceTutorial must have nothing left to do after StartLesson.
  WaitToForceTutorialCoroutine.Stop();
  lesson_ = Start(CR_PlayTutorial());
}

void FTUEDoubleTapToReverse::OnFinalRoundCompleted() {
  for (RoutineHandle* routine :
       {&WaitToForceTutorialCoroutine, &HoldHammerUpCoroutine, &CheckToFlipCoroutine, &lesson_})
    routine->Stop();
  // Disarmed as well, so a late health change cannot start a lesson after the level has ended.
  healthTrigger_ = false;
  if (running_) {
    // A level ending in the freeze must not leave the game frozen.
    Pause(false);
    DarkenScene(false);
    running_ = false;
  }
}

// Backs up to a target that lies behind instead of turning round, measuring the angle from the
// car's rear. A target 170 degrees to the right gives side -1, an angle of -10 degrees, a steering
// input of -0.3 and an acceleration of -power.
void FTUEDoubleTapToReverse::Steer(CarPhysics& car, Vec3 target, float power) const {
  const SceneObject& body = *car.object();
  const Vec3 toTarget = target - body.Position();
  const float side = Dot(toTarget, body.Forward()) < 0.f ? -1.f : 1.f;
  car.SetAccelInput(side * power);
  car.SetRotationInput(SignedAngle(body.Forward() * side, toTarget, kUp) * kRotationMultiplier);
}

// Gives the enemy's next waypoint, always 5.5 from the player's robot, so that it circles the
// robot rather than crossing it. With the enemy 90 degrees away from the player's forward
// direction the waypoint lies at 70 degrees; within 10 degrees it is the point straight ahead.
Vec3 FTUEDoubleTapToReverse::GetDestination(const SceneObject& playerBody, Vec3 enemyPosition) const {
  const Vec3 d = enemyPosition - playerBody.Position();
  const float a = SignedAngle(d, playerBody.Forward(), kUp);
  // Led round to the front of the player's robot in steps of 20 degrees.
  if (a > 10.f) return playerBody.Position() + Normalized(AngleAxis(20.f, kUp) * d) * kDistanceFromPlayer;
  if (a < -10.f) return playerBody.Position() + Normalized(AngleAxis(-20.f, kUp) * d) * kDistanceFromPlayer;
  return playerBody.Position() + playerBody.Forward() * kDistanceFromPlayer;
}

// Slows the enemy as it closes in. The factor applied last is divided out before the new one goes
// in, so the car's own multiplier survives and factors never pile up. At distance 4 of range 8 the
// factor is 1.5; at distance 1 the lower clamp gives 0.6, which also keeps the next division away
// from zero.
void FTUEDoubleTapToReverse::DecayEnemySpeed(CarPhysics& enemyCar, float distance, float range) {
  const float f = Clamp(distance / range, 0.2f, 1.f) * kCarTopSpeedMultiplier;
  enemyCar.CarTopSpeedMultiplier = enemyCar.CarTopSpeedMultiplier / currentEnemySpeed * f;
  currentEnemySpeed = f;
}

// Points a part along a direction given in the car's space. The cross product with the car's right
// supplies the up vector: for straight forward that is the car's own up. A duration of zero or
// less turns the part at once.
void FTUEDoubleTapToReverse::LookAlong(const Ref<RigidBody>& part, const SceneObject& car, Vec3 localDirection,
                                       float duration) {
  if (!part) return;
  const Vec3 direction = car.DirectionToWorld(localDirection);
  const Quat rotation = LookRotation(direction, Cross(direction, car.Right()));
  if (duration <= 0.f) {
    part->object()->SetRotation(rotation);
  } else {
    tween::Rotate(part->object(), rotation, duration);
  }
}

Routine FTUEDoubleTapToReverse::CR_PlayTutorial() {
  running_ = true;
  GameEventHandler::Invoke(LogFTUEEventCode::StartReverse);
  Ref<QZRobot> enemy, player;
  // Takes the first local robot and the first other one; further robots play no part in the
  // lesson.
  for (const Ref<QZRobot>& robot : QZRobot::allFightingRobots()) {
    if (!robot) continue;
    if (IsLocalPlayer(*robot)) {
      if (!player) player = robot;
    } else if (!enemy) {
      enemy = robot;
    }
  }
  const Ref<CarPhysics> playerCar = CarOf(player), enemyCar = CarOf(enemy);
  if (!playerCar || !enemyCar) {
    // Nothing has been changed on the robots yet, so clearing the flag is enough to give up.
    running_ = false;
    co_return;
  }
  const Ref<AIBotController> enemyDriver = enemy->AIBotController();
  // The driver is switched off so that its inputs do not compete with those Steer sets each frame.
  if (enemyDriver) enemyDriver->SetEnabled(false);
  player->EnabledAllParts(false, false);
  enemy->EnabledAllParts(false, false);
  playerCar->SetAccelInput(0.f);
  enemyCar->SetAccelInput(0.f);
  const Ref<PlayerController> playerController = FindInScenes<PlayerController>(Inactive::Include);
  const Ref<FlipButtonController> flipButton = FindInScenes<FlipButtonController>(Inactive::Include);
  if (!doubleTapToReverse) doubleTapToReverse = FindInScenes<DoubleTapToReverse>(Inactive::Include);
  const Ref<QZLevelController> levelController = FindInScenes<QZLevelController>(Inactive::Include);
  if (playerController) playerController->SetActive(false);
  if (flipButton) flipButton->object()->SetActive(false);
  if (doubleTapToReverse) {
    doubleTapToReverse->CancelReversing();
    doubleTapToReverse->SetEnabled(false);
  }
  if (levelController) levelController->IsStopCountdownMatchTime = true;

  const Ref<RigidBody> playerUpperRB = PartBody(*player->ChassisInstance(), QZPartSlot::Upper_1);
  const Ref<RigidBody> playerFrontRB = PartBody(*player->ChassisInstance(), QZPartSlot::Front_1);
  const Ref<RigidBody> enemyUpperRB = PartBody(*enemy->ChassisInstance(), QZPartSlot::Upper_1);
  const SceneObject& playerBody = *playerCar->object();
  const SceneObject& enemyBody = *enemyCar->object();
  // Part positions are noted in the car's space now, while they still sit properly, so that a
  // teleport can carry them along. The zero for a missing part is never used, as the teleport
  // skips missing parts.
  const auto localOn = [](const Ref<RigidBody>& part, const SceneObject& car) {
    return part ? car.PointToLocal(part->object()->Position()) : Vec3(0.f);
  };
  const Vec3 playerUpperLocalPos = localOn(playerUpperRB, playerBody);
  const Vec3 playerFrontLocalPos = localOn(playerFrontRB, playerBody);
  const Vec3 enemyUpperLocalPos = localOn(enemyUpperRB, enemyBody);
  HoldHammerUpCoroutine = Start(CR_HoldHammerUp(playerUpperRB, enemyUpperRB));
  // One time stamp serves all the driving loops below: the three seconds are shared between them,
  // not granted to each.
  const float startFTUETimeStamp = Time::Now();
  // Must equal the factor multiplied into the enemy's car here, because DecayEnemySpeed divides by
  // it.
  currentEnemySpeed = kCarTopSpeedMultiplier;
  playerCar->CarTopSpeedMultiplier *= kCarTopSpeedMultiplier;
  enemyCar->CarTopSpeedMultiplier *= kCarTopSpeedMultiplier;
  DarkenScene(true);
  CheckToFlipCoroutine = Start(CR_CheckToFlip(enemyCar));
  const auto inTime = [&] { return Time::Now() - startFTUETimeStamp <= kLimitTimeToTeleport; };

  // The player's robot back towards the middle.
  const auto outOfCenter = [&] {
    // Measured in the space of this object, so the middle turns with it: a box 10 wide and 18
    // long.
    const Vec3 local = object()->PointToLocal(playerBody.Position());
    return std::abs(local.x) > kCenterXBound || std::abs(local.z) > kCenterZBound;
  };
  while (outOfCenter() && inTime()) {
    Steer(*playerCar, object()->Position(), 1.f);
    Steer(*enemyCar, GetDestination(playerBody, enemyBody.Position()), 0.02f);
    co_await NextFrame();
  }
  playerCar->SetAccelInput(0.f);
  playerCar->SetRotationInput(0.f);
  playerCar->Brake(0.125f);

  // The enemy brought round in front of it.
  const auto facesPlayer = [&] {
    const Vec3 toPlayer = WithY(playerBody.Position() - enemyBody.Position(), 0.f);
    // Robots at the same spot on the ground have no angle between them and count as facing.
    return Length(toPlayer) == 0.f || Angle(WithY(enemyBody.Forward(), 0.f), toPlayer) < 15.f;
  };
  const auto withinReach = [&] { return Flat(playerBody.Position() - enemyBody.Position()) <= kAttackableRange; };
  const Vec3 target = playerBody.Position() + playerBody.Forward() * kDistanceFromPlayer;
  bool ready = false;
  while (Flat(target - enemyBody.Position()) > kAcceptedDistanceToTarget && inTime()) {
    // Leaves early when the enemy already stands well: within 15 degrees of facing the player, at
    // most 4.3 away and more than 2.5 ahead of the player's robot. The next loop is then skipped.
    if (facesPlayer() && withinReach() && playerBody.PointToLocal(enemyBody.Position()).z > 2.5f) {
      ready = true;
      break;
    }
    DecayEnemySpeed(*enemyCar, Flat(target - enemyBody.Position()), kAcceptedDistanceToTarget + kBonusDistance);
    Steer(*enemyCar, GetDestination(playerBody, enemyBody.Position()), 1.f);
    co_await NextFrame();
  }
  // Face it and come within reach.
  while (!ready && (!facesPlayer() || !withinReach()) && inTime()) {
    DecayEnemySpeed(*enemyCar, Flat(playerBody.Position() - enemyBody.Position()), kAttackableRange + kBonusDistance);
    // Always forward, unlike Steer, which would back up to a player behind the enemy and never
    // turn to face it.
    enemyCar->SetAccelInput(1.f);
    enemyCar->SetRotationInput(SignedAngle(enemyBody.Forward(), playerBody.Position() - enemyBody.Position(), kUp) *
                               kRotationMultiplier);
    co_await NextFrame();
  }
  enemyCar->SetAccelInput(0.f);
  enemyCar->SetRotationInput(0.f);
  enemyCar->Brake(0.125f);

  if (!inTime()) {
    // Out of time: the robots are put where they should have come.
    playerCar->CarRb()->SetKinematic(true);
    // Physics must not push the cars while they are being placed. Both stay kinematic through the
    // freeze and are released after the double tap.
    enemyCar->CarRb()->SetKinematic(true);
    const Vec3 local = object()->PointToLocal(playerBody.Position());
    const Vec3 clamped{Clamp(local.x, -kCenterXBound, kCenterXBound), local.y,
                       Clamp(local.z, -kCenterZBound, kCenterZBound)};
    // The player's robot is placed and levelled first, since the enemy's place and heading are
    // taken from it. A robot at local x 7 is moved to 5, and its height is kept.
    playerCar->object()->SetPosition(object()->PointToWorld(clamped));
    playerCar->object()->SetRotation(LookRotation(WithY(playerBody.Forward(), 0.f), kUp));
    enemyCar->object()->SetPosition(playerBody.Position() + playerBody.Forward() * kAttackableRange);
    enemyCar->object()->SetRotation(LookRotation(-playerBody.Forward(), kUp));
    // The parts have bodies of their own and are moved separately, each to its noted place on the
    // car.
    if (playerUpperRB) playerUpperRB->object()->SetPosition(playerBody.PointToWorld(playerUpperLocalPos));
    if (playerFrontRB) {
      playerFrontRB->object()->SetPosition(playerBody.PointToWorld(playerFrontLocalPos));
      playerFrontRB->object()->SetRotation(playerBody.Rotation());
    }
    if (enemyUpperRB) enemyUpperRB->object()->SetPosition(enemyBody.PointToWorld(enemyUpperLocalPos));
    LookAlong(playerUpperRB, playerBody, {0.f, 0.6f, 0.4f}, 0.f);
    LookAlong(enemyUpperRB, enemyBody, {0.f, 0.6f, 0.4f}, 0.f);
    co_await Seconds(0.15f);
  }

  // Frozen with the hammer up, until the double tap.
  HoldHammerUpCoroutine.Stop();
  if (enemyUpperRB) {
    const Vec3 direction = enemyBody.DirectionToWorld({0.f, -0.1f, 0.9f});
    // The freeze waits for the end of this turn, to a pose about 6 degrees below the car's
    // forward; frozen any earlier, the turn would stop half-way.
    tween::Rotate(enemyUpperRB->object(), LookRotation(direction, Cross(direction, enemyBody.Right())), 0.25f)
        .OnComplete(this, [this] { Pause(true); });
  } else {
    Pause(true);
  }
  canvasGroupVisibility->Show();
  // Double tapping comes back while the player controller is still off.
  if (doubleTapToReverse) doubleTapToReverse->SetEnabled(true);
  playerCar->CarTopSpeedMultiplier /= kCarTopSpeedMultiplier;
  // Divided by the factor in force, which DecayEnemySpeed may have lowered to 0.6, and not by the
  // 3 it started with.
  enemyCar->CarTopSpeedMultiplier /= currentEnemySpeed;
  // Counted in real time, because the time scale may already be zero.
  co_await RealSeconds(0.25f);

  // Cleared and listened for only now, so a double tap made before the prompt has settled does not
  // count.
  hasDoubleTap = false;
  if (doubleTapToReverse) {
    doubleTapToReverse->CancelReversing();
    doubleTapToReverse->OnStartReversing.Add(this, &FTUEDoubleTapToReverse::OnReversingStarted);
  }
  while (!hasDoubleTap) co_await NextFrame();
  if (doubleTapToReverse)
    doubleTapToReverse->OnStartReversing.Remove(this, &FTUEDoubleTapToReverse::OnReversingStarted);

  GameEventHandler::Invoke(LogFTUEEventCode::EndReverse);
  if (levelController) levelController->IsStopCountdownMatchTime = false;
  // Time has to run again before the hammer's turn and the waits below, which go by game time.
  Pause(false);
  playerCar->CarRb()->SetKinematic(false);
  enemyCar->CarRb()->SetKinematic(false);
  DarkenScene(false);
  canvasGroupVisibility->Hide();
  if (playerController) playerController->SetActive(true);
  // The hammer comes down where the robot stood.
  LookAlong(enemyUpperRB, enemyBody, {0.f, -1.f, 0.f}, 0.2f);
  const int originalLayer = enemyUpperRB ? enemyUpperRB->object()->layer() : 0;
  if (enemyUpperRB) enemyUpperRB->object()->SetLayer(LayerOf("PlayerPart"));
  co_await Seconds(0.25f);

  // By now the hammer's 0.2 second turn is over, so it is done before the parts and the driver
  // come back.
  if (enemyDriver) enemyDriver->SetEnabled(true);
  player->EnabledAllParts(true, false);
  enemy->EnabledAllParts(true, false);
  OnFinishedFTUE.Raise();
  co_await Seconds(0.25f);
  if (enemyUpperRB) enemyUpperRB->object()->SetLayer(originalLayer);
  // Cleared last, so that a level ending during the closing waits still goes through the clean-up
  // in OnFinalRoundCompleted.
  running_ = false;
}

// Never ends by itself. It is stopped before the hammer is turned to its frozen pose, as the
// torque would work against that turn. VelocityChange ignores mass, so light and heavy parts lift
// alike.
Routine FTUEDoubleTapToReverse::CR_HoldHammerUp(Ref<RigidBody> playerRB, Ref<RigidBody> enemyRB) {
  while (true) {
    for (const Ref<RigidBody>& body : {playerRB, enemyRB}) {
      if (body) body->AddTorque(body->object()->Right() * -10.f, ForceMode::VelocityChange);
    }
    co_await NextFrame();
  }
}

// Checks twice a second, and waits a full second after a flip so that the car can land before it
// is judged again.
Routine FTUEDoubleTapToReverse::CR_CheckToFlip(Ref<CarPhysics> enemyCarPhysics) {
  while (enemyCarPhysics) {
    if (enemyCarPhysics->IsImmobilized()) {
      enemyCarPhysics->Flip();
      co_await Seconds(1.f);
    } else {
      co_await Seconds(0.5f);
    }
  }
}

void FTUEDoubleTapToReverse::OnReversingStarted() { hasDoubleTap = true; }

void FTUEDoubleTapToReverse::DarkenScene(bool isDarken) {
  for (const auto& [mesh, original] : originalColors) {
    if (!mesh) continue;
    // The fade starts from the present tint, so a change of direction half-way does not jump. It
    // runs on unscaled time, since it must go on during the freeze.
    const Color end = isDarken ? darkColor : original;
    tween::To(
        mesh->object(), [mesh] { return mesh->tint; }, [mesh](Color color) { mesh->tint = color; }, end, 0.25f)
        .Unscaled();
  }
}

// Unpausing sets the scale to exactly 1, not to an earlier value.
void FTUEDoubleTapToReverse::Pause(bool isPause) {
  Time::SetScale(isPause ? 0.f : 1.f);
  if (characterEmotionCanvasGroup) characterEmotionCanvasGroup->SetAlpha(isPause ? 0.f : 1.f);
}

}  // namespace qz
