#pragma once

#include "game/foundation/prelude.h"
#include "game/framework/scene_name.h"

namespace qz {

class TrophyRoadSO;

/// Runs the road's unlock passes shortly after the main scene starts, and opens the road by itself when the match
/// just played crossed a milestone. It remembers, for the whole run, whether the last scene load came from a match.
class TrophyRoad : public Component {
 public:
  static bool BackFromPvP();
  static void SetBackFromPvP(bool back);
  /// Unlocks arenas and milestones; opens the road when a match unlocked a milestone.
  void CheckAutoOpen();

 private:
  ENGINE_TYPE(TrophyRoad, Component);
  void OnCreate() override;
  void OnStart() override { Start(Unlock()); }
  /// Waits for the road's screen, which sets itself up a frame after it starts.
  Routine Unlock();

  Ref<TrophyRoadSO> trophyRoadSO;
  SceneName pvpSceneName = SceneName::InitializationScene;  ///< The match scene.
};

}  // namespace qz
