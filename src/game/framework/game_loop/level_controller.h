#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// The root of a level. A level starts and ends itself; the loop only pauses it and hears how it went.
class LevelController : public Component {
 public:
  virtual void StartLevel() { LevelStarted.Raise(this); }
  virtual void EndLevel() { LevelEnded.Raise(this); }
  virtual void PauseLevel() { LevelPaused.Raise(this); }
  virtual void ResumeLevel() { LevelResumed.Raise(this); }
  virtual bool IsVictory() const { return true; }

  Event<Ref<LevelController>> LevelStarted, LevelEnded, LevelPaused, LevelResumed;

 private:
  ENGINE_TYPE(LevelController, Component);
};

/// A level that ends on the codes of `LevelEventCode`.
class BaseLevelController : public LevelController {
 public:
  bool IsVictory() const override { return isVictory; }

 protected:
  void OnCreate() override;
  virtual void OnWinLevel();
  virtual void OnLoseLevel();

  bool isVictory = false;

 private:
  ENGINE_TYPE(BaseLevelController, LevelController);
};

}  // namespace qz
