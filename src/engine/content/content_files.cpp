/*
 * Indexes the content folders by relative name, and answers listing, reading and parsing from that
 * index. `Parse` reads the text, takes the packed tree if it matches or parses the text itself,
 * lays the layers over it and keeps the result. `Rescan` drops those results, so references from
 * `Parse` end there.
 */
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

namespace {
constexpr std::string_view kLayerEnding = ".over.yaml";
}

void ContentFiles::Rescan() {
  files_.clear();
  layers_.clear();
  parsed_.clear();
  for (const std::filesystem::path& root : App::Config().contentDirs) {
    std::error_code missing;
    // A root that cannot be opened sets `missing` and yields no entries, instead of throwing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missing)) {
      if (!entry.is_regular_file()) continue;
      std::string file = entry.path().lexically_relative(root).generic_string();
      if (file.ends_with(kLayerEnding)) {
        // `a/b.over.yaml` loses its ten-character ending and is filed under `a/b.yaml`. Layers
        // stay out of `files_`, so they are not listed.
        file.resize(file.size() - kLayerEnding.size());
        layers_[file + ".yaml"].push_back(entry.path());
      } else {
        files_[std::move(file)] = entry.path();
      }
    }
  }
}

std::string ContentFiles::WithEnding(std::string_view path) const {
  // The dot keeps `door` from matching `doorway.yaml`. YAML is asked for first because `door.json`
  // would sort before it.
  const std::string stem = std::string(path) + ".";
  if (files_.contains(stem + "yaml")) return stem + "yaml";
  const auto next = files_.lower_bound(stem);
  return next != files_.end() && next->first.starts_with(stem) ? next->first : "";
}

std::vector<std::string> ContentFiles::List(std::string_view folder) const {
  const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
  std::vector<std::string> listed;
  // The names are sorted, so those with the prefix stand together and the first mismatch ends the
  // walk.
  for (auto at = files_.lower_bound(prefix); at != files_.end() && at->first.starts_with(prefix); ++at) {
    listed.push_back(at->first);
  }
  return listed;
}

namespace {

std::string ReadWhole(const std::filesystem::path& path, std::string_view file) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw DataError(fmt::format("content/{} cannot be read", file));
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

}  // namespace

std::string ContentFiles::Read(std::string_view file) const {
  const auto found = files_.find(file);
  if (found == files_.end()) throw DataError(fmt::format("content/{} does not exist", file));
  return ReadWhole(found->second, file);
}

const DataNode& ContentFiles::Parse(std::string_view file) {
  if (const auto found = parsed_.find(file); found != parsed_.end()) return found->second;
  const std::string text = Read(file);
  std::optional<DataNode> packed = pack_ ? pack_->Find(file, text) : std::nullopt;
  DataNode parsed = packed ? std::move(*packed) : DataNode::Parse(text, file);
  if (const auto layers = layers_.find(file); layers != layers_.end()) {
    for (const std::filesystem::path& layer : layers->second) {
      const std::string name = layer.filename().string();
      // Layers merge in the order of the content folders, after the pack, which knows only the
      // base text.
      parsed.Merge(DataNode::Parse(ReadWhole(layer, name), name));
    }
  }
  return parsed_.emplace(file, std::move(parsed)).first->second;
}

}  // namespace engine
