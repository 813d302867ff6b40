#pragma once

#include <string>
#include <string_view>

#include "engine/core/objects/ref.h"

namespace engine {

/// Data shared by reference: one instance for each path, alive until the run ends.
class Asset : public Object {
 public:
  /// Its identity, such as "data/parts/blaster". Empty for one written inline or made at run time.
  const std::string& path() const { return path_; }
  /// Read from a content file, as the file's own or written inline in it: loaded once a run, not made while playing.
  bool IsContent() const { return fromContent_; }
  /// The last part of the path, unless it was renamed.
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  /// Once loaded, after the assets it refers to.
  virtual void OnEnable() {}
  /// When it is destroyed or the run ends.
  virtual void OnDisable() {}
  /// Gets the bytes of a file whose ending the type claims with FILE_ENDING. Throw to refuse them.
  virtual void ReadFile(std::string_view ending, std::string bytes) {}

 private:
  ENGINE_TYPE(Asset, Object);
  friend class AssetLibrary;

  std::string path_;
  std::string name_;
  bool fromContent_ = false;
};

namespace detail {

Asset& CreateAsset(const TypeInfo& type);
Asset& CloneAsset(Asset& original);

}  // namespace detail

/// A new, enabled asset. It lasts until `DestroyAsset` or the end of the run, so whoever makes them often destroys
/// them.
template <Described T>
Ref<T> CreateAsset() {
  return static_cast<T*>(&detail::CreateAsset(TypeOf<T>()));
}

/// A copy with its own records and modules, which shares the assets that the original refers to.
template <class T>
Ref<T> CloneAsset(Ref<T> original) {
  return static_cast<T*>(&detail::CloneAsset(*original));
}

/// Destroys an asset made at run time. An empty reference is harmless.
void DestroyAsset(Ref<Asset> asset);

}  // namespace engine
