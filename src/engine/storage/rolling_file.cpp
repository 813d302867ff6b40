#include "engine/storage/rolling_file.h"

#include <fcntl.h>

#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Where the last whole line of the file ends: 0 when it holds none.
uint64_t EndOfLastLine(OpenFile& file, uint64_t size) {
  constexpr uint64_t kBlock = 4096;
  for (uint64_t end = size; end > 0;) {
    const uint64_t start = end > kBlock ? end - kBlock : 0;
    const std::string block = file.ReadAt(start, static_cast<size_t>(end - start));
    if (const size_t found = block.rfind('\n'); found != std::string::npos) return start + found + 1;
    end = start;
  }
  return 0;
}

}  // namespace

RollingFile::RollingFile(fs::path path, uint64_t limit) : path_(std::move(path)), limit_(limit) {}

RollingFile::~RollingFile() = default;

void RollingFile::Open() {
  std::error_code ignored;
  fs::create_directories(path_.parent_path(), ignored);  // If that fails, opening says why.
  auto file = std::make_unique<OpenFile>(path_, O_RDWR | O_CREAT | O_APPEND);
  uint64_t size = file->Size();
  if (size > 0 && file->ReadAt(size - 1, 1) != "\n") {
    size = EndOfLastLine(*file, size);
    file->Truncate(size);
  }
  file_ = std::move(file);
  size_ = size;
}

void RollingFile::RollOver() {
  file_.reset();
  std::error_code error;
  fs::rename(path_, BackupPath(), error);
  if (error) throw StorageError(fmt::format("cannot roll {} over: {}", path_.string(), error.message()));
}

void RollingFile::Append(std::string_view bytes) {
  if (!file_) Open();
  if (size_ > 0 && size_ + bytes.size() > limit_) {
    RollOver();
    Open();
  }
  try {
    file_->WriteAll(bytes);
    size_ += bytes.size();
  } catch (const StorageError&) {
    // A part that got in would leave a broken line; cut it off, or reopen, which cuts it, next time.
    try {
      file_->Truncate(size_);
    } catch (const StorageError&) {
      file_.reset();
    }
    throw;
  }
}

}  // namespace engine
