#pragma once

#include "game/framework/motion/vorovi.h"

namespace qz {

/// One step of a sequence: what starts together, then how long until the next step.
struct VORoviInfo {
  std::vector<Ref<VORoviBase>> anims;
  float waitForSeconds = 0.f;

  ENGINE_RECORD(VORoviInfo);
};

/// Starts tweens in timed steps; backwards it runs the steps from the last. It never waits for a tween to end, so a
/// last step that should finish before the completion gets a wait as long as its tween.
class VORoviSequence : public VORoviBase {
 public:
  using VORoviBase::InversePlay;
  using VORoviBase::Play;

  /// These stop each step's tween where it is and leave the sequence's own run going.
  void SetToStart() override;
  void SetToEnd() override;
  /// A new play replaces the running one, whose completion then never comes.
  void Play(std::function<void()> onComplete) override;
  void InversePlay(std::function<void()> onComplete) override;

  const std::vector<VORoviInfo>& AnimInfos() const { return animInfos; }
  void SetAnimInfos(std::vector<VORoviInfo> steps) { animInfos = std::move(steps); }

  float delay = 0.f;  ///< Seconds before the first step.

 protected:
  virtual Routine CR_Play(std::function<void()> onComplete);
  virtual Routine CR_InversePlay(std::function<void()> onComplete);

 private:
  ENGINE_TYPE(VORoviSequence, VORoviBase);
  engine::Wait WaitFor(float seconds) const;
  void SetEachTo(bool end);

  std::vector<VORoviInfo> animInfos;
  RoutineHandle run;
};

}  // namespace qz
