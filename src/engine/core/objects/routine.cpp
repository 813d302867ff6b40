#include "engine/core/objects/routine.h"

#include <vector>

#include "engine/core/guard.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"

namespace engine {
namespace detail {

/// A started routine with those it awaits, innermost last.
class RoutineRun {
 public:
  RoutineRun(Handle owner, Routine routine) : owner(owner), root_(std::move(routine)) {
    stack_.reserve(kLevelsAtFirst);
    Push(root_.frame_);
  }

  bool IsRunning() const { return !stopped && !Finished(); }
  bool Finished() const { return stack_.empty() || !owner.IsAlive(); }

  void Push(Routine::Frame frame) {
    frame.promise().run = this;
    stack_.push_back({frame, waitCount_});
  }

  void WaitFor(const Wait& wait) {
    const Clocks& clocks = PerRun<Clocks>();
    wait_ = wait;
    waitFrame_ = clocks.frameCount;
    due_ = (wait.kind == Wait::Kind::RealTime ? clocks.realNow : clocks.GameNow()) + wait.seconds;
    ++waitCount_;
  }

  /// Whether its wait ends in `phase` at all: most waits are for a frame, and the other phases pass them by.
  bool WaitsFor(RoutinePhase phase) const {
    switch (wait_.kind) {
      case Wait::Kind::PhysicsStep:
        return phase == RoutinePhase::PhysicsStep;
      case Wait::Kind::EndOfFrame:
        return phase == RoutinePhase::EndOfFrame;
      default:
        return phase == RoutinePhase::Frame;
    }
  }

  bool IsDue(RoutinePhase phase, const Clocks& clocks) const {
    constexpr double kSlack = 1e-5;  // Sixty frames of a sixtieth are one second.
    if (!WaitsFor(phase)) return false;
    if (wait_.kind == Wait::Kind::PhysicsStep || wait_.kind == Wait::Kind::EndOfFrame) return true;
    if (clocks.frameCount == waitFrame_) return false;
    if (wait_.kind == Wait::Kind::Condition) return wait_.condition();
    return (wait_.kind == Wait::Kind::RealTime ? clocks.realNow : clocks.now) + kSlack >= due_;
  }

  /// Runs to the next wait or to the end.
  void Step() {
    if (stepping_) return;
    stepping_ = true;
    const uint64_t waitsBefore = waitCount_;
    while (!Finished() && waitCount_ == waitsBefore) {
      const Level level = stack_.back();
      level.frame.resume();
      if (!level.frame.done()) continue;
      stack_.pop_back();
      const bool neverWaited = level.waitsAtStart == waitCount_;
      // Without this frame, a loop over a routine that ends at once would never give way.
      if (!stack_.empty() && neverWaited && !level.frame.promise().failure) WaitFor(NextFrame());
    }
    stepping_ = false;
    if (stack_.empty()) Guard([&] { root_.await_resume(); });
    if (Finished()) End();
  }

  /// Frees the coroutines, and with them any handle to this run that they hold.
  void End() {
    stack_.clear();
    wait_ = {};
    root_ = {};
  }

  const Handle owner;
  bool stopped = false;
  bool scheduled = false;

 private:
  struct Level {
    Routine::Frame frame;
    uint64_t waitsAtStart;
  };
  /// Routines seldom await more than a few deep.
  static constexpr size_t kLevelsAtFirst = 4;

  Routine root_;
  std::vector<Level, KeptAllocator<Level>> stack_;
  Wait wait_;
  double due_ = 0;
  int waitFrame_ = 0;
  uint64_t waitCount_ = 0;
  bool stepping_ = false;
};

}  // namespace detail

namespace {

using detail::RoutineRun;

struct Schedule {
  std::vector<std::shared_ptr<RoutineRun>> runs;  ///< In the order they started.

  ~Schedule() {
    for (const auto& run : runs) run->End();
  }
};

void Launch(std::shared_ptr<RoutineRun> run) {
  if (!std::exchange(run->scheduled, true)) PerRun<Schedule>().runs.push_back(run);
  run->Step();
}

}  // namespace

Wait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

void Routine::promise_type::WaitFor(const Wait& wait) const { run->WaitFor(wait); }

void Routine::await_suspend(Frame caller) {
  if (frame_ && !frame_.done()) {
    caller.promise().run->Push(frame_);
  } else {
    caller.promise().WaitFor(NextFrame());
  }
}

void Routine::await_resume() const {
  if (frame_ && frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

bool RoutineHandle::IsRunning() const { return run_ && run_->IsRunning(); }

void RoutineHandle::Stop() const {
  if (run_) run_->stopped = true;
}

void RoutineHandle::Resume() const {
  if (!run_ || !run_->stopped || run_->Finished()) return;
  run_->stopped = false;
  Launch(run_);
}

Wait RoutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle StartRoutine(const Object& owner, Routine routine) {
  if (!routine) return {};
  const auto run = MakeKept<RoutineRun>(owner.handle(), std::move(routine));
  Launch(run);
  return RoutineHandle(run);
}

void StopRoutines(const Object& owner) {
  for (const auto& run : PerRun<Schedule>().runs) {
    if (run->owner == owner.handle()) run->stopped = true;
  }
}

void detail::ResumeRoutines(RoutinePhase phase) {
  auto& runs = PerRun<Schedule>().runs;
  const Clocks& clocks = PerRun<Clocks>();
  // By index: a step may start routines, which wait for the next round.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    RoutineRun& run = *runs[i];
    if (!run.WaitsFor(phase) || !run.IsRunning()) continue;
    const bool survived = Guard([&] {
      if (run.IsDue(phase, clocks) && run.IsRunning()) run.Step();
    });
    if (!survived) run.End();
  }
  if (phase != RoutinePhase::EndOfFrame) return;

  // Freeing a coroutine runs destructors, which may start routines: do it after the list is whole again.
  std::vector<std::shared_ptr<RoutineRun>> dropped;
  std::erase_if(runs, [&](const auto& run) {
    run->scheduled = run->IsRunning();
    if (!run->scheduled) dropped.push_back(run);
    return !run->scheduled;
  });
  for (const auto& run : dropped) {
    if (run->Finished()) run->End();
  }
}

}  // namespace engine
