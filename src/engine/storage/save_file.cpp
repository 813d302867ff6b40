#include "engine/storage/save_file.h"

#include "engine/core/build_settings.h"
#include "engine/scene/application.h"
#include "engine/storage/cipher.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Password() {
  if (!kBuildSettings.savePassword.empty()) return std::string(kBuildSettings.savePassword);
  return cipher::StoredPassword(App::Config().dataDir / "save.key");
}

bool IsPlainName(std::string_view name) {
  using namespace std::string_view_literals;
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

}  // namespace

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
  const auto accept = [&](const std::string& bytes) {
    contents.encrypted = cipher::IsIntact(bytes);
    const auto json = contents.encrypted ? cipher::Decrypt(bytes, Password()) : bytes;
    if (!json) throw StorageError(path_.string() + " was saved with another password");
    try {
      contents.values = DataNode::ParseJson(*json, path_.string());
    } catch (const DataError&) {
      return false;
    }
    contents.json = *json;
    return contents.values.IsMap();
  };
  return ReadWithBackup(path_, accept) ? std::move(contents) : Contents();
}

void SaveFile::WriteChanges(const Contents& contents) const {
  if (Preferences::health() == Preferences::Health::Unreadable) {
    throw StorageError("the stored progress could not be read, so nothing is saved");
  }
  const std::string json = contents.values.ToJson();
  const bool encrypt = contents.encrypted || encryption_ == SaveEncryption::AES;
  if (json == contents.json && encrypt == contents.encrypted) return;
  // Text that is not valid UTF-8 would make the whole file count as damaged when it is next read.
  DataNode::ParseJson(json, path_.string());

  std::error_code reportedByTheWrite;
  fs::create_directories(path_.parent_path(), reportedByTheWrite);
  WriteWithBackup(path_, encrypt ? cipher::Encrypt(json, Password()) : json);
}

}  // namespace engine
