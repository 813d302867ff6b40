#pragma once

#include "game/match/arenas/arena_records.h"

namespace qz {

class PPrefChassisSOVariable;
class PPrefItemSOVariable;
class QZ_AIProfile;

/// A developer's fixed match set-up in place of matchmaking: a test loadout for the player, a written-out opponent with
/// its driving style, and a factor on the player's score. Outside developer mode it has no effect.
class TestMatchMakingSO : public Asset {
 public:
  /// Set, and the game is in developer mode.
  bool IsTest() const;
  /// The stats score of the stored test loadout, at the parts' present levels.
  float GetPlayerScore() const;
  /// Stores `playerScriptedBot` as the test loadout.
  void OnChangePlayerScriptBot();

  bool isTest = false;
  bool isFakeStats = false;
  Ref<PPrefChassisSOVariable> playerChassisSO;
  Ref<PPrefItemSOVariable> playerFrontSO, playerUpperSO_1, playerUpperSO_2, playerWheelSO_1, playerWheelSO_2;
  ScriptedBot playerScriptedBot;
  ScriptedBot enemyScriptedBot;
  Ref<QZ_AIProfile> _AIProfile;
  float scoreMultiplier = 1.f;

 private:
  ENGINE_TYPE(TestMatchMakingSO, Asset);
};

}  // namespace qz
