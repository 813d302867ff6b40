#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/reflection/codec.h"

namespace engine {

/// Finds, loads and owns the assets of a run. Internal to the engine's core: others use `Content`.
class AssetLibrary {
 public:
  static AssetLibrary& Get();

  /// The full path that `path` means for this kind of reference; none when nothing is there.
  std::optional<std::string> Locate(std::string_view path, const RefTarget& target) const;
  /// Errors are reported at `place` when one is given.
  Object& Load(std::string_view path, const RefTarget& target, const DataNode* place = nullptr);
  /// An asset or template written where it is used.
  Object& LoadInline(const DataNode& node, const RefTarget& target, const std::string& hostPath, ReadContext& context);
  Asset& LoadAt(const std::string& fullPath);
  const TypeInfo& TypeAt(const std::string& fullPath) const;
  DataNode TemplateDefinition(const DataNode& path) const;
  /// The full paths of the assets in a file: its own, or those of its table's rows.
  static std::vector<std::string> PathsIn(const std::string& file);

  Asset& Adopt(std::unique_ptr<Asset> asset);
  void Destroy(Asset& asset);
  /// Disables every asset, last enabled first, and hands them to the world to be freed.
  void Close();

  void NoteUse(const TypeInfo& type, const DataNode& place);
  const std::set<std::string>& FilesUsing(const TypeInfo& type) { return uses_[&type]; }

  /// Turns "./name" and "../name" into full paths; others stay as they are.
  static std::string Beside(std::string_view assetPath, std::string_view path);
  static std::string LastPart(std::string_view path);

  /// While set, references on demand are loaded with what names them, so that checking the content follows them too.
  bool loadsOnDemandAtOnce = false;

 private:
  /// The asset's own text with what its table shares and what it extends.
  DataNode Definition(const std::string& fullPath, int depth = 0) const;
  DataNode Extend(DataNode node, const std::string& fullPath, std::string_view folder, int depth) const;
  Asset& Make(const TypeInfo& type, const std::string& fullPath, const std::function<void(Asset&)>& fill);
  void Fill(Asset& asset, DataNode definition, ReadContext& context);
  static Object& Offer(Asset& asset, const RefTarget& target);
  [[noreturn]] void FailMissing(std::string_view path, const RefTarget& target) const;

  std::vector<std::unique_ptr<Asset>> owned_;
  std::map<std::string, Ref<Asset>, std::less<>> byPath_;
  std::vector<Ref<Asset>> enabled_;
  std::vector<Ref<Asset>> filled_;  ///< Waiting for the outermost load to end, referenced ones first.
  int loadDepth_ = 0;
  std::unordered_map<const TypeInfo*, std::set<std::string>> uses_;
};

}  // namespace engine
