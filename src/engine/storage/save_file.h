#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/reflection/codec.h"
#include "engine/storage/disk.h"

namespace engine {

ENGINE_ENUM(SaveEncryption, None, AES);

/// The password that encrypted save files are made with: the application's, by default the build's setting
/// (`QUAZRIG_SAVE_PASSWORD`); a test may change it for its run. With none, encrypted records are written in plain text,
/// with a warning.
std::string& SavePassword();

/// Rewrites the save files that older builds encrypted with the key kept in `save.key`, then removes that key.
void MoveOffTheLegacyKey();

/// Values under text keys, as JSON in one file of the data folder. This only names the file: each call goes to the
/// disk. A value is anything with a `Codec`, such as an ENGINE_RECORD.
///
/// A damaged file is set aside and its backup used, with a warning. A failed write or a wrong password throws
/// `StorageError`, a value of the wrong shape `DataError`; the file then stays as it was.
class SaveFile {
 public:
  static constexpr std::string_view kDefaultName = "save.json";

  /// `name` must be a plain file name. A file that was once encrypted stays so.
  explicit SaveFile(std::string_view name = kDefaultName, SaveEncryption encryption = SaveEncryption::None);

  /// Gives `fallback` when the file or the key is missing.
  template <class T>
  T Load(std::string_view key, T fallback = {}) const {
    const auto node = Read(key);
    return node ? ReadValue<T>(*node) : std::move(fallback);
  }
  template <class T>
  void Save(std::string_view key, const T& value) const {
    Write(key, WriteValue(value));
  }

  std::optional<DataNode> Read(std::string_view key) const;
  void Write(std::string_view key, DataNode value) const;
  bool HasKey(std::string_view key) const { return Read(key).has_value(); }
  void DeleteKey(std::string_view key) const;

  bool Exists() const;
  /// Writes the file again under the build's password when it was made with the old kept key.
  void RewriteLegacy() const;
  /// Removes the file with all its keys.
  void Delete() const;
  /// Removes every save file with its backup, and the old kept key: all that this layer writes. Other files of the
  /// data folder stay. Throws `StorageError` when one cannot be removed.
  static void DeleteAll();
  const std::filesystem::path& path() const { return path_; }

 private:
  struct Contents {
    DataNode values = DataNode::Map();
    std::string json;
    bool encrypted = false;
    bool legacy = false;
  };
  Contents ReadContents() const;
  void WriteChanges(const Contents& contents) const;

  std::filesystem::path path_;
  SaveEncryption encryption_;
};

}  // namespace engine
