#pragma once

#include <memory>

#include "game/foundation/prelude.h"
#include "game/foundation/variables/variable.h"
#include "game/match/mode.h"

namespace engine {
class Sprite;
}

namespace qz {

class IAsyncTask;
class ModeVariable;
class PvPArenaSO;
class PvPArenaVariable;
class QZFightingStage;
class QZPvPArenaSO;

/// Makes the stage of a match.
class PvPStageSpawner : public Component {
 public:
  virtual std::shared_ptr<IAsyncTask> SpawnStage(Ref<PvPArenaSO> arena) = 0;

 private:
  ENGINE_TYPE(PvPStageSpawner, Component);
};

/// Chooses the stage of this match for the chosen mode and arena, keeps the pictures of the arena's stages for the
/// search screen's roulette, and makes the stage under itself. When it starts it tells the search screen that it
/// may ask for the stage.
class QZPvPStageSpawner : public PvPStageSpawner {
 public:
  /// Not used: the stage comes from `GetCurrentFightingStagePrefab`.
  std::shared_ptr<IAsyncTask> SpawnStage(Ref<PvPArenaSO> arena) override;
  /// In developer mode the testing stage, when one is set, or else the stage named in the cheat panel; otherwise the
  /// next stage of the arena's container for the chosen mode. None when the arena lists no stage for the mode.
  virtual Ref<QZFightingStage> GetCurrentFightingStagePrefab();
  virtual Ref<QZFightingStage> SpawnStage(Ref<QZFightingStage> fightingStagePrefab);

  const std::vector<Ref<engine::Sprite>>& CurrentStageAvatars() const { return currentStageAvatars; }

 private:
  ENGINE_TYPE(QZPvPStageSpawner, PvPStageSpawner);
  void OnStart() override;
  Ref<QZPvPArenaSO> ChosenArena() const;
  /// The stage of the mode's list whose name the developer typed into the cheat panel, in any case.
  Ref<QZFightingStage> FindTypedStage(Mode mode) const;

  std::vector<Ref<QZFightingStage>> dualStageList;    ///< For a developer's stage override.
  std::vector<Ref<QZFightingStage>> battleStageList;  ///< For a developer's stage override.
  Ref<ModeVariable> currentChosenModeVar;
  Ref<PvPArenaVariable> arenaVariable;                     ///< The arena of a duel or a boss fight.
  Ref<Variable<Ref<QZPvPArenaSO>>> batleBetArenaVariable;  ///< The arena chosen for a battle.
  Ref<QZFightingStage> testingStage;                       ///< In developer mode, every match is fought on it.
  std::vector<Ref<engine::Sprite>> currentStageAvatars;
};

}  // namespace qz
