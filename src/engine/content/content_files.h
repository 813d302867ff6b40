#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/content_pack.h"
#include "engine/core/reflection/data_node.h"

namespace engine {

/// The index of the content folders. Only what it lists can be opened, so no path leads outside them.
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
  std::map<std::string, DataNode, std::less<>> parsed_;
  std::optional<ContentPack> pack_;
};

}  // namespace engine
