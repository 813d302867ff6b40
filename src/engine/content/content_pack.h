#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/core/reflection/data_node.h"

namespace engine {

/// The content's YAML files as already read, made when the game is built, so that a start reads trees instead of
/// parsing texts. A file is taken from it only while its text is still the one that was packed; any other file, and
/// every file of a missing or damaged pack, is parsed as before.
class ContentPack {
 public:
  /// Packs every YAML file under `folder` that reads, named as content names them ("templates/x.yaml"); answers how
  /// many. Throws `DataError` when the pack cannot be written.
  static int Write(const std::filesystem::path& folder, const std::filesystem::path& pack);

  /// Reads the pack's index; a pack that is missing or damaged holds nothing.
  explicit ContentPack(const std::filesystem::path& pack);

  /// The tree of `file` when the pack holds it for exactly this `text`.
  std::optional<DataNode> Find(std::string_view file, std::string_view text);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    uint64_t textSize = 0;
    uint64_t textHash = 0;
    uint64_t offset = 0;  ///< From the start of the trees.
    uint64_t size = 0;
    uint64_t hash = 0;
  };
  std::ifstream stream_;
  uint64_t treesStart_ = 0;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
