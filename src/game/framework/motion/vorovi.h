#pragma once

#include <functional>

#include "engine/core/math/curve.h"
#include "engine/tween/tween_handle.h"
#include "game/foundation/prelude.h"

namespace qz {

/// Anything that plays forwards and backwards between a start and an end: the value tweens and their sequences.
class VORoviBase : public Component {
 public:
  virtual void SetToStart() {}
  virtual void SetToEnd() {}
  void Play() { Play(nullptr); }
  void InversePlay() { InversePlay(nullptr); }
  /// The completion never comes for a play that is replaced, or whose object is inactive or goes inactive.
  virtual void Play(std::function<void()> onComplete) {}
  virtual void InversePlay(std::function<void()> onComplete) {}

  bool isIgnoreTimeScale = false;  ///< Real time, so that it also plays while the game is paused or slowed.

 private:
  ENGINE_TYPE(VORoviBase, Component);
};

/// Moves a progress from 0 to 1 (or back) over `duration`, through `animationCurve`, and hands it to the subclass
/// that turns it into a value. What `VORovi<T>` has whatever its `T`.
class VORoviTween : public VORoviBase {
 public:
  using VORoviBase::InversePlay;
  using VORoviBase::Play;

  /// Progress 0 and 1, without the curve. They leave a running play alone.
  void SetToStart() override { SetProgress(0.f); }
  void SetToEnd() override { SetProgress(1.f); }
  void Play(std::function<void()> onComplete) override;
  void InversePlay(std::function<void()> onComplete) override;
  /// Ends a running play and shows the start.
  void Rewind();
  bool IsPlaying() const { return runHandle.IsActive(); }

  float duration = 0.f;  ///< Seconds; none or less applies the end inside the call.
  Curve animationCurve = Curve::Linear();
  bool defaultIsStart = true;  ///< Which end it shows when created, unless it was set or played before.

 protected:
  virtual void StartLerp(bool isInverse, std::function<void()> onComplete);
  /// Applies the start inside the call, and answers the tween that does the rest.
  virtual Tween Lerp(bool isInverse, std::function<void()> onComplete);
  /// Installs `AnimationCallBack`; called before each application.
  virtual void SetAnimationCallBack() {}

  std::function<void(float progress)> AnimationCallBack;

 private:
  ENGINE_TYPE(VORoviTween, VORoviBase);
  void OnCreate() override;
  void OnDisable() override;
  void SetProgress(float progress);
  void Apply(bool isInverse, float time) const;

  bool hasFirstRun = false;
  Tween runHandle;
};

/// Tweens one value from `from` to `to`.
template <class T>
class VORovi : public VORoviTween {
 public:
  const T& From() const { return from; }
  void SetFrom(const T& value) { from = value; }
  const T& To() const { return to; }
  void SetTo(const T& value) { to = value; }

 protected:
  /// `t` is not held within [0, 1], so a curve that overshoots carries the value beyond its ends.
  T ValueAt(float t) const { return LerpUnclamped(from, to, t); }

  T from{};
  T to{};

 private:
  ENGINE_GENERIC_TYPE(VORovi, VORoviTween) {
    FIELD(from);
    FIELD(to);
  }
};

/// Hands the value to an event that content wires.
template <class T>
class VORoviEvent : public VORovi<T> {
 public:
  ActionList<T> EventAnimationCallBack;

 protected:
  void SetAnimationCallBack() override {
    this->AnimationCallBack = [this](float t) { EventAnimationCallBack.Raise(this->ValueAt(t)); };
    VORovi<T>::SetAnimationCallBack();
  }

 private:
  ENGINE_GENERIC_TYPE(VORoviEvent, VORovi<T>) { FIELD(EventAnimationCallBack); }
};

class VORoviFloat : public VORoviEvent<float> {
  ENGINE_TYPE(VORoviFloat, VORoviEvent<float>);
};

class VORoviVector2 : public VORoviEvent<Vec2> {
  ENGINE_TYPE(VORoviVector2, VORoviEvent<Vec2>);
};

class VORoviVector3 : public VORoviEvent<Vec3> {
  ENGINE_TYPE(VORoviVector3, VORoviEvent<Vec3>);
};

}  // namespace qz
