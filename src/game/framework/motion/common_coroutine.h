#pragma once

#include <functional>

#include "engine/core/math/curve.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Ready-made routines, returned unstarted for a component to `Start`. They run on game time unless asked for real
/// time.
struct CommonCoroutine {
  /// Waits `time` seconds, then calls back.
  static Routine Delay(float time, bool waitInRealtime, std::function<void()> callback);
  /// Calls back with 0 at once, then with 1, 2, 3... an `interval` apart. The stop condition is asked before each wait.
  static Routine Interval(float interval, bool waitInRealtime, std::function<bool()> stopCondition,
                          std::function<void(int)> callback);
  /// Hands elapsed / `duration` to the callback each frame, ending with exactly 1. The last frame's factor may pass 1.
  /// Over no time the factor is 1 at once.
  static Routine LerpFactor(float duration, std::function<void(float)> callback);
  /// `LerpFactor` through a curve.
  static Routine LerpAnimation(float duration, Curve curve, std::function<void(float)> callback);
  /// Runs the routine to its end (no routine waits a frame), then calls back.
  static Routine Wait(Routine routine, std::function<void()> callback);
  /// Waits until the predicate holds, asked once a frame from the next frame on.
  static Routine WaitUntil(std::function<bool()> predicate, std::function<void()> callback = {});

  /// One shared wait for each length, so that repeated waits make nothing new.
  static engine::Wait& GetWaitForSeconds(float seconds);
  static engine::Wait& EndOfFrame();
  static engine::Wait& FixedUpdate();
};

/// Runs one routine at a time, and says what a second one does to the first.
class CoroutineRunner : public Component {
 public:
  ENGINE_NESTED_ENUM(InteruptBehaviour, Replace, Ignore);

  /// On an object of its own, "Coroutine-Runner", that outlives scene loads when asked.
  static Ref<CoroutineRunner> CreateCoroutineRunner(bool dontDestroyOnLoad);

  void StartManagedCoroutine(Routine routine, InteruptBehaviour interuptBehaviour);
  void StopManagedCoroutine();
  /// Whether the managed routine runs. (Unlike `Component::IsRunning`, which it hides.)
  bool IsRunning() const { return isRunning && currentCoroutine.IsRunning(); }

 private:
  ENGINE_TYPE(CoroutineRunner, Component);
  Routine Managed(Routine routine);

  RoutineHandle currentCoroutine;
  bool isRunning = false;
};

}  // namespace qz
