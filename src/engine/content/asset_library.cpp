/*
 * Finds content by path, merges what its files say and builds one shared asset from it, which it
 * then owns. `Locate` turns a short path into a full one, `LoadAt` answers from `byPath_` or
 * merges the text through `Definition` and `Extend`, and `Make` registers, fills and enables the
 * result. A full path leads to a file of its own or to a row in the `assets` table of the file
 * named after its folder. Loads nest, as filling an asset may load others, so enabling waits until
 * the outermost one is done. Assets made at run time enter through `Adopt`.
 */
#include "engine/content/asset_library.h"

#include <fmt/format.h>

#include "engine/content/content_context.h"
#include "engine/content/content_files.h"
#include "engine/content/template.h"
#include "engine/core/guard.h"
#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int kDeepestExtends = 32;

bool IsYaml(std::string_view file) { return file.ends_with(".yaml"); }

std::string ParentOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? "" : path.substr(0, slash));
}

/// The file's table of assets, if it has one.
const DataNode* RowsOf(const std::string& file) {
  return IsYaml(file) ? ContentFiles::Get().Parse(file).Find("assets") : nullptr;
}

const DataNode* FindRow(std::string_view fullPath) {
  const DataNode* rows = RowsOf(ContentFiles::Get().WithEnding(ParentOf(fullPath)));
  return rows ? rows->Find(AssetLibrary::LastPart(fullPath)) : nullptr;
}

// A file with a table is no asset itself, only its rows are. A file of its own hides a row of the
// same path.
bool IsDefined(std::string_view fullPath) {
  const std::string file = ContentFiles::Get().WithEnding(fullPath);
  return file.empty() ? FindRow(fullPath) != nullptr : !RowsOf(file);
}

bool WantsTemplate(const RefTarget& target) {
  return target.type && (target.type->IsA(TypeOf<SceneObject>()) || target.type->IsA(TypeOf<Component>()));
}

std::vector<std::string_view> FoldersFor(const RefTarget& target) {
  if (WantsTemplate(target)) return {"templates"};
  if (target.type && target.type->IsA(TypeOf<Asset>())) return {target.type->folder};
  return {"data", "templates"};
}

/// The type that a file is of unless it says otherwise: by its ending, or else by the folder it lies in.
const TypeInfo* DefaultType(std::string_view file) {
  if (file.starts_with("scenes/")) return &TypeOf<Template>();
  // Only the types that own a folder or claim an ending can answer; a start asks for every file it reads.
  static const std::vector<const TypeInfo*> types = [] {
    std::vector<const TypeInfo*> claiming;
    for (const TypeInfo* type : TypeInfo::All()) {
      if (type->ownsFolder || !type->fileEndings.empty()) claiming.push_back(type);
    }
    return claiming;
  }();
  const bool yaml = IsYaml(file);
  const TypeInfo* best = nullptr;
  for (const TypeInfo* type : types) {
    const std::string_view folder = type->folder;
    const auto hasEnding = [&](std::string_view ending) { return file.ends_with(ending); };
    const bool claims = yaml ? type->ownsFolder : std::ranges::any_of(type->fileEndings, hasEnding);
    const bool inFolder = file.size() > folder.size() && file.starts_with(folder) && file[folder.size()] == '/';
    if (!claims || !inFolder) continue;
    // The deepest folder wins: `data/parts/a.yaml` is of the type that owns `data/parts`, even if
    // another type owns `data`.
    if (!best || folder.size() > best->folder.size()) best = type;
  }
  return best;
}

const TypeInfo& TypeOfDefinition(const DataNode& definition, const TypeInfo* fallback) {
  if (const DataNode* name = definition.Find("is")) return TypeInfo::Named(*name, TypeOf<Asset>());
  if (!fallback) definition.Fail("the asset needs 'is: Type'");
  return *fallback;
}

}  // namespace

ENGINE_DESCRIBE(Asset) { builder.type.folder = "data"; }

AssetLibrary& AssetLibrary::Get() { return PerRun<AssetLibrary>(); }

