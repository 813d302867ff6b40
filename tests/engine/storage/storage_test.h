#pragma once

#include <fcntl.h>

#include <fstream>

#include "engine/core/run_state.h"
#include "engine/storage/disk.h"
#include "support/engine_test.h"

namespace engine {

inline std::string BytesOf(const std::filesystem::path& file) { return OpenFile(file, O_RDONLY).ReadAll(); }

inline void Overwrite(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

/// Fails one step of the writes that `action` makes; answers false when there were not that many.
inline bool FailStep(int step, const std::function<void()>& action) {
  PerRun<DiskFaults>().failsNext = [&] { return step-- == 0; };
  action();
  PerRun<DiskFaults>().failsNext = nullptr;
  return step < 0;
}

}  // namespace engine
