/*
 * Keeps a map of values as JSON in one file per name, and makes each change by reading the whole
 * file, changing the map and writing everything back. ReadContents also finds out how the file was
 * encrypted, and WriteChanges needs that to keep an encrypted file so and to skip a write that
 * would change nothing. No values are held between calls, so two objects with the same name see
 * each other's writes. A hook before the splash phase moves files made with the old kept key to
 * the build's password.
 */
#include "engine/storage/save_file.h"

#include "engine/core/build_settings.h"
#include "engine/core/log.h"
#include "engine/core/phases.h"
#include "engine/core/run_state.h"
#include "engine/scene/application.h"
#include "engine/storage/cipher.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path LegacyKeyFile() { return App::Config().dataDir / "save.key"; }

/// What a file that was read needs for decrypting.
std::optional<std::string> PasswordFor(std::string_view bytes) {
  // The old kind is tested first, since such a file needs its kept key even when the build has a
  // password.
  if (cipher::IsLegacy(bytes)) return cipher::LegacyPassword(LegacyKeyFile());
  if (SavePassword().empty()) return std::nullopt;
  return SavePassword();
}

/// Said once a run: with no password, records meant to be encrypted are kept in plain text.
struct PlainWarning {
  bool given = false;
};

bool IsPlainName(std::string_view name) {
  using namespace std::string_view_literals;
  // The literal carries its length, so the zero character is among those searched for; a plain C
  // string would end before it. Separators and dot names would lead out of the saves folder.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

}  // namespace

std::string& SavePassword() {
  // The configured password is copied on first use in a run; a change through the returned
  // reference leaves the configuration alone.
  struct Setting {
    std::string password{App::Config().savePassword};
  };
  return PerRun<Setting>().password;
}

SaveFile::SaveFile(std::string_view name, SaveEncryption encryption)
    : path_(App::Config().dataDir / "saves" / name), encryption_(encryption) {
  if (!IsPlainName(name)) throw StorageError("'" + std::string(name) + "' is no name for a save file");
}

std::optional<DataNode> SaveFile::Read(std::string_view key) const {
  const Contents contents = ReadContents();
  const DataNode* value = contents.values.Find(key);
  return value ? std::optional(*value) : std::nullopt;
}

void SaveFile::Write(std::string_view key, DataNode value) const {
  Contents contents = ReadContents();
  contents.values.Set(key, std::move(value));
  WriteChanges(contents);
}

void SaveFile::DeleteKey(std::string_view key) const {
  Contents contents = ReadContents();
  // Without the key there is nothing to write, so deleting from a missing file does not create
  // one.
  if (!contents.values.Find(key)) return;
  contents.values.Erase(key);
  WriteChanges(contents);
}

bool SaveFile::Exists() const { return fs::exists(path_) || fs::exists(BackupOf(path_)); }

void SaveFile::Delete() const {
  // The backup first: left behind alone, it would bring the file back.
  for (const fs::path& file : {BackupOf(path_), path_}) {
    std::error_code error;
    fs::remove(file, error);
    if (error) throw StorageError("cannot delete " + file.string() + ": " + error.message());
  }
}

SaveFile::Contents SaveFile::ReadContents() const {
  Contents contents;
  // Returning false marks the bytes as damaged, which lets the backup be tried. A wrong password
  // throws instead, so that a sound file is not set aside.
  const auto accept = [&](const std::string& bytes) {
    contents.encrypted = cipher::IsIntact(bytes);
    contents.legacy = cipher::IsLegacy(bytes);
    const auto password = contents.encrypted ? PasswordFor(bytes) : std::nullopt;
    const auto json = contents.encrypted ? (password ? cipher::Decrypt(bytes, *password) : std::nullopt) : bytes;
    if (!json) throw StorageError(path_.string() + " was saved with another password");
    try {
      contents.values = DataNode::ParseJson(*json, path_.string());
    } catch (const DataError&) {
      return false;
    }
    contents.json = *json;
    // Valid JSON that is no map, such as [1], counts as damaged too.
    return contents.values.IsMap();
  };
  // A refused attempt may have left its flags and values in the contents, so a fresh, empty set is
  // returned when no file was accepted.
  return ReadWithBackup(path_, accept) ? std::move(contents) : Contents();
}

void SaveFile::WriteChanges(const Contents& contents) const {
  if (Preferences::health() == Preferences::Health::Unreadable) {
    throw StorageError("the stored progress could not be read, so nothing is saved");
  }
  const std::string json = contents.values.ToJson();
  // A file found encrypted stays so even when this object was made with None.
  bool encrypt = contents.encrypted || encryption_ == SaveEncryption::AES;
  if (encrypt && SavePassword().empty()) {
    encrypt = false;
    if (!std::exchange(PerRun<PlainWarning>().given, true)) {
      LogWarning(
          "This build has no save password (QUAZRIG_SAVE_PASSWORD), so records meant to be encrypted, such as "
          "{}, are saved in plain text",
          path_.filename().string());
    }
  }
  // The text alone does not settle it: a plain file opened with AES, or one made with the old key,
  // is rewritten with the same values.
  if (json == contents.json && encrypt == contents.encrypted && !contents.legacy) return;
  // Text that is not valid UTF-8 would make the whole file count as damaged when it is next read.
  DataNode::ParseJson(json, path_.string());

  std::error_code reportedByTheWrite;
  fs::create_directories(path_.parent_path(), reportedByTheWrite);
  WriteWithBackup(path_, encrypt ? cipher::Encrypt(json, SavePassword()) : json);
}

void SaveFile::DeleteAll() {
  const fs::path folder = App::Config().dataDir / "saves";
  std::error_code error;
  // The names are gathered before anything is removed, because what an iterator shows of a folder
  // that changes under it is unspecified. If the folder is missing the loop does not run, and the
  // old key is still removed.
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    // A link is listed even when its target is gone; removing it leaves the target alone.
    if (entry.is_regular_file() || entry.is_symlink()) files.push_back(entry.path());
  }
  for (const fs::path& file : {LegacyKeyFile(), BackupOf(LegacyKeyFile())}) files.push_back(file);
  for (const fs::path& file : files) {
    fs::remove(file, error);
    if (error) throw StorageError("cannot remove " + file.string() + ": " + error.message());
  }
}

void SaveFile::RewriteLegacy() const {
  const Contents contents = ReadContents();
  if (contents.legacy) WriteChanges(contents);
}

void MoveOffTheLegacyKey() {
  const fs::path key = LegacyKeyFile();
  if (!fs::exists(key) && !fs::exists(BackupOf(key))) return;
  // While the stored progress cannot be read, nothing is written at all.
  if (Preferences::health() == Preferences::Health::Unreadable) return;
  // A failure leaves the loop before the key is removed, so the next start tries again. Files
  // already rewritten are then no longer of the old kind and are passed over.
  try {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(App::Config().dataDir / "saves", error)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file() || name.ends_with(".bak") || name.ends_with(".tmp") ||
          name.find(".damaged-") != name.npos)
        continue;
      SaveFile(name).RewriteLegacy();
    }
    for (const fs::path& file : {BackupOf(key), key}) fs::remove(file);
    LogInfo("the save files are encrypted with the build's password now; {} is removed", key.filename().string());
  } catch (const std::exception& failure) {
    // The key stays until every file that needs it has been rewritten.
    LogWarning("cannot rewrite the save files made with {}: {}", key.filename().string(), failure.what());
  }
}

namespace {
ENGINE_PHASE_HOOK(Phase::BeforeSplash, -100, MoveOffTheLegacyKey);
}  // namespace

}  // namespace engine
