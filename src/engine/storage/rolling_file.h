#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/storage/disk.h"

namespace engine {

/// A file of lines that only grows, such as a record of happenings. Each append reaches the file whole or not at all.
/// Past its limit the file rolls over: it becomes its one backup (`<name>.1`, replacing the older one) and a new file
/// starts.
class RollingFile {
 public:
  RollingFile(std::filesystem::path path, uint64_t limit);
  ~RollingFile();

  /// Appends the bytes, opening the file (and making its folder) first if need be. A line that an earlier run left
  /// unfinished is cut off first, so that the file holds whole lines only. Throws `StorageError`; the file is then as
  /// it was, and the next append tries again.
  void Append(std::string_view bytes);

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path BackupPath() const { return WithSuffix(path_, ".1"); }

 private:
  void Open();
  void RollOver();

  std::filesystem::path path_;
  uint64_t limit_;
  std::unique_ptr<OpenFile> file_;
  uint64_t size_ = 0;
};

}  // namespace engine
