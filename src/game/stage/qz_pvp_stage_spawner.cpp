/*
 * On start the spawner announces itself by event, and stages are then chosen on request.
 * GetCurrentFightingStagePrefab goes from the chosen mode to its arena, from there to the arena's
 * StageContainer, and on to a template, filling currentStageAvatars with the candidates' pictures
 * on the way. In dev mode a testing stage or one typed by name takes the place of the container's
 * choice. SpawnStage makes an instance of the template it is given below this object.
 */
#include "game/stage/qz_pvp_stage_spawner.h"

#include "engine/render/texture/sprite.h"
#include "game/cheats/cheat_test_stage_input_field.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/framework/boot/game_data_so.h"
#include "game/framework/loading/async_task.h"
#include "game/home/mode_variable.h"
#include "game/match/arenas/qz_pvp_arena_so.h"
#include "game/match/match_events.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/stage/qz_fighting_stage.h"
#include "game/stage/stage_container.h"

namespace qz {

ENGINE_DESCRIBE(PvPStageSpawner) {}
ENGINE_DESCRIBE(QZPvPStageSpawner) {
  FIELD(dualStageList);
  FIELD(battleStageList);
  REQUIRED(currentChosenModeVar);
  FIELD(arenaVariable);
  FIELD(batleBetArenaVariable);
  FIELD(testingStage);
}

void QZPvPStageSpawner::OnStart() {
  GameEventHandler::Invoke(QZPvPEventCode::OnStartSearchingArena, Ref<QZPvPStageSpawner>(this));
}

// This overload makes nothing and returns null, so there is no task to wait for; the overload that
// takes a template does the spawning.
std::shared_ptr<IAsyncTask> QZPvPStageSpawner::SpawnStage(Ref<PvPArenaSO>) { return nullptr; }

Ref<QZPvPArenaSO> QZPvPStageSpawner::ChosenArena() const {
  // Battle has an arena variable of its own; every other mode shares arenaVariable, whose value
  // must be a QZPvPArenaSO to count.
  if (currentChosenModeVar->value() == Mode::Battle) {
    return batleBetArenaVariable ? batleBetArenaVariable->value() : nullptr;
  }
  return arenaVariable ? arenaVariable->value().As<QZPvPArenaSO>() : nullptr;
}

Ref<QZFightingStage> QZPvPStageSpawner::GetCurrentFightingStagePrefab() {
  const Mode mode = currentChosenModeVar->value();
  const Ref<QZPvPArenaSO> arena = ChosenArena();
  if (!arena) {
    LogError("No arena is chosen for a {} match, so it has no stage", EnumName(mode));
    return nullptr;
  }
  StageContainer* container = arena->FindStageContainer(mode);
  if (!container) {
    LogError("The arena {} lists no stages for {}", arena->guid(), EnumName(mode));
    return nullptr;
  }
  // Refilled only once a container is found; the failures above leave the previous pictures in
  // place.
  currentStageAvatars.clear();
  for (const QZPvPStage& stage : container->RandomStageList()) {
    const Ref<QZFightingStage> fighting = stage.GetFightingStage();
    // A stage without its component still adds an empty picture, so positions here match those in
    // the container's list.
    currentStageAvatars.push_back(fighting ? fighting->GetThumbnail() : nullptr);
  }
  // The testing stage goes before a typed name, and either returns before the container is asked
  // for its current stage.
  if (const Ref<GameDataSO> data = GameDataSO::Instance(); data && data->isDevMode()) {
    if (testingStage) return testingStage;
    if (const Ref<QZFightingStage> typed = FindTypedStage(mode)) return typed;
  }
  const Ref<QZFightingStage> next = container->GetCurrentFightingStagePrefab();
  if (!next) LogError("The arena {} has no stage left to play for {}", arena->guid(), EnumName(mode));
  return next;
}

Ref<QZFightingStage> QZPvPStageSpawner::FindTypedStage(Mode mode) const {
  const std::string& typed = CheatTestStageInputField::stageName();
  if (typed.empty()) return nullptr;
  const auto sameName = [&typed](const std::string& name) {
    return std::ranges::equal(name, typed, [](char a, char b) {
      // The casts matter because tolower is undefined for negative values other than EOF, which a
      // plain char can hold.
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  // Only Normal looks through the dual list; any other mode uses the battle list. The first match
  // in list order wins.
  for (const Ref<QZFightingStage>& stage : mode == Mode::Normal ? dualStageList : battleStageList) {
    if (stage && sameName(stage->object()->name())) return stage;
  }
  return nullptr;
}

Ref<QZFightingStage> QZPvPStageSpawner::SpawnStage(Ref<QZFightingStage> fightingStagePrefab) {
  // A failed choice gives null, which passes through here as no stage.
  if (!fightingStagePrefab) return nullptr;
  return Instantiate(fightingStagePrefab, object());
}

}  // namespace qz
