#pragma once

#include "engine/content/action_list.h"
#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Mesh;
class RigidBody;
class UiGroup;
}  // namespace engine

namespace qz {

class CanvasGroupVisibility;
class CarPhysics;
class DoubleTapToReverse;
class QZRobot;

/// The first fight's second lesson: half-way through it takes both robots in hand, brings the player's back towards
/// the middle and the enemy in front of it with its hammer up, darkens the arena and freezes the game until the player
/// taps twice to reverse; then the hammer falls where the robot was and the fight goes on.
class FTUEDoubleTapToReverse : public Component {
 public:
  /// Arms the lesson: it starts when the enemy is down to half its health, or after `timeToForceTutorial`.
  void StartFTUEDoubleTapToReverse();
  void DarkenScene(bool isDarken);
  void Pause(bool isPause);
  bool IsRunning() const { return running_; }

  ActionList<> OnFinishedFTUE;  ///< When the player has the robot back.

 private:
  ENGINE_TYPE(FTUEDoubleTapToReverse, Component);
  void OnCreate() override;
  void HandleCompetitorHealthChanged(const EventParams& params);
  void OnFinalRoundCompleted();
  void StartLesson();
  void OnReversingStarted();
  Routine WaitToForceTutorial();
  Routine CR_PlayTutorial();
  Routine CR_HoldHammerUp(Ref<RigidBody> playerRB, Ref<RigidBody> enemyRB);
  Routine CR_CheckToFlip(Ref<CarPhysics> enemyCarPhysics);
  void Steer(CarPhysics& car, Vec3 target, float power) const;
  Vec3 GetDestination(const SceneObject& playerBody, Vec3 enemyPosition) const;
  void DecayEnemySpeed(CarPhysics& enemyCar, float distance, float range);
  void LookAlong(const Ref<RigidBody>& part, const SceneObject& car, Vec3 localDirection, float duration);

  std::vector<Ref<Mesh>> darkMeshRenderers;
  Color darkColor{0.25f, 0.25f, 0.3f, 1.f};
  Ref<CanvasGroupVisibility> canvasGroupVisibility;  ///< The double-tap panel.
  /// The control that the lesson waits on; the scene's first when none is given. The fight's own controls are
  /// hidden during the lesson, so the panel may carry one of its own.
  Ref<DoubleTapToReverse> doubleTapToReverse;
  Ref<UiGroup> characterEmotionCanvasGroup;
  float timeToForceTutorial = 12.f;  ///< Seconds after arming.
  float percentEnemyHealthToEnterFTUE = 0.5f;

  std::vector<std::pair<Ref<Mesh>, Color>> originalColors;
  RoutineHandle WaitToForceTutorialCoroutine, HoldHammerUpCoroutine, CheckToFlipCoroutine, lesson_;
  bool healthTrigger_ = false;  ///< Listening for the enemy's half health.
  bool running_ = false;
  bool hasDoubleTap = false;
  float currentEnemySpeed = 3.f;
};

}  // namespace qz
