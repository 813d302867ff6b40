#pragma once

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

  /// A damaged file is set aside, and its backup takes its place.
  explicit PreferenceStore(std::filesystem::path file);
  /// Commits, and writes the backup.
  ~PreferenceStore();

  const Values& values() const { return values_; }
  const Value* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  void Erase(std::string_view key);
  void Clear();

  /// Writes all changes or none. After a failure the next call tries them again.
  void Commit();
  void WriteBackup();

 private:
  class Database;
  using Keys = std::set<std::string, std::less<>>;

  void Load();
  bool LoadFrom(const std::filesystem::path& file);
  Keys AllKeys() const;

  std::filesystem::path file_;
  std::unique_ptr<Database> database_;  ///< Opened by the first commit.
  Values values_;
  Keys changed_;
  bool mayWrite_ = false;  ///< False when the disk may hold values that could not be read.
  bool backupStale_ = false;
  bool failing_ = false;  ///< Keeps a full disk from filling the log too.
};

}  // namespace engine
