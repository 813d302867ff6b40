/*
 * Builds small coroutines out of engine waits and callbacks, and a component that runs one routine
 * at a time. Shared waits are kept in a per-run cache. The runner wraps each routine in Managed,
 * which keeps isRunning in step with it, and holds the handle by which it can be stopped.
 */
#include "game/framework/motion/common_coroutine.h"

#include <map>
#include <stdexcept>

namespace qz {

namespace {

struct CachedWaits {
  std::map<float, engine::Wait> forSeconds;
  engine::Wait endOfFrame = engine::EndOfFrame();
  engine::Wait fixedUpdate = NextPhysicsStep();
};

engine::Wait SecondsOn(bool realTime, float seconds) { return realTime ? RealSeconds(seconds) : Seconds(seconds); }

// Called first in Delay, Interval and Wait, so a missing callback fails before the wait rather
// than after it.
void Require(const auto& callback, const char* routine) {
  if (!callback) throw std::invalid_argument(std::string(routine) + " needs a callback");
}

}  // namespace

Routine CommonCoroutine::Delay(float time, bool waitInRealtime, std::function<void()> callback) {
  Require(callback, "Delay");
  co_await SecondsOn(waitInRealtime, time);
  callback();
}

Routine CommonCoroutine::Interval(float interval, bool waitInRealtime, std::function<bool()> stopCondition,
                                  std::function<void(int)> callback) {
  Require(callback, "Interval");
  int count = 0;
  callback(count);
  // The condition is not asked between a wait and its callback: if it turns true while 2 is being
  // waited for, callback(2) still comes and then the loop ends.
  while (!(stopCondition && stopCondition())) {
    ++count;
    co_await SecondsOn(waitInRealtime, interval);
    callback(count);
  }
}

Routine CommonCoroutine::LerpFactor(float duration, std::function<void(float)> callback) {
  float elapsed = 0.f;
  callback(duration > 0.f ? 0.f : 1.f);
  while (duration > elapsed) {
    co_await NextFrame();
    elapsed += Time::Delta();
    // With a duration of 1 and frames of 0.4 the callback gets 0, 0.4, 0.8, 1.2 and, in the same
    // frame, 1. A zero duration gives 1 twice, so callbacks must bear a repeat.
    callback(elapsed / duration);
  }
  callback(1.f);
}

Routine CommonCoroutine::LerpAnimation(float duration, Curve curve, std::function<void(float)> callback) {
  co_await LerpFactor(duration, [curve = std::move(curve), callback = std::move(callback)](float factor) {
    callback(curve.Evaluate(factor));
  });
}

Routine CommonCoroutine::Wait(Routine routine, std::function<void()> callback) {
  Require(callback, "Wait");
  if (routine) {
    co_await std::move(routine);
  } else {
    co_await NextFrame();
  }
  callback();
}

Routine CommonCoroutine::WaitUntil(std::function<bool()> predicate, std::function<void()> callback) {
  co_await Until(std::move(predicate));
  if (callback) callback();
}

engine::Wait& CommonCoroutine::GetWaitForSeconds(float seconds) {
  auto& cache = PerRun<CachedWaits>().forSeconds;
  auto found = cache.find(seconds);
  // Lengths match only when exactly equal. Adding to a std::map moves no other entry, so
  // references handed out earlier stay good.
  if (found == cache.end()) found = cache.emplace(seconds, Seconds(seconds)).first;
  return found->second;
}

engine::Wait& CommonCoroutine::EndOfFrame() { return PerRun<CachedWaits>().endOfFrame; }
engine::Wait& CommonCoroutine::FixedUpdate() { return PerRun<CachedWaits>().fixedUpdate; }

ENGINE_DESCRIBE(CoroutineRunner) { ACTION(StopManagedCoroutine); }

Ref<CoroutineRunner> CoroutineRunner::CreateCoroutineRunner(bool dontDestroyOnLoad) {
  const Ref<SceneObject> holder = SceneObject::Create("Coroutine-Runner");
  if (dontDestroyOnLoad) KeepAlive(holder);
  return holder->Add<CoroutineRunner>();
}

void CoroutineRunner::StartManagedCoroutine(Routine routine, InteruptBehaviour interuptBehaviour) {
  if (IsRunning()) {
    if (interuptBehaviour == InteruptBehaviour::Ignore) return;
    StopManagedCoroutine();
  }
  currentCoroutine = Start(Managed(std::move(routine)));
}

void CoroutineRunner::StopManagedCoroutine() {
  currentCoroutine.Stop();
  // A stopped Managed never reaches its last line, so the flag is cleared here.
  isRunning = false;
}

Routine CoroutineRunner::Managed(Routine routine) {
  isRunning = true;
  co_await std::move(routine);
  isRunning = false;
}

}  // namespace qz
