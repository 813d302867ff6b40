#pragma once

#include "game/foundation/prelude.h"

namespace qz {

/// Knows whether a fight is on, which combat sounds ask before they play, and lets the sound go on after a scene
/// load (an advertisement may have held it).
class QZSoundUtility : public Component {
 public:
  /// True between a level's start and its end.
  static bool IsFightingPVP();
  /// Only in a fight, in "PvP", "PvP_BossFight" or "FTUE_Fighting".
  static bool IsOnSound();

 private:
  ENGINE_TYPE(QZSoundUtility, Component);
  void OnCreate() override;
  void OnDestroy() override;
  void OnStartLevel();
  void OnLevelEnded();
  void HandleLoadSceneCompleted();
};

}  // namespace qz
