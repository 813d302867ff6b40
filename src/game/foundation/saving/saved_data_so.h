#pragma once

#include <optional>

#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "game/foundation/saving/serializable_asset_so.h"

namespace qz {

/// The base of saved records: `struct League : SavedData { ENGINE_RECORD(League, SavedData); ... };`
struct SavedData {
  ENGINE_RECORD(SavedData);
};

/// A `SavedDataSO`, whatever its record. Several may share one file under different keys.
class SavedDataSOBase : public SerializableAssetSO {
 public:
  virtual bool IsLoaded() const = 0;
  /// Writes the record, if one is held. When the disk refuses, the record stays held, the first refusal in a row is
  /// logged, and the next save tries again.
  virtual void Save() = 0;
  /// Replaces the record with the stored one, or with the default when none is stored. Throws when it is unreadable.
  virtual void Load() = 0;
  /// Drops the record and deletes the whole file, with what other assets keep in it.
  virtual void Delete() = 0;
  bool IsSaveFileExist() const { return File().Exists(); }
  virtual void NotifyEventDataLoaded() { onDataLoaded.Raise(); }
  /// The file that holds the record, perhaps beside others.
  SaveFile File() const { return SaveFile(m_SaveFileName, m_EncryptionType); }

  Event<> onDataLoaded;

 protected:
  std::string m_SaveFileName;
  std::string m_Key = "default";
  SaveEncryption m_EncryptionType = SaveEncryption::None;

 private:
  ENGINE_TYPE(SavedDataSOBase, SerializableAssetSO);
};

/// An asset that keeps one record of type `T` in a save file. Change `data()` in place, then call `Save` or leave that
/// to the `SavedDataManager`.
///
/// When the stored record cannot be read, the run goes on with the default one and does not save over it.
template <class T>
class SavedDataSO : public SavedDataSOBase {
 public:
  /// Loads the record when none is held. The reference is good until `Delete`.
  virtual T& data() {
    if (!m_Data) Guard([this] { Load(); });
    return m_Data.value();
  }
  T& GetData() { return data(); }
  /// Writes nothing.
  virtual void SetData(T record) { m_Data = std::move(record); }
  virtual T defaultData() { return T{}; }

  bool IsLoaded() const override { return m_Data.has_value(); }
  void Load() override {
    T fallback = defaultData();
    try {
      const auto stored = File().Read(m_Key);
      m_Data = stored ? ReadValue<T>(*stored) : std::move(fallback);
    } catch (const std::exception&) {
      // Whatever record is held, writing it would destroy what the file holds.
      isStandIn = true;
      if (!m_Data) Adopt(std::move(fallback));
      throw;
    }
    isStandIn = false;
    NotifyEventDataLoaded();
  }
  void Save() override {
    if (isStandIn) return LogWarning("{} is not saved, as what it stored could not be read", name());
    // The game waits for stored progress that it could not read, and what it holds meanwhile is no one's.
    if (!m_Data || Preferences::health() == Preferences::Health::Unreadable) return;
    try {
      File().Save(m_Key, *m_Data);
      isRefused = false;
    } catch (const StorageError& failure) {
      // A full disk refuses every save of the run; once in the log is enough.
      if (!std::exchange(isRefused, true)) LogError("cannot save {}: {}", name(), failure.what());
    }
  }
  void Delete() override {
    m_Data.reset();
    isStandIn = false;
    File().Delete();
  }

 protected:
  std::optional<T> m_Data;

 private:
  ENGINE_GENERIC_TYPE(SavedDataSO, SavedDataSOBase) {}

  void Adopt(T standIn) {
    m_Data = std::move(standIn);
    NotifyEventDataLoaded();
  }

  bool isStandIn = false;
  bool isRefused = false;
};

}  // namespace qz
