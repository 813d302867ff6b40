#include "engine/core/objects/routine.h"

#include <array>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"

namespace engine {
namespace detail {
namespace {

/// The phase in which a wait of this kind can end: most waits are for a frame, and the other phases pass them by.
RoutinePhase PhaseOf(Wait::Kind kind) {
  switch (kind) {
    case Wait::Kind::PhysicsStep:
      return RoutinePhase::PhysicsStep;
    case Wait::Kind::EndOfFrame:
      return RoutinePhase::EndOfFrame;
    default:
      return RoutinePhase::Frame;
  }
}

/// The started routines, with the phase that each waits for beside it: a phase reads only the routines that wait for
/// it, and passes the schedule over when none does, which is most physics steps.
struct Schedule {
  std::vector<std::shared_ptr<RoutineRun>> runs;  ///< In the order they started.
  std::vector<RoutinePhase> phases;               ///< Of each of `runs`, kept by the run.
  std::array<size_t, 3> waiting{};                ///< How many of `runs` wait for each phase.

  ~Schedule();
  size_t& WaitingIn(RoutinePhase phase) { return waiting[static_cast<size_t>(phase)]; }
};

}  // namespace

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
    SetWait(wait);
    waitFrame_ = clocks.frameCount;
    due_ = (wait.kind == Wait::Kind::RealTime ? clocks.realNow : clocks.GameNow()) + wait.seconds;
    ++waitCount_;
  }

  /// Whether its wait ends in `phase` at all.
  bool WaitsFor(RoutinePhase phase) const { return Phase() == phase; }
  RoutinePhase Phase() const { return PhaseOf(wait_.kind); }
  /// Whether asking if it is due asks nothing of the game: waits for a time or a frame.
  bool DueByClocks() const { return wait_.kind != Wait::Kind::Condition; }

  // Asked of every waiting routine in every frame: kept in the loop that asks it.
  [[gnu::always_inline]] bool IsDue(RoutinePhase phase, const Clocks& clocks) const {
    constexpr double kSlack = 1e-5;  // Sixty frames of a sixtieth are one second.
    if (!WaitsFor(phase)) return false;
    if (wait_.kind == Wait::Kind::PhysicsStep || wait_.kind == Wait::Kind::EndOfFrame) return true;
    if (clocks.frameCount == waitFrame_) return false;
    if (wait_.kind == Wait::Kind::Condition) return wait_.condition();
    return (wait_.kind == Wait::Kind::RealTime ? clocks.realNow : clocks.now) + kSlack >= due_;
  }

  /// Runs to the next wait or to the end. Kept in the schedule's loop, as the wait's test is.
  [[gnu::always_inline]] void Step() {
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
    SetWait({});
    root_ = {};
  }

  const Handle owner;
  bool stopped = false;
  bool scheduled = false;
  size_t slot = 0;  ///< Its place in the schedule, while on it.

 private:
  /// Keeps the schedule's phases and counts, while this run is on it.
  void SetWait(const Wait& wait) {
    const RoutinePhase before = PhaseOf(wait_.kind);
    wait_ = wait;
    const RoutinePhase after = PhaseOf(wait_.kind);
    if (!scheduled || before == after) return;
    Schedule& schedule = PerRun<Schedule>();
    schedule.phases[slot] = after;
    --schedule.WaitingIn(before);
    ++schedule.WaitingIn(after);
  }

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

namespace {

Schedule::~Schedule() {
  // Off the schedule first: ending a run that is on it would count it again here.
  for (const auto& run : runs) run->scheduled = false;
  for (const auto& run : runs) run->End();
}

}  // namespace
}  // namespace detail

namespace {

using detail::RoutineRun;
using detail::Schedule;

void Launch(std::shared_ptr<RoutineRun> run) {
  if (!std::exchange(run->scheduled, true)) {
    Schedule& schedule = PerRun<Schedule>();
    run->slot = schedule.runs.size();
    schedule.runs.push_back(run);
    schedule.phases.push_back(run->Phase());
    ++schedule.WaitingIn(run->Phase());
  }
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
  Schedule& schedule = PerRun<Schedule>();
  auto& runs = schedule.runs;
  const Clocks& clocks = PerRun<Clocks>();
  // By index: a step may start routines, which wait for the next round.
  const size_t count = schedule.WaitingIn(phase) ? runs.size() : 0;
  for (size_t i = 0; i < count; ++i) {
    // Read afresh after each step, which may start routines and so move the list.
    const RoutinePhase* phases = schedule.phases.data();
    while (i < count && phases[i] != phase) ++i;
    if (i == count) break;
    RoutineRun& run = *runs[i];
    // A time that has not come needs no look at the owner; a condition is asked only of a running routine.
    if (run.DueByClocks() && !run.IsDue(phase, clocks)) continue;
    if (!run.IsRunning()) continue;
    const bool survived = Guard([&] {
      if (run.IsDue(phase, clocks) && run.IsRunning()) run.Step();
    });
    if (!survived) run.End();
  }
  if (phase != RoutinePhase::EndOfFrame) return;

  // Most frames end none: look for the first that ends before moving anything.
  std::shared_ptr<RoutineRun>* const all = runs.data();
  const size_t size = runs.size();
  size_t i = 0;
  while (i < size && (all[i]->scheduled = all[i]->IsRunning())) ++i;
  if (i == size) return;

  // Freeing a coroutine runs destructors, which may start routines: do it after the list is whole again.
  std::vector<std::shared_ptr<RoutineRun>> dropped;
  size_t kept = i;
  for (; i < size; ++i) {
    std::shared_ptr<RoutineRun>& run = all[i];
    run->scheduled = run->IsRunning();
    if (!run->scheduled) {
      --schedule.WaitingIn(schedule.phases[i]);
      dropped.push_back(std::move(run));
      continue;
    }
    run->slot = kept;
    schedule.phases[kept] = schedule.phases[i];
    all[kept++] = std::move(run);
  }
  runs.resize(kept);
  schedule.phases.resize(kept);
  for (const auto& run : dropped) {
    if (run->Finished()) run->End();
  }
}

}  // namespace engine
