/*
 * Carries out the calls on a tween handle by locking its weak pointer and acting on the playback
 * behind it. Settings go through `Set`, which returns a handle to the same playback so that calls
 * can be chained. Once the playback is gone, the lock fails and the call does nothing.
 */
#include "engine/tween/tween_handle.h"

#include "engine/tween/playback.h"

namespace engine {
namespace {

using tween::Playback;

// The lock holds the playback until `action` returns, even if that kills it.
void With(const std::weak_ptr<Playback>& weak, const auto& action) {
  if (const auto playback = weak.lock()) action(*playback);
}

// `T` is deduced from the member alone, so a lambda or a `float` converts to the member's type.
template <class T>
Tween Set(const std::weak_ptr<Playback>& weak, T Playback::* setting, std::type_identity_t<T> value) {
  With(weak, [&](Playback& playback) { playback.*setting = std::move(value); });
  return Tween(weak);
}

}  // namespace

Tween Tween::Ease(engine::Ease ease, float strength, float period) const {
  return Set(playback_, &Playback::ease, [=](float time) { return ApplyEase(ease, time, strength, period); });
}

Tween Tween::Ease(Curve curve) const {
  if (curve.empty()) return Ease(engine::Ease::Linear);
  // A curve that ends at 2 is read at 0.5 when a quarter of the time has passed.
  return Set(playback_, &Playback::ease, [=](float time) { return curve.Evaluate(time * curve.EndTime()); });
}

Tween Tween::Delay(float seconds) const { return Set(playback_, &Playback::delay, std::max(0.f, seconds)); }

Tween Tween::Loops(int count, LoopType type) const {
  Set(playback_, &Playback::loopType, type);
  // Any negative count means forever, and 0 plays once.
  return Set(playback_, &Playback::loops, count < 0 ? kForever : std::max(count, 1));
}

Tween Tween::Relative() const { return Set(playback_, &Playback::relative, true); }
Tween Tween::Unscaled(bool unscaled) const { return Set(playback_, &Playback::unscaled, unscaled); }
Tween Tween::Update(TweenUpdate moment) const { return Set(playback_, &Playback::update, moment); }
Tween Tween::KeepAfterEnd() const { return Set(playback_, &Playback::kept, true); }

bool Tween::IsActive() const {
  const auto playback = playback_.lock();
  return playback && playback->IsActive();
}

bool Tween::IsPlaying() const { return IsActive() && !playback_.lock()->paused; }
void Tween::Pause() const { Set(playback_, &Playback::paused, true); }
void Tween::Play() const { Set(playback_, &Playback::paused, false); }

void Tween::Rewind() const {
  Pause();
  With(playback_, [](Playback& playback) { playback.Seek(-1); });
}

void Tween::Restart() const {
  Rewind();
  Play();
}

// Seeking to the length needs an end, so an endless tween is left alone; `Kill(true)` then stops
// it where it is.
void Tween::Complete() const {
  With(playback_, [](Playback& playback) {
    if (playback.IsActive() && playback.loops != kForever) playback.Seek(playback.Length());
  });
}

void Tween::Kill(bool complete) const {
  if (complete) Complete();
  With(playback_, [](Playback& playback) { playback.Kill(); });
}

// Holds a weak handle, so waiting does not keep the tween alive, and a kill ends the wait as
// completion does.
Wait Tween::operator co_await() const {
  return While([tween = *this] { return tween.IsActive(); });
}

Event<>* Tween::EventFor(Signal signal) const {
  const auto playback = playback_.lock();
  return playback ? &playback->EventFor(signal) : nullptr;
}

void tween::Kill(Ref<Object> target, bool complete) {
  // One that is finishing right now is left to run its last callbacks.
  Playback::EachOfTarget(target.handle(), [complete](const Tween& each) {
    if (each.IsActive()) each.Kill(complete);
    return true;
  });
}

void tween::Complete(Ref<Object> target) {
  Playback::EachOfTarget(target.handle(), [](const Tween& each) {
    each.Complete();
    return true;
  });
}

bool tween::IsTweening(Ref<Object> target) {
  // The callback returns false at the first active tween, which ends the walk; a paused one counts
  // too.
  return !Playback::EachOfTarget(target.handle(), [](const Tween& each) { return !each.IsActive(); });
}

}  // namespace engine
