/*
 * Works out the default folder for saves from the environment, and in the open phase makes the
 * configured data folder and locks a file in it, so that a second game on the same folder gets a
 * `StorageError`.
 */
#include "engine/storage/data_folder.h"

#include <fcntl.h>

#include <cstdlib>

#include "engine/core/build_settings.h"
#include "engine/core/phases.h"
#include "engine/core/run_state.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path& Created(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw StorageError("cannot make the data folder " + folder.string() + ": " + error.message());
  return folder;
}

fs::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

struct GameLock : DataFolderLock {
  GameLock() : DataFolderLock(App::Config().dataDir) {}
};

void LockDataFolder() { PerRun<GameLock>(); }
ENGINE_PHASE_HOOK(Phase::Open, -100, LockDataFolder);

}  // namespace

fs::path DefaultDataFolder() {
  fs::path home = FromEnvironment("XDG_DATA_HOME");
  // An unset variable gives an empty path, which is not absolute, so it falls through just as a
  // relative one does: `HOME` at /home/me then leads to /home/me/.local/share.
  if (!home.is_absolute()) home = FromEnvironment("HOME") / ".local/share";
  if (!home.is_absolute()) throw StorageError("there is no home folder to keep saves in; name one with --data-dir");
  std::string name(kBuildSettings.productName);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return home / name;
}

// `Created` hands back its argument, so the folder exists before the lock file in it is opened.
DataFolderLock::DataFolderLock(const fs::path& folder) : file_(Created(folder) / "lock", O_RDWR | O_CREAT) {
  if (!file_.TryLock()) throw StorageError("another game is already running on the data folder " + folder.string());
}

}  // namespace engine
