#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The values behind `Preferences`: all in memory, mirrored in an SQLite file with a backup beside it. Trouble with
/// the disk is logged and never thrown, so that the game plays on.
class PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// How the stored values stand.
  enum class Health {
    Sound,       ///< Read, or there were none yet; commits reach the disk.
    NotSaving,   ///< Read, but the last commit failed (a full disk, a folder closed to writing); later ones retry.
    Unreadable,  ///< Values are stored that neither the file nor its backup let us read: nothing is ever written.
  };

  /// A damaged file is set aside, and its backup takes its place. A file that cannot be opened is left as it is.
  explicit PreferenceStore(std::filesystem::path file);
  /// Commits, and writes the backup.
  ~PreferenceStore();

  const Values& values() const { return values_; }
  const Value* Find(std::string_view key) const;
  /// A change to a counter alone (`urgent` false) does not make `HasUrgentChanges`.
  void Set(std::string_view key, Value value, bool urgent = true);
  void Erase(std::string_view key);
  void Clear();
  /// Rises with every change to the values, so that what was worked out from them can be kept until then.
  uint64_t revision() const { return revision_; }

  bool HasChanges() const { return !changed_.empty(); }
  bool HasUrgentChanges() const { return urgent_; }
  /// Whether the last commit failed.
  bool IsRefused() const { return failing_; }
  /// Writes all changes or none. After a failure the next call tries them again.
  void Commit();
  void WriteBackup();

  Health health() const;
  /// Why the values cannot be read or saved, for the player; empty while sound.
  const std::string& problem() const { return problem_; }

 private:
  class Database;
  using Keys = std::set<std::string, std::less<>>;
  enum class Outcome { Absent, Read, Damaged, Unopenable };

  void Load();
  Outcome LoadFrom(const std::filesystem::path& file);
  Keys AllKeys() const;

  std::filesystem::path file_;
  std::unique_ptr<Database> database_;  ///< Opened by the first commit.
  Values values_;
  uint64_t revision_ = 0;
  Keys changed_;
  bool urgent_ = false;
  bool mayWrite_ = false;  ///< False when the disk may hold values that could not be read.
  bool setAside_ = false;  ///< The file could not be opened, and its backup was read: the next commit moves it away.
  bool readOnly_ = false;  ///< Read without the right to write: saving waits for the first commit that succeeds.
  bool backupStale_ = false;
  bool failing_ = false;  ///< Keeps a full disk from filling the log too.
  std::string problem_;
};

}  // namespace engine
