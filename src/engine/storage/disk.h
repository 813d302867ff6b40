#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A file could not be read or written. What was on the disk is still there.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An open file or folder; its methods throw `StorageError`.
class OpenFile {
 public:
  /// `flags` are those of open(2). A new file can be read by its user only. Anything but a regular file or, with
  /// `O_DIRECTORY`, a folder is refused.
  OpenFile(std::filesystem::path path, int flags);
  OpenFile(const OpenFile&) = delete;
  ~OpenFile();

  std::string ReadAll();
  /// Up to `count` bytes from `offset` on, without moving the position of reads and writes.
  std::string ReadAt(uint64_t offset, size_t count);
  void WriteAll(std::string_view bytes);
  uint64_t Size();
  /// Cuts the file to `size` bytes.
  void Truncate(uint64_t size);
  void Sync();
  /// False when someone else holds the lock. It lasts until the file is closed, or the process dies.
  bool TryLock();

 private:
  std::filesystem::path path_;
  int descriptor_;
};

/// Whatever happens, the file is afterwards wholly old or wholly new.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Renames a damaged file to a name that is never used again, and answers that name.
std::filesystem::path SetAside(const std::filesystem::path& file);

std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix);
std::filesystem::path BackupOf(const std::filesystem::path& file);

/// Writes the file, then its backup. Only a failure of the first is thrown.
void WriteWithBackup(const std::filesystem::path& file, std::string_view bytes);

/// The file's bytes, or none when there is no file. One that is not sound, or not a regular file, is set aside, and its
/// backup restored.
std::optional<std::string> ReadWithBackup(const std::filesystem::path& file,
                                          const std::function<bool(const std::string&)>& isSound);

/// Lets tests fail a write at any step: `PerRun<DiskFaults>().failsNext` is asked before each. `full` makes the disk
/// behave as one without room: no file can be made or grown, by the game or by the database, but what is there reads.
/// `unreadable` names files that refuse to be opened, as one without read permission does.
struct DiskFaults {
  std::function<bool()> failsNext;
  bool full = false;
  std::function<bool(const std::filesystem::path&)> unreadable;
};

/// Whether `DiskFaults` says that the file refuses to be opened.
bool IsMadeUnreadable(const std::filesystem::path& file);

/// What the game has written into its files this run, for measuring wear.
struct StorageStats {
  uint64_t bytesWritten = 0;
};

/// Asks `DiskFaults` about a write made elsewhere, such as the database's, and throws as a full disk would.
void CheckForDiskFault(const std::filesystem::path& file);

}  // namespace engine
