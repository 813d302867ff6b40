// Opens the run's log file before the splash, when the game data asks for it.
#include "engine/core/phases.h"
#include "game/framework/boot/game_data_so.h"
#include "game/framework/logging/kv_file_log_handler.h"

namespace qz {
namespace {

void OpenLogFile() {
  if (const Ref<GameDataSO> data = GameDataSO::Instance()) {
    KVFileLogHandler::OnEngineInitialized(data->isSaveLogFile(), data->logConfig());
  }
}

}  // namespace

ENGINE_PHASE_HOOK(Phase::BeforeSplash, -100, OpenLogFile);

}  // namespace qz