std::string AssetLibrary::LastPart(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

// Seen from `data/parts/blaster`, `../rifle` becomes `data/parts/../rifle` and then `data/rifle`.
std::string AssetLibrary::Beside(std::string_view assetPath, std::string_view path) {
  if (!path.starts_with('.')) return std::string(path);
  return (std::filesystem::path(ParentOf(assetPath)) / path).lexically_normal().generic_string();
}

// `data/parts.yaml` with a row `blaster` gives `data/parts/blaster`; without a table it gives
// `data/parts`. A file that no type claims gives nothing.
std::vector<std::string> AssetLibrary::PathsIn(const std::string& file) {
  if (!IsYaml(file) && !DefaultType(file)) return {};
  const std::string stem = file.substr(0, file.rfind('.'));
  const DataNode* rows = RowsOf(file);
  if (!rows) return {stem};
  std::vector<std::string> paths;
  for (const auto& row : rows->Members()) paths.push_back(stem + "/" + row.key.AsText());
  return paths;
}

// Folders of the target's kind go first, so `parts/blaster` is found as `data/parts/blaster`; a
// path that is already full is tried last.
std::optional<std::string> AssetLibrary::Locate(std::string_view path, const RefTarget& target) const {
  for (const std::string_view folder : FoldersFor(target)) {
    std::string fullPath = fmt::format("{}/{}", folder, path);
    if (byPath_.contains(fullPath) || IsDefined(fullPath)) return fullPath;
  }
  return IsDefined(path) ? std::optional(std::string(path)) : std::nullopt;
}

void AssetLibrary::FailMissing(std::string_view path, const RefTarget& target) const {
  std::string_view folder = FoldersFor(target).front();
  if (path.starts_with("scenes/")) {
    folder = "scenes";
    path.remove_prefix(folder.size() + 1);
  }
  std::vector<std::string> valid;
  for (const std::string& file : ContentFiles::Get().List(folder)) {
    for (const std::string& each : PathsIn(file)) valid.push_back(each.substr(folder.size() + 1));
  }
  throw std::runtime_error(fmt::format("content/{} has no '{}'{}", folder, path, SuggestNearest(path, valid)));
}

// `base` points into `node`, so its text has to be used before `extends` is erased. The base is
// sought in `folder` first and then beside the asset, and `node` is merged in after it.
DataNode AssetLibrary::Extend(DataNode node, const std::string& fullPath, std::string_view folder, int depth) const {
  const DataNode* base = node.Find("extends");
  if (!base) return node;
  if (depth > kDeepestExtends) base->Fail(fmt::format("'{}' extends itself", base->AsText()));
  std::string basePath = fmt::format("{}/{}", folder, base->AsText());
  if (!IsDefined(basePath)) basePath = Beside(fullPath, base->AsText());
  if (!IsDefined(basePath)) base->Fail(fmt::format("there is no '{}' to extend", base->AsText()));
  DataNode merged = Definition(basePath, depth + 1);
  // A field that no file of the chain gives may be missing from any of them: a failure names them all.
  // An empty file is named at its first line.
  std::string chain =
      merged.IsNull() || merged.Place().empty() ? ContentFiles::Get().WithEnding(basePath) + ":1" : merged.Place();
  if (merged.context()) chain += ", " + *merged.context();
  node.Erase("extends");
  merged.Merge(node);
  merged.SetContext("extending " + chain);
  return merged;
}

// The path must be defined, as the row is dereferenced unchecked. A row is merged over the fields
// that its table shares.
DataNode AssetLibrary::Definition(const std::string& fullPath, int depth) const {
  ContentFiles& files = ContentFiles::Get();
  const std::string folder = fullPath.substr(0, fullPath.find('/'));
  if (const std::string file = files.WithEnding(fullPath); !file.empty()) {
    return Extend(files.Parse(file), fullPath, folder, depth);
  }
  const DataNode& row = *FindRow(fullPath);
  DataNode shared = DataNode::Map().PlacedAt(row);
  for (const auto& member : files.Parse(ParentOf(fullPath) + ".yaml").Members()) {
    if (member.key.AsText() != "assets") shared.Members().push_back(member);
  }
  // A row that extends something replaces the table's `extends` instead of adding to it.
  if (row.Find("extends")) shared.Erase("extends");
  DataNode merged = Extend(std::move(shared), fullPath, folder, depth);
  if (!row.IsNull()) merged.Merge(Extend(row, fullPath, folder, depth));
  return merged;
}

DataNode AssetLibrary::TemplateDefinition(const DataNode& path) const {
  const RefTarget target = RefTarget::Of<SceneObject>();
  const auto fullPath = Locate(path.AsText(), target);
  if (!fullPath) path.Blame([&] { FailMissing(path.AsText(), target); });
  return Definition(*fullPath);
}

// Tells the type without building the asset. The added `.yaml` lets a row be judged by its own
// folder: `data/parts/blaster.yaml` lies in `data/parts`, though the row stands in
// `data/parts.yaml`.
const TypeInfo& AssetLibrary::TypeAt(const std::string& fullPath) const {
  if (const auto loaded = byPath_.find(fullPath); loaded != byPath_.end()) return loaded->second->Type();
  const std::string file = ContentFiles::Get().WithEnding(fullPath);
  if (file.empty() || IsYaml(file)) return TypeOfDefinition(Definition(fullPath), DefaultType(fullPath + ".yaml"));
  if (const TypeInfo* type = DefaultType(file)) return *type;
  throw DataError(file + ":1: no kind of asset is read from such a file");
}

Object& AssetLibrary::Offer(Asset& asset, const RefTarget& target) {
  // A plain `Object` target would accept a template itself, so it skips this test and gets what
  // `Pick` finds from the template's root. Other assets are accepted for it further down.
  if (target.type != &TypeOf<Object>() && target.Accepts(asset)) return asset;
  if (const auto* holder = Cast<Template>(&asset)) return ContentContext::Pick(*holder->root(), target);
  if (target.Accepts(asset)) return asset;
  throw std::runtime_error(fmt::format("'{}' is a {}, not a {}", asset.path(), asset.Type().name, target.Name()));
}

Object& AssetLibrary::Load(std::string_view path, const RefTarget& target, const DataNode* place) {
  Object* loaded = nullptr;
  (place ? *place : DataNode()).Blame([&] {
    const auto fullPath = Locate(path, target);
    if (!fullPath) FailMissing(path, target);
    loaded = &Offer(LoadAt(*fullPath), target);
  });
  return *loaded;
}

Asset& AssetLibrary::LoadAt(const std::string& fullPath) {
  // This also ends circles: an asset still being filled is found here and returned half read.
  if (const auto loaded = byPath_.find(fullPath); loaded != byPath_.end()) return *loaded->second;
  const std::string file = ContentFiles::Get().WithEnding(fullPath);
  if (!file.empty() && !IsYaml(file)) {
    return Make(TypeAt(fullPath), fullPath, [&](Asset& asset) {
      // The empty node carries the file's name, so that a refusal from `ReadFile` is reported
      // against that file. The ending passed on includes its dot.
      DataNode::Parse("", file).Blame([&] {
        asset.ReadFile(file.substr(file.rfind('.')), ContentFiles::Get().Read(file));
        asset.AfterRead();
      });
    });
  }
  DataNode definition = Definition(fullPath);
  ContentContext context(fullPath);
  const TypeInfo& type = TypeOfDefinition(definition, DefaultType(fullPath + ".yaml"));
  Asset* made = nullptr;
  definition.Where().Blame(
      [&] { made = &Make(type, fullPath, [&](Asset& asset) { Fill(asset, std::move(definition), context); }); });
  return *made;
}

// `Make` gets an empty path, so nothing is kept in `byPath_` and each reading makes a new
// instance. A target that is neither an asset nor a template gives no type to fall back on, so the
// node then needs `is`.
Object& AssetLibrary::LoadInline(const DataNode& node, const RefTarget& target, const std::string& hostPath,
                                 ReadContext& context) {
  const bool isAsset = target.type && target.type->IsA(TypeOf<Asset>());
  const TypeInfo* fallback = WantsTemplate(target) ? &TypeOf<Template>() : isAsset ? target.type : nullptr;
  DataNode definition = Extend(node, hostPath, FoldersFor(target).front(), 0);
  const auto fill = [&](Asset& asset) {
    // Written in a file, it is read once with that file; written in a text read at run time, it is made each time.
    asset.fromContent_ = !hostPath.empty();
    Fill(asset, std::move(definition), context);
  };
  Object* made = nullptr;
  node.Blame([&] { made = &Offer(Make(TypeOfDefinition(definition, fallback), "", fill), target); });
  return *made;
}

void AssetLibrary::Fill(Asset& asset, DataNode definition, ReadContext& context) {
  NoteUse(asset.Type(), definition);
  definition.Erase("is");
  if (auto* holder = Cast<Template>(&asset)) return holder->Build(std::move(definition));
  detail::ReadObject(asset, definition, context);
}

// Creates an asset, lets `fill` read it and enables it, with all it loaded, at the end of the
// outermost load. When A loads B, `loadDepth_` goes 1, 2, 1, 0: B is filled first and waits, then
// A ends the load and B is enabled before A. The cast is unchecked, so `type` must derive from
// `Asset`.
Asset& AssetLibrary::Make(const TypeInfo& type, const std::string& fullPath, const std::function<void(Asset&)>& fill) {
  const size_t ownedBefore = owned_.size();
  // Registered before it is filled, so that assets may refer to each other in circles.
  Asset& asset = *owned_.emplace_back(static_cast<Asset*>(type.Create().release()));
  asset.path_ = fullPath;
  asset.name_ = LastPart(fullPath);
  asset.fromContent_ = !fullPath.empty();
  if (!fullPath.empty()) byPath_[fullPath] = &asset;

  ++loadDepth_;
  try {
    fill(asset);
  } catch (...) {
    // Whatever was loaded meanwhile may point at the broken one, so it goes too.
    --loadDepth_;
    // With 5 owned before and two more loaded by the broken one, the size falls from 8 to 5,
    // newest first.
    while (owned_.size() > ownedBefore) {
      const std::unique_ptr<Asset> broken = std::move(owned_.back());
      owned_.pop_back();
      byPath_.erase(broken->path_);
    }
    throw;
  }
  filled_.push_back(&asset);
  if (--loadDepth_ > 0) return asset;

  // The list is taken away first, so that an asset loaded by an `OnEnable` forms a load of its own
  // and does not grow the list being walked.
  for (const Ref<Asset>& each : std::exchange(filled_, {})) {
    // Empty for one that was filled within a load that failed later.
    if (!each) continue;
    enabled_.push_back(each);
    Guard([&] { each->OnEnable(); });
  }
  return asset;
}

// Neither `path_` nor `byPath_` is touched, so no load by path returns this asset and `Destroy`
// accepts it. It is enabled at once, even in the middle of a load.
Asset& AssetLibrary::Adopt(std::unique_ptr<Asset> made) {
  Asset& asset = *owned_.emplace_back(std::move(made));
  enabled_.push_back(&asset);
  Guard([&] { asset.OnEnable(); });
  return asset;
}

void AssetLibrary::Destroy(Asset& asset) {
  if (!asset.path_.empty()) return LogError("'{}' is shared content and cannot be destroyed", asset.path_);
  // The erase tells whether it was enabled, so `OnDisable` does not run for one already disabled.
  if (std::erase(enabled_, Ref<Asset>(&asset))) Guard([&] { asset.OnDisable(); });
  // Looked up only now, as `OnDisable` may itself make or destroy assets and so move the entries.
  const auto place = std::ranges::find(owned_, &asset, &std::unique_ptr<Asset>::get);
  if (place == owned_.end()) return;
  asset.Retire();
  World::Get().Bury(std::move(*place));
  owned_.erase(place);
}

void AssetLibrary::Close() {
  while (!enabled_.empty()) {
    const Ref<Asset> asset = enabled_.back();
    // Popped before the call, so that an `OnDisable` which destroys its own asset is not run
    // again. The loop also takes in assets enabled meanwhile.
    enabled_.pop_back();
    if (asset) Guard([&] { asset->OnDisable(); });
  }
  byPath_.clear();
  for (auto& asset : std::exchange(owned_, {})) {
    asset->Retire();
    World::Get().Bury(std::move(asset));
  }
}

void AssetLibrary::NoteUse(const TypeInfo& type, const DataNode& place) {
  const std::string where = place.Place();
  // `data/a.yaml:3` is noted as `data/a.yaml`.
  uses_[&type].insert(where.substr(0, where.rfind(':')));
}

Asset& detail::CreateAsset(const TypeInfo& type) {
  return AssetLibrary::Get().Adopt(std::unique_ptr<Asset>(static_cast<Asset*>(type.Create().release())));
}

Asset& detail::CloneAsset(Asset& original) {
  std::unique_ptr<Asset> copy(static_cast<Asset*>(original.Type().Create().release()));
  copy->SetName(original.name() + "(Clone)");
  CopyContext context;
  // Entered before copying, so that a reference of the original to itself leads to the copy.
  context.copies[original.handle().slot] = copy.get();
  CopyObject(*copy, original, context);
  return AssetLibrary::Get().Adopt(std::move(copy));
}

void DestroyAsset(Ref<Asset> asset) {
  if (asset) AssetLibrary::Get().Destroy(*asset);
}

}  // namespace engine
