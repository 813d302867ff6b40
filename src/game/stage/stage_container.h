#pragma once

#include "game/match/mode.h"
#include "game/stage/qz_pvp_stage.h"

namespace qz {

class PvPArenaSO;
class QZFightingStage;

/// The stages of one arena for one mode: scripted ones played first, once each and in order across runs, then random
/// ones. The place in the scripted list is kept per arena and mode.
struct StageContainer {
  Mode mode = Mode::Normal;
  std::vector<QZPvPStage> scriptedStageList;
  std::vector<QZPvPStage> randomStageList;
  Ref<PvPArenaSO> arenaSO;  ///< The arena that lists it; its guid keys the stored place.

  Mode GetMode() const { return mode; }
  const std::vector<QZPvPStage>& RandomStageList() const { return randomStageList; }
  /// "{guid}_ScriptedStageIndex_{mode}".
  std::string ScriptedStageIndexKey() const;
  int ScriptedStageIndex() const;
  void SetScriptedStageIndex(int index) const;
  /// The next scripted stage, which advances the stored place, or else a random one; none when both lists are used
  /// up or empty.
  Ref<QZFightingStage> GetCurrentFightingStagePrefab() const;

  ENGINE_RECORD(StageContainer);
};

}  // namespace qz
