#pragma once

#include <array>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/tween/tween.h"

namespace engine::tween {

/// What stands behind a `Tween`: its settings, and its way through delay, loops and callbacks.
class Playback {
 public:
  Playback(Handle target, double duration) : target(target), duration(duration) {}
  virtual ~Playback() = default;

  /// Hands it to the tween steps. Without a live target it warns and gives an empty handle.
  static Tween Launch(std::shared_ptr<Playback> playback);
  /// Those of the target that are no step of a sequence.
  static std::vector<Tween> OfTarget(Handle target);
  /// Hands `visit` each of those in turn, building no list, until one answers false; then it answers false too.
  /// Tweens that the calls make meanwhile are left out.
  template <class Visit>
  static bool EachOfTarget(Handle target, Visit&& visit) {
    const TargetVisitor call = [](const Tween& each, void* to) {
      return (*static_cast<std::remove_reference_t<Visit>*>(to))(each);
    };
    return VisitTarget(target, call, const_cast<void*>(static_cast<const void*>(&visit)));
  }

  bool IsAlive() const { return !killed_ && target.IsAlive(); }
  bool IsActive() const { return IsAlive() && !finished_; }
  /// With delay and loops; infinite when it never ends.
  double Length() const;

  void Advance(double seconds) { Seek(std::max(position_, 0.0) + seconds); }
  /// Shows the moment `position` seconds from the start. Any negative position rewinds.
  void Seek(double position);
  virtual void Kill();
  Event<>& EventFor(Tween::Signal signal) { return events_[static_cast<size_t>(signal)]; }

  const Handle target;
  double duration;  ///< Of one loop.
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  TweenUpdate update = TweenUpdate::Frame;
  std::function<float(float)> ease;
  bool relative = false;
  bool unscaled = false;
  bool kept = false;
  bool paused = false;
  bool nested = false;

 protected:
  /// Tells whether a callback has moved or killed the playback, which leaves nothing to do for the seek that ran it.
  class Watch {
   public:
    explicit Watch(const Playback& playback) : playback_(playback), seeks_(playback.seeks_) {}
    bool Interrupted() const { return playback_.seeks_ != seeks_ || !playback_.IsAlive(); }

   private:
    const Playback& playback_;
    uint64_t seeks_;
  };

  /// The share of the way at `time` (within [0, 1]) of a loop.
  float Directed(int loop, float time) const { return loopType == LoopType::Yoyo && loop % 2 ? 1.f - time : time; }

  virtual void Begin() {}
  virtual void ShowMoment(int loop, float time) = 0;
  virtual void ShowRewound() = 0;

 private:
  using TargetVisitor = bool (*)(const Tween& each, void* visit);
  static bool VisitTarget(Handle target, TargetVisitor call, void* visit);

  void Play(double time);
  void Raise(Tween::Signal signal);

  std::array<Event<>, 3> events_;
  double position_ = 0;
  uint64_t seeks_ = 0;
  bool begun_ = false;
  bool entered_ = false;  ///< Past the delay, and not rewound since.
  bool finished_ = false;
  bool killed_ = false;
};

}  // namespace engine::tween
