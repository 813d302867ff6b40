#include "engine/tween/playback.h"

#include "engine/core/guard.h"
#include "engine/core/phases.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"

namespace engine::tween {
namespace {

constexpr double kSlack = 1e-5;  // Sixty frames of a sixtieth are one second.

/// The playbacks in the order they were made, so that of two on one value the newer wins.
struct Playing {
  std::vector<std::shared_ptr<Playback>> list;
  std::vector<std::shared_ptr<Playback>> dropped;  ///< Only the steps' own, kept to spare an allocation a step.
};

void Step(TweenUpdate moment) {
  Playing& playing = PerRun<Playing>();
  auto& list = playing.list;
  const double gameDelta = Time::Delta();
  const double realDelta = Time::InPhysicsStep() && Time::Scale() > 0.f ? gameDelta / Time::Scale() : Time::RealDelta();
  // By index: callbacks make tweens, which wait for the next step.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Playback& playback = *list[i];
    if (playback.update != moment || playback.paused || playback.nested || !playback.IsActive()) continue;
    playback.Advance(playback.unscaled ? realDelta : gameDelta);
  }

  // Freeing a callback runs destructors, which may use tweens: do it after the list is whole again.
  auto& dropped = playing.dropped;
  std::erase_if(list, [&](const auto& playback) {
    if (!playback->nested && (playback->kept ? playback->IsAlive() : playback->IsActive())) return false;
    dropped.push_back(playback);
    return true;
  });
  dropped.clear();
}

void StepFrameTweens() { Step(TweenUpdate::Frame); }
void StepLateTweens() { Step(TweenUpdate::Late); }
void StepPhysicsTweens() { Step(TweenUpdate::Physics); }
ENGINE_PHASE_HOOK(Phase::Tweens, 0, StepFrameTweens);
ENGINE_PHASE_HOOK(Phase::LateTweens, 0, StepLateTweens);
ENGINE_PHASE_HOOK(Phase::PhysicsTweens, 0, StepPhysicsTweens);

class ValuePlayback : public Playback {
 public:
  ValuePlayback(Handle target, double duration, std::function<Show(bool)> begin)
      : Playback(target, duration), begin_(std::move(begin)) {}

 private:
  void Begin() override { show_ = begin_(relative); }
  void ShowMoment(int loop, float time) override {
    show_({Directed(loop, time), loopType == LoopType::Incremental ? loop : 0, ease});
  }
  void ShowRewound() override { ShowMoment(0, 0.f); }

  std::function<Show(bool)> begin_;
  Show show_;
};

}  // namespace

Tween Custom(Ref<Object> target, float duration, std::function<Show(bool)> begin) {
  return Playback::Launch(std::make_shared<ValuePlayback>(target.handle(), std::max(0.f, duration), std::move(begin)))
      .Ease(Ease::OutQuad);
}

Tween Playback::Launch(std::shared_ptr<Playback> playback) {
  if (!playback->IsAlive()) {
    LogWarning("a tween has no target");
    return {};
  }
  return Tween(PerRun<Playing>().list.emplace_back(std::move(playback)));
}

std::vector<Tween> Playback::OfTarget(Handle target) {
  std::vector<Tween> found;
  for (const auto& playback : PerRun<Playing>().list) {
    if (playback->target == target && !playback->nested) found.emplace_back(playback);
  }
  return found;
}

bool Playback::VisitTarget(Handle target, TargetVisitor call, void* visit) {
  // By index, up to the count at the start: a callback may add tweens, and only the steps take any away.
  const auto& list = PerRun<Playing>().list;
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    if (list[i]->target != target || list[i]->nested) continue;
    const std::shared_ptr<Playback> playback = list[i];  // The list may grow under the call.
    if (!call(Tween(playback), visit)) return false;
  }
  return true;
}

double Playback::Length() const { return loops == kForever ? kInfinity : delay + duration * loops; }

void Playback::Seek(double position) {
  if (!IsAlive()) return;
  position_ = position;
  ++seeks_;
  const bool survived = Guard([&] {
    if (position + kSlack >= delay) return Play(std::max(position - delay, 0.0));
    finished_ = false;
    if (std::exchange(entered_, false)) ShowRewound();
  });
  if (!survived) Kill();
}

void Playback::Play(double time) {
  const bool atEnd = delay + time + kSlack >= Length();
  if (atEnd && finished_) return;  // A later step of the sequence may own the value by now.
  const Watch watch(*this);
  finished_ = false;
  if (!std::exchange(begun_, true)) Begin();
  if (!std::exchange(entered_, true)) Raise(Tween::Signal::Start);
  if (watch.Interrupted()) return;

  if (atEnd || duration <= 0) {
    ShowMoment(std::max(loops, 1) - 1, 1.f);
  } else {
    const int loop = FloorToInt(time / duration);
    ShowMoment(loop, static_cast<float>(time / duration - loop));
  }
  if (watch.Interrupted()) return;

  // Finished before the callbacks, so that one which kills or completes "all its tweens" does not come round again.
  finished_ = atEnd;
  Raise(Tween::Signal::Update);
  if (atEnd && !watch.Interrupted()) Raise(Tween::Signal::Complete);
}

void Playback::Kill() { killed_ = true; }

void Playback::Raise(Tween::Signal signal) {
  Guard([&] { EventFor(signal).Raise(); });
}

}  // namespace engine::tween
