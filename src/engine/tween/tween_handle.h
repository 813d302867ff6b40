#pragma once

#include <functional>
#include <memory>

#include "engine/core/math/curve.h"
#include "engine/core/math/ease.h"
#include "engine/core/objects/event.h"
#include "engine/core/objects/ref.h"
#include "engine/core/objects/routine.h"

namespace engine {

/// How a loop follows the one before: from the start again, backwards, or onwards from where that one ended. (A
/// sequence cannot go onwards, and restarts.)
ENGINE_ENUM(LoopType, Restart, Yoyo, Incremental);

/// When a tween moves: after `OnFrame`, after `OnLateFrame`, or in each physics step.
ENGINE_ENUM(TweenUpdate, Frame, Late, Physics);

inline constexpr int kForever = -1;

namespace tween {
class Playback;
class Sequence;
}  // namespace tween

/// Controls a tween. Dropping the handle leaves it playing; on an empty or ended one every call does nothing.
///
/// A tween plays from the next tween step, and reads its start value once its delay is over. It outlives deactivation
/// and ends silently with its target. Give the settings straight after making it.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<tween::Playback> playback) : playback_(std::move(playback)) {}

  /// The default is `OutQuad`; for sequences, jumps and shakes it is `Linear`. See `ApplyEase` for the numbers.
  Tween Ease(engine::Ease ease, float strength = kDefaultOvershoot, float period = 0.f) const;
  /// The curve is stretched over the duration.
  Tween Ease(Curve curve) const;
  Tween Delay(float seconds) const;
  /// Plays `count` times in all, or `kForever`. There and back is two.
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  /// The end value is added to the start value.
  Tween Relative() const;
  /// Runs on real time, whatever the time scale.
  Tween Unscaled(bool unscaled = true) const;
  Tween Update(TweenUpdate moment) const;
  /// Keeps it after its end, for `Restart`, until it is killed or its target goes.
  Tween KeepAfterEnd() const;

  // Callbacks are methods or callables, and are not called once `owner` is gone. A failing one is logged.
  Tween OnStart(auto* owner, auto callback) const { return On(Signal::Start, owner, std::move(callback)); }
  Tween OnUpdate(auto* owner, auto callback) const { return On(Signal::Update, owner, std::move(callback)); }
  Tween OnComplete(auto* owner, auto callback) const { return On(Signal::Complete, owner, std::move(callback)); }

  /// Neither killed nor at its end; it may be paused.
  bool IsActive() const;
  bool IsPlaying() const;
  void Pause() const;
  void Play() const;
  /// Goes back to the start values and pauses.
  void Rewind() const;
  void Restart() const;
  /// Goes to the end now, with the callbacks on the way. An endless tween has no end, and plays on.
  void Complete() const;
  /// Stops where it is, without callbacks, or after `Complete`.
  void Kill(bool complete = false) const;

  /// Waits while it is active.
  Wait operator co_await() const;

 private:
  friend class tween::Playback;
  friend class tween::Sequence;
  enum class Signal { Start, Update, Complete };

  Event<>* EventFor(Signal signal) const;
  Tween On(Signal signal, auto* owner, auto callback) const {
    if (Event<>* event = EventFor(signal)) event->Add(owner, std::move(callback));
    return *this;
  }

  std::weak_ptr<tween::Playback> playback_;
};

namespace tween {

/// Tweens laid out in time and played as one. Add the steps first, then the settings of the whole.
///
/// A step takes its clock from the sequence, and `tween::Kill` finds only the sequence, by its target. A step whose own
/// target is gone is skipped.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Ref<Object> target);

  /// After all that came before.
  Sequence Append(const Tween& step) const;
  /// From the moment at which the last thing appended starts.
  Sequence Join(const Tween& step) const;
  Sequence Insert(float time, const Tween& step) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(auto* owner, auto callback) const {
    return Append(Sequence(owner).OnComplete(owner, std::move(callback)));
  }
};

/// Kills every tween of the target. An empty reference is harmless.
void Kill(Ref<Object> target, bool complete = false);
void Complete(Ref<Object> target);
/// Whether the target has an active tween.
bool IsTweening(Ref<Object> target);

}  // namespace tween
}  // namespace engine
