#pragma once

#include <filesystem>

#include "engine/storage/disk.h"

namespace engine {

/// The game's own folder under the XDG data home. Throws `StorageError` when the user has no home.
std::filesystem::path DefaultDataFolder();

/// Makes the folder if need be and keeps other games out of it. The application holds one for its run.
class DataFolderLock {
 public:
  /// Throws `StorageError` when the folder is in use or cannot be written.
  explicit DataFolderLock(const std::filesystem::path& folder);

 private:
  OpenFile file_;
};

}  // namespace engine
