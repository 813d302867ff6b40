/*
 * Wraps POSIX file calls so that their failure becomes a `StorageError`, and builds whole-file
 * saves with a backup on them. Creating, writing, syncing, truncating and renaming pass through
 * `WriteStep`, where the run's `DiskFaults` can make them fail, and then through `Call`, which
 * retries and throws; reading and locking use `Call` directly. `WriteWithBackup` writes the file
 * and then its copy, and `ReadWithBackup` tries them in the same order, moving a bad one aside.
 */
#include "engine/storage/disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Makes a system call, again if a signal interrupts it, and throws when it fails.
auto Call(const char* verb, const fs::path& path, auto call) {
  while (true) {
    const auto result = call();
    // Zero counts as success: the reading methods take it as the end of the file, `TryLock` as a
    // lock held elsewhere.
    if (result >= 0) return result;
    if (errno != EINTR) throw StorageError(fmt::format("cannot {} {}: {}", verb, path.string(), std::strerror(errno)));
  }
}

auto WriteStep(const char* verb, const fs::path& path, auto call, bool evenWhenFull = false) {
  // The faults are asked inside the callable, so a retry after a signal asks them again. A
  // simulated failure leaves as -1 with `errno` set, and `Call` reports it like a real one.
  return Call(verb, path, [&]() -> decltype(call()) {
    const auto* faults = PerRunIfMade<DiskFaults>();
    const bool fails = faults && ((faults->full && !evenWhenFull) || (faults->failsNext && faults->failsNext()));
    if (!fails) return call();
    errno = ENOSPC;
    return -1;
  });
}

void Rename(const fs::path& from, const fs::path& to) {
  // Allowed on a disk made full, so that `SetAside` still works there.
  WriteStep("rename", from, [&] { return ::rename(from.c_str(), to.c_str()); }, true);
}

/// For writes that only add safety: their failure must not hide that the data itself is in place.
void WarnOnFailure(const auto& action) {
  try {
    action();
  } catch (const StorageError& failure) {
    LogWarning("{}", failure.what());
  }
}

}  // namespace

bool IsMadeUnreadable(const fs::path& file) {
  const auto* faults = PerRunIfMade<DiskFaults>();
  return faults && faults->unreadable && faults->unreadable(file);
}

void CheckForDiskFault(const fs::path& file) {
  // The database meets a full disk on its own, through its file layer.
  WriteStep("write", file, [] { return 0; }, true);
}

OpenFile::OpenFile(fs::path path, int flags) : path_(std::move(path)) {
  // Opening a FIFO or a device could wait for ever; without blocking, it opens and is then refused.
  const int blocking = flags & O_DIRECTORY ? 0 : O_NONBLOCK;
  const auto open = [&] {
    if (IsMadeUnreadable(path_)) return errno = EACCES, -1;
    return ::open(path_.c_str(), flags | blocking | O_CLOEXEC, S_IRUSR | S_IWUSR);
  };
  // With `O_CREAT` the open counts as a write, which a disk made full refuses even if the file
  // exists; other opens still work.
  descriptor_ = flags & O_CREAT ? WriteStep("create", path_, open) : Call("open", path_, open);
  if (!blocking) return;
  struct stat status{};
  // A constructor that throws gets no destructor call, so the descriptor is closed by hand.
  if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor_);
    throw StorageError(fmt::format("cannot open {}: it is not a regular file", path_.string()));
  }
  ::fcntl(descriptor_, F_SETFL, ::fcntl(descriptor_, F_GETFL) & ~O_NONBLOCK);
}

OpenFile::~OpenFile() { ::close(descriptor_); }

std::string OpenFile::ReadAll() {
  std::string bytes;
  char block[16 * 1024];
  while (const ssize_t count = Call("read", path_, [&] { return ::read(descriptor_, block, sizeof block); })) {
    bytes.append(block, count);
  }
  return bytes;
}

