#include "engine/content/content_files.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/core/run_state.h"
#include "engine/scene/application.h"

namespace engine {

ContentFiles::ContentFiles() {
  if (!App::Config().contentPack.empty()) pack_.emplace(App::Config().contentPack);
  Rescan();
}

ContentFiles& ContentFiles::Get() { return PerRun<ContentFiles>(); }

void ContentFiles::Rescan() {
  files_.clear();
  parsed_.clear();
  for (const std::filesystem::path& root : App::Config().contentDirs) {
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missing)) {
      if (entry.is_regular_file()) files_[entry.path().lexically_relative(root).generic_string()] = entry.path();
    }
  }
}

std::string ContentFiles::WithEnding(std::string_view path) const {
  const std::string stem = std::string(path) + ".";
  if (files_.contains(stem + "yaml")) return stem + "yaml";
  const auto next = files_.lower_bound(stem);
  return next != files_.end() && next->first.starts_with(stem) ? next->first : "";
}

std::vector<std::string> ContentFiles::List(std::string_view folder) const {
  const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
  std::vector<std::string> listed;
  for (auto at = files_.lower_bound(prefix); at != files_.end() && at->first.starts_with(prefix); ++at) {
    listed.push_back(at->first);
  }
  return listed;
}

std::string ContentFiles::Read(std::string_view file) const {
  const auto found = files_.find(file);
  if (found == files_.end()) throw DataError(fmt::format("content/{} does not exist", file));
  std::ifstream stream(found->second, std::ios::binary);
  if (!stream) throw DataError(fmt::format("content/{} cannot be read", file));
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

const DataNode& ContentFiles::Parse(std::string_view file) {
  if (const auto found = parsed_.find(file); found != parsed_.end()) return found->second;
  const std::string text = Read(file);
  std::optional<DataNode> packed = pack_ ? pack_->Find(file, text) : std::nullopt;
  return parsed_.emplace(file, packed ? std::move(*packed) : DataNode::Parse(text, file)).first->second;
}

}  // namespace engine
