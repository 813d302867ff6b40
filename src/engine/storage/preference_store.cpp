#include "engine/storage/preference_store.h"

#include <sqlite3.h>

#include <limits>

#include "engine/core/log.h"
#include "engine/storage/disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The file can be read, but what it holds is no preference store.
struct Damaged : StorageError {
  using StorageError::StorageError;
};

struct Release {
  void operator()(sqlite3* connection) const { sqlite3_close(connection); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  void operator()(unsigned char* memory) const { sqlite3_free(memory); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Release>;

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

PreferenceStore::Value ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL:
      return std::numeric_limits<float>::quiet_NaN();  // SQLite's way of storing it.
    default:
      return TextAt(row, column);
  }
}

int Bind(sqlite3_stmt* statement, int slot, int value) { return sqlite3_bind_int(statement, slot, value); }
int Bind(sqlite3_stmt* statement, int slot, float value) { return sqlite3_bind_double(statement, slot, value); }
int Bind(sqlite3_stmt* statement, int slot, const std::string& text) {
  return sqlite3_bind_text64(statement, slot, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

class PreferenceStore::Database {
 public:
  explicit Database(const char* file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file, &connection);
    connection_.reset(connection);
    Check(result);
  }

  void Run(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

  Values ReadAll() {
    const Statement check = Prepare("PRAGMA integrity_check");
    if (!Step(check) || TextAt(check.get(), 0) != "ok") throw Damaged("it fails the integrity check");
    Values values;
    for (const Statement rows = Prepare("SELECT key, value FROM preferences"); Step(rows);) {
      values.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
    }
    return values;
  }

  /// False when the file reads but refuses every write, as one whose header asks for a newer format to write it does.
  bool AcceptsWrites() {
    // Only a change to the file shows it; this one is rolled back, also when it fails and the connection closes.
    const int result =
        sqlite3_exec(connection_.get(), "BEGIN; CREATE TABLE write_probe (x); ROLLBACK", nullptr, nullptr, nullptr);
    if (result == SQLITE_READONLY) return false;
    Check(result);
    return true;
  }

  /// Makes `keys` what they are in `values`. After a failure, closing the database rolls back.
  void Write(const Keys& keys, const Values& values) {
    Run("BEGIN; CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    const Statement put = Prepare("REPLACE INTO preferences VALUES (?, ?)");
    const Statement erase = Prepare("DELETE FROM preferences WHERE key = ?");
    for (const std::string& key : keys) {
      const auto entry = values.find(key);
      const Statement& statement = entry == values.end() ? erase : put;
      Check(Bind(statement.get(), 1, key));
      if (statement == put)
        Check(std::visit([&](const auto& value) { return Bind(put.get(), 2, value); }, entry->second));
      Step(statement);
      sqlite3_reset(statement.get());
    }
    Run("COMMIT");
  }

  /// The bytes of a database file that holds `keys`.
  static std::string Image(const Keys& keys, const Values& values) {
    Database database(":memory:");
    database.Write(keys, values);
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, Release> bytes(
        sqlite3_serialize(database.connection_.get(), "main", &size, 0));
    if (!bytes) throw StorageError("out of memory");
    return {bytes.get(), bytes.get() + size};
  }

 private:
  int Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const char* message = sqlite3_errmsg(connection_.get());
    // The statements are fixed, so a plain error means that the table is gone.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw Damaged(message);
    throw StorageError(message);
  }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
  }

  bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

  std::unique_ptr<sqlite3, Release> connection_;
};

PreferenceStore::PreferenceStore(fs::path file) : file_(std::move(file)) {
  try {
    Load();
    mayWrite_ = true;
  } catch (const std::exception& failure) {
    LogError("cannot read {}: {}; no preference will be saved in this run", file_.string(), failure.what());
  }
}

PreferenceStore::~PreferenceStore() {
  Commit();
  WriteBackup();
}

void PreferenceStore::Load() {
  if (LoadFrom(file_)) return;
  // A log that has lost its database must not be replayed into the next one.
  if (const auto log = WithSuffix(file_, "-wal"); fs::exists(log)) SetAside(log);
  if (!LoadFrom(BackupOf(file_))) return;
  LogWarning("using the last good copy of {}", file_.string());
  changed_ = AllKeys();
}

bool PreferenceStore::LoadFrom(const fs::path& file) {
  if (!fs::exists(file)) return false;
  try {
    bool writable = false;
    {
      Database database(file.c_str());
      values_ = database.ReadAll();
      writable = database.AcceptsWrites();
    }
    if (!writable) {
      // Every save would fail for good: the next commit writes what it held into a new file.
      LogWarning("{} takes no more writes; it is kept as {}", file.string(), SetAside(file).string());
      changed_ = AllKeys();
    }
    return true;
  } catch (const Damaged& damage) {
    LogWarning("{} is damaged ({}); it is kept as {}", file.string(), damage.what(), SetAside(file).string());
    return false;
  }
}

PreferenceStore::Keys PreferenceStore::AllKeys() const {
  Keys keys;
  for (const auto& [key, value] : values_) keys.insert(keys.end(), key);
  return keys;
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? nullptr : &entry->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
  if (const Value* held = Find(key); held && *held == value) return;
  values_.insert_or_assign(*changed_.emplace(key).first, std::move(value));
}

void PreferenceStore::Erase(std::string_view key) {
  if (Find(key)) values_.erase(*changed_.emplace(key).first);
}

void PreferenceStore::Clear() {
  changed_.merge(AllKeys());
  values_.clear();
}

void PreferenceStore::Commit() {
  if (changed_.empty() || !mayWrite_) return;
  try {
    if (!database_) {
      // The file appears whole, so that an empty one can only mean damage.
      if (!fs::exists(file_)) WriteFileAtomically(file_, Database::Image(AllKeys(), values_));
      database_ = std::make_unique<Database>(file_.c_str());
      database_->Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    }
    CheckForDiskFault(file_);
    database_->Write(changed_, values_);
    changed_.clear();
    backupStale_ = true;
    failing_ = false;
  } catch (const std::exception& failure) {
    database_.reset();
    if (!std::exchange(failing_, true)) LogError("cannot save {}: {}", file_.string(), failure.what());
    // A file that broke while the game ran is replaced by the next start, from this copy.
    backupStale_ |= dynamic_cast<const Damaged*>(&failure) != nullptr;
  }
}

void PreferenceStore::WriteBackup() {
  if (!std::exchange(backupStale_, false)) return;
  try {
    WriteFileAtomically(BackupOf(file_), Database::Image(AllKeys(), values_));
  } catch (const std::exception& failure) {
    LogWarning("cannot back up the preferences: {}", failure.what());
  }
}

}  // namespace engine