std::string OpenFile::ReadAt(uint64_t offset, size_t count) {
  std::string bytes(count, '\0');
  size_t done = 0;
  while (done < count) {
    const ssize_t read = Call("read", path_, [&] {
      return ::pread(descriptor_, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
    });
    // The file ended early: 100 bytes asked from offset 950 of a 1000-byte file come back as 50.
    if (read == 0) break;
    done += static_cast<size_t>(read);
  }
  bytes.resize(done);
  return bytes;
}

uint64_t OpenFile::Size() {
  struct stat status{};
  Call("measure", path_, [&] { return ::fstat(descriptor_, &status); });
  return static_cast<uint64_t>(status.st_size);
}

void OpenFile::Truncate(uint64_t size) {
  // Shrinking needs no room, so a full disk allows it.
  WriteStep("truncate", path_, [&] { return ::ftruncate(descriptor_, static_cast<off_t>(size)); }, true);
}

void OpenFile::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const auto written = WriteStep("write", path_, [&] { return ::write(descriptor_, bytes.data(), bytes.size()); });
    // The system may take only a part: after 4 of 10 bytes, the next turn writes the other 6.
    // Counting each part at once keeps it in the total even if a later one fails.
    PerRun<StorageStats>().bytesWritten += static_cast<uint64_t>(written);
    bytes.remove_prefix(written);
  }
}

void OpenFile::Sync() {
  WriteStep("sync", path_, [&] { return ::fsync(descriptor_); });
}

bool OpenFile::TryLock() {
  return Call("lock", path_, [&] {
    // A held lock becomes 0, an answer rather than an error; other failures stay -1, for `Call` to
    // throw.
    return ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0 ? 1 : errno == EWOULDBLOCK ? 0 : -1;
  });
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  const fs::path temporary = WithSuffix(file, ".tmp");
  try {
    OpenFile output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    output.WriteAll(bytes);
    // The contents must reach the disk before the rename, or a power cut could leave the final
    // name on incomplete data.
    output.Sync();
    Rename(temporary, file);
  } catch (const StorageError&) {
    ::unlink(temporary.c_str());
    throw;
  }
  // Syncing the folder makes the rename itself last. A bare file name has an empty parent, hence
  // the absolute path.
  WarnOnFailure([&] { OpenFile(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Sync(); });
}

fs::path SetAside(const fs::path& file) {
  for (int number = 1;; ++number) {
    const fs::path aside = WithSuffix(file, fmt::format(".damaged-{}", number));
    // With .damaged-1 and .damaged-2 taken, the file becomes .damaged-3.
    if (fs::exists(aside)) continue;
    Rename(file, aside);
    return aside;
  }
}

fs::path WithSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

fs::path BackupOf(const fs::path& file) { return WithSuffix(file, ".bak"); }

void WriteWithBackup(const fs::path& file, std::string_view bytes) {
  // If this throws, the backup is untouched and keeps its earlier contents.
  WriteFileAtomically(file, bytes);
  WarnOnFailure([&] { WriteFileAtomically(BackupOf(file), bytes); });
}

std::optional<std::string> ReadWithBackup(const fs::path& file,
                                          const std::function<bool(const std::string&)>& isSound) {
  for (const fs::path& candidate : {file, BackupOf(file)}) {
    std::error_code error;
    const fs::file_status status = fs::status(candidate, error);
    // Tested before `error`, which a missing file sets too.
    if (status.type() == fs::file_type::not_found) continue;
    if (error) throw StorageError(fmt::format("cannot open {}: {}", candidate.string(), error.message()));
    if (!fs::is_regular_file(status)) {
      // A folder, a FIFO or a device in a file's place holds no data of ours.
      LogWarning("{} is not a regular file; it is kept as {}", candidate.string(), SetAside(candidate).string());
      continue;
    }
    std::string bytes = OpenFile(candidate, O_RDONLY).ReadAll();
    if (!isSound(bytes)) {
      // If `SetAside` fails, its exception ends the search before the backup is tried.
      LogWarning("{} is damaged; it is kept as {}", candidate.string(), SetAside(candidate).string());
      continue;
    }
    if (candidate != file) {
      LogWarning("using the last good copy of {}", file.string());
      // The caller gets the bytes even when this restoring write fails.
      WarnOnFailure([&] { WriteFileAtomically(file, bytes); });
    }
    return bytes;
  }
  return std::nullopt;
}

}  // namespace engine
