/*
 * Plays a set of tweens as one by keeping them sorted on a shared timeline and seeking each to its
 * own local time. The `Sequence` handle forwards to a `SequencePlayback`, which grows its duration
 * as steps are added. While playing, a loop and a time become an eased share of the duration, and
 * `MoveTo` carries that to the steps.
 */
#include <stdexcept>

#include "engine/tween/playback.h"

namespace engine::tween {
namespace {

class SequencePlayback : public Playback {
 public:
  explicit SequencePlayback(Handle target) : Playback(target, 0) {}

  /// Opens the place that `Join` adds to.
  void AppendInterval(double seconds) {
    joinTime_ = duration;
    duration += std::max(0.0, seconds);
  }
  void Join(std::shared_ptr<Playback> step) { Insert(joinTime_, std::move(step)); }

  // Reads the step's delay and length now and does not sort again, so the step must have its
  // settings first. An empty step is ignored.
  void Insert(double time, std::shared_ptr<Playback> step) {
    if (!step) return;
    if (step->loops == kForever) throw std::invalid_argument("an endless tween cannot be a step of a sequence");
    if (step->nested || step.get() == this) throw std::invalid_argument("the tween is in a sequence already");
    step->nested = true;
    duration = std::max(duration, time + step->Length());
    Step entry{time, std::move(step)};
    // Of steps that first move at the same time, the one added later goes behind, and so has the
    // last word when time runs forwards.
    const auto place = std::ranges::upper_bound(steps_, entry.FirstMove(), {}, &Step::FirstMove);
    steps_.insert(place, std::move(entry));
  }

  void Kill() override {
    Playback::Kill();
    for (const Step& step : steps_) step.playback->Kill();
  }

 private:
  struct Step {
    double start;
    std::shared_ptr<Playback> playback;

    double FirstMove() const { return start + playback->delay; }
  };

  void ShowMoment(int loop, float time) override {
    const Watch watch(*this);
    // Every loop is played to its end, however long the frame, so that no callback is missed.
    while (loop_ < loop) {
      ShowShare(Directed(loop_, 1.f));
      if (watch.Interrupted()) return;
      // Rewinds the steps for a loop that starts at the beginning; one that runs backwards carries
      // on from the end.
      if (Directed(++loop_, 0.f) == 0.f) MoveTo(-1);
    }
    loop_ = loop;
    ShowShare(Directed(loop, time));
  }

  void ShowRewound() override {
    loop_ = 0;
    MoveTo(-1);
  }

  void ShowShare(float share) { MoveTo(Clamp01(ease(share)) * duration); }

  /// Visits the steps in the order in which time passes them, so that the last one passed leaves its value.
  void MoveTo(double time) {
    const Watch watch(*this);
    // Steps are visited last to first when time falls, so after a rewind the earliest step leaves
    // its start value.
    const bool backwards = time < std::exchange(time_, time);
    for (size_t i = 0; i < steps_.size() && !watch.Interrupted(); ++i) {
      // A copy, which keeps the playback alive should a callback change `steps_`.
      const Step step = steps_[backwards ? steps_.size() - 1 - i : i];
      step.playback->Seek(time - step.start);
    }
  }

  std::vector<Step> steps_;  ///< In order of time.
  double joinTime_ = 0;
  double time_ = -1;
  int loop_ = 0;
};

std::shared_ptr<SequencePlayback> AsSequence(const std::weak_ptr<Playback>& playback) {
  return std::dynamic_pointer_cast<SequencePlayback>(playback.lock());
}

}  // namespace

Sequence::Sequence(Ref<Object> target)
    : Tween(Playback::Launch(std::make_shared<SequencePlayback>(target.handle())).Ease(engine::Ease::Linear)) {}

// The empty interval moves the join time to the current end. After steps of 1 and 2 seconds, the
// next one starts at 3.
Sequence Sequence::Append(const Tween& step) const { return AppendInterval(0.f).Join(step); }

Sequence Sequence::Join(const Tween& step) const {
  if (const auto sequence = AsSequence(playback_)) sequence->Join(step.playback_.lock());
  return *this;
}

Sequence Sequence::Insert(float time, const Tween& step) const {
  // Starts are never negative, so seeking to -1 lies before them all.
  if (const auto sequence = AsSequence(playback_)) sequence->Insert(std::max(0.f, time), step.playback_.lock());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto sequence = AsSequence(playback_)) sequence->AppendInterval(seconds);
  return *this;
}

}  // namespace engine::tween
