#pragma once

#include "game/foundation/variables/ppref_variable.h"
#include "game/match/mode.h"

namespace engine {
class Sprite;
}

namespace qz {

/// The play mode the player picked, kept in the preference store as 0, 1 or 2 (99 for anything else that was set).
/// A missing key is created as Normal on the first read.
class ModeVariable : public PPrefVariable<Variable<Mode>> {
 public:
  Mode value() const override;

  Mode GameMode() { return GetSaveMode(); }
  void SetGameMode(Mode mode);
  /// Reads the stored mode into the run-time value, raising the change event only when it differs.
  Mode GetSaveMode();
  void AdjustSaveMode() { GetSaveMode(); }
  /// The picture of the current mode; empty when none is authored.
  Ref<Sprite> CurrentSpriteMode() const;

  std::map<Mode, Ref<Sprite>> SpriteMode;

 private:
  ENGINE_TYPE(ModeVariable, PPrefVariable<Variable<Mode>>);
  void Store(const Mode& mode) override;
  static Mode FromStored(int stored);
};

}  // namespace qz
