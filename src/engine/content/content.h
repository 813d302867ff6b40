#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/reflection/codec.h"
#include "engine/scene/scene.h"

namespace engine {

/// A load by address, finished at the start of the next frame.
class AssetRequest : public Operation {
 public:
  /// Empty until it is done, after a failure and after `Release`.
  Ref<Object> result() const { return result_; }
  /// Gives up the request; its event is not raised afterwards. The asset stays loaded for others.
  void Release();
  bool IsReleased() const { return released_; }

 private:
  friend struct Content;
  Ref<Object> result_;
  bool released_ = false;
};

/// The files under content/. Paths have no ending and start from the type's folder, as in content itself.
struct Content {
  /// An asset; or, for `SceneObject` and components, the template's root or that component on it, to be given to
  /// `Instantiate`. Throws `DataError` when it is missing or broken.
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return Cast<T>(&Load(path, RefTarget::Of<T>()));
  }
  /// Empty when there is no such file; still throws when it is broken.
  template <class T>
  static Ref<T> TryLoad(std::string_view path) {
    return Exists(path, RefTarget::Of<T>()) ? Load<T>(path) : nullptr;
  }
  template <class T>
  static std::shared_ptr<AssetRequest> LoadAsync(std::string path) {
    return LoadAsync(std::move(path), RefTarget::Of<T>());
  }
  /// Every asset of this type in its folder, or in that `subFolder` of it, sorted by path.
  template <Described T>
  static std::vector<Ref<T>> LoadAll(std::string_view subFolder = "") {
    std::vector<Ref<T>> all;
    for (const Ref<Asset>& asset : LoadAll(TypeOf<T>(), subFolder)) all.push_back(static_cast<T*>(asset.get()));
    return all;
  }

  static Object& Load(std::string_view path, const RefTarget& target);
  static bool Exists(std::string_view path, const RefTarget& target);
  static std::shared_ptr<AssetRequest> LoadAsync(std::string path, const RefTarget& target);
  static std::vector<Ref<Asset>> LoadAll(const TypeInfo& type, std::string_view subFolder);

  /// The files under a folder of content/, with their endings, sorted: "locale/en/garage.yaml".
  static std::vector<std::string> ListFiles(std::string_view folder);
  static std::string ReadFile(std::string_view file);
  static const DataNode& ParseFile(std::string_view file);
  /// Looks again for files: for tests and tools that write content while running.
  static void Rescan();

  /// Loads every asset and template, builds every scene without running it, and answers the errors.
  static std::vector<std::string> CheckAll();
  /// The files loaded so far that use the type.
  static std::vector<std::string> FilesUsing(const TypeInfo& type);
};

}  // namespace engine
