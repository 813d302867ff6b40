#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/content_pack.h"
#include "engine/core/reflection/data_node.h"

namespace engine {

/// The index of the content folders. Only what it lists can be opened, so no path leads outside them. A file in a later
/// folder hides one in an earlier; a later folder's `NAME.over.yaml` instead lays its keys over `NAME.yaml`, maps
/// merging key by key, so that a test can change one value of a large file without a copy of the rest.
class ContentFiles {
 public:
  ContentFiles();
  static ContentFiles& Get();

  void Rescan();
  /// The file that is `path` with some ending, YAML before others; empty when there is none.
  std::string WithEnding(std::string_view path) const;
  std::vector<std::string> List(std::string_view folder) const;
  std::string Read(std::string_view file) const;
  const DataNode& Parse(std::string_view file);

 private:
  std::map<std::string, std::filesystem::path, std::less<>> files_;
  std::map<std::string, std::vector<std::filesystem::path>, std::less<>> layers_;  ///< By the file they lie over.
  std::map<std::string, DataNode, std::less<>> parsed_;
  std::optional<ContentPack> pack_;
};

}  // namespace engine
