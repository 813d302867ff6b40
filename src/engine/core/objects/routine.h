#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/kept_memory.h"
#include "engine/core/objects/object.h"

namespace engine {

/// What a routine waits for. Anything with an `operator co_await` that gives one can be awaited.
struct [[nodiscard]] Wait {
  enum class Kind { Frame, GameTime, RealTime, Condition, PhysicsStep, EndOfFrame };

  Kind kind = Kind::Frame;
  float seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) {
    routine.promise().WaitFor(*this);
  }
  void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
/// Game time. Lasts at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
/// Ends after the next physics step and its contacts.
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Tested once a frame, from the next frame on.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }
Wait While(std::function<bool()> condition);

namespace detail {
class RoutineRun;
}  // namespace detail

/// A coroutine that has not started. Write it as a member function that takes its arguments by value, never as a
/// capturing lambda. Awaiting one runs it to its end, which costs at least a frame.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    detail::RoutineRun* run = nullptr;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    void WaitFor(const Wait& wait) const;

    // Games start routines all the time, most of them the same few.
    static void* operator new(size_t size) { return TakeKeptMemory(size); }
    static void operator delete(void* memory, size_t size) noexcept { GiveKeptMemory(memory, size); }
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }
  explicit operator bool() const { return static_cast<bool>(frame_); }

  bool await_ready() const { return false; }
  void await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class detail::RoutineRun;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// Controls a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<detail::RoutineRun> run) : run_(std::move(run)) {}

  /// Whether a routine was ever assigned; see `IsRunning`.
  explicit operator bool() const { return run_ != nullptr; }
  bool IsRunning() const;
  /// Harmless when empty or finished. A routine that stops itself runs on to its next wait.
  void Stop() const;
  /// Continues a stopped routine at once, after the wait it was stopped in.
  void Resume() const;

  Wait operator co_await() const;

 private:
  std::shared_ptr<detail::RoutineRun> run_;
};

/// Runs the routine's first step at once. It ends with `owner`. (Components use `Start`.)
RoutineHandle StartRoutine(const Object& owner, Routine routine);
void StopRoutines(const Object& owner);

namespace detail {

enum class RoutinePhase { Frame, PhysicsStep, EndOfFrame };
void ResumeRoutines(RoutinePhase phase);

}  // namespace detail
}  // namespace engine
