#pragma once

namespace engine {

/// The game's clocks, in seconds since the start of the run. (The calendar is in date_time.h.)
struct Time {
  static constexpr float kPhysicsStep = 0.02f;

  /// Game time: follows the time scale. Inside a physics step, the time of that step.
  static float Now();
  /// Game time since the last frame. Inside a physics step, the step.
  static float Delta();
  static float RealNow();
  static float RealDelta();
  static float PhysicsNow();
  /// How far this frame lies beyond the last physics step, from 0 to 1.
  static float StepFraction();
  static bool InPhysicsStep();
  static int FrameCount();

  static float Scale();
  /// 0 stops game time and physics; frames and real time go on. Takes effect with the next frame.
  static void SetScale(float scale);
};

/// Paces work that need not run more often than physics steps, such as a query whose answer is only looked at: due
/// at most once a frame and, when frames come faster, about as often as physics steps. It goes by real time, so that
/// slow motion slows nothing it paces, and a long frame leaves no backlog.
class StepPace {
 public:
  /// Whether the work is due in this frame; an answer of true counts it as done.
  bool Due();

 private:
  double next_ = -1.0;
  int frame_ = -1;
};

namespace detail {

/// Advanced by the application. Doubles keep a step exact after hours of play.
struct Clocks {
  double now = 0, realNow = 0, physicsNow = 0;
  float delta = 0, realDelta = 0, scale = 1;
  int frameCount = 0;
  bool inPhysicsStep = false;

  double GameNow() const { return inPhysicsStep ? physicsNow : now; }
};

}  // namespace detail
}  // namespace engine
