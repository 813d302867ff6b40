#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/reflection/data_node.h"

namespace engine {

/// The index of the content folders. Only what it lists can be opened, so no path leads outside them.
class ContentFiles {
 public:
  ContentFiles() { Rescan(); }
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
};

}  // namespace engine
