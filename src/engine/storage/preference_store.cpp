#include "engine/storage/preference_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/storage/disk.h"
#include "engine/storage/sqlite_vfs.h"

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

/// The value in its kind, brought within what the kind holds: an integer beyond 32 bits or a number beyond a float's
/// reach reads as the nearest bound, with a warning naming the key.
PreferenceStore::Value ValueAt(sqlite3_stmt* row, int column, std::string_view key) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(row, column);
      const auto bounded = std::clamp<sqlite3_int64>(value, INT32_MIN, INT32_MAX);
      if (bounded != value) LogWarning("The integer stored under \"{}\" is out of range; {} is used", key, bounded);
      return static_cast<int>(bounded);
    }
    case SQLITE_FLOAT: {
      const double value = sqlite3_column_double(row, column);
      constexpr double kMost = std::numeric_limits<float>::max();
      if (std::isfinite(value) && std::abs(value) > kMost) {
        LogWarning("The number stored under \"{}\" is out of range; the nearest bound is used", key);
        return static_cast<float>(std::copysign(kMost, value));
      }
      return static_cast<float>(value);
    }
    case SQLITE_NULL:
      return std::numeric_limits<float>::quiet_NaN();  // SQLite's way of storing it.
    default:
      return TextAt(row, column);
  }
}

/// The file as a URI that reads it as it stands, taking no lock and making no file beside it.
std::string ImmutableUri(const fs::path& file) {
  std::string uri = "file:";
  for (const char letter : fs::absolute(file).string()) {
    if (letter == '%' || letter == '?' || letter == '#') {
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    } else {
      uri += letter;
    }
  }
  return uri + "?immutable=1";
}

int Bind(sqlite3_stmt* statement, int slot, int value) { return sqlite3_bind_int(statement, slot, value); }
int Bind(sqlite3_stmt* statement, int slot, float value) { return sqlite3_bind_double(statement, slot, value); }
int Bind(sqlite3_stmt* statement, int slot, const std::string& text) {
  return sqlite3_bind_text64(statement, slot, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

class PreferenceStore::Database {
 public:
  enum class Mode { Write, Read, ReadAsItStands };

  explicit Database(const fs::path& file, Mode mode = Mode::Write) {
    sqlite3* connection = nullptr;
    const std::string name = mode == Mode::ReadAsItStands ? ImmutableUri(file) : file.string();
    const int flags = mode == Mode::Write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                          : SQLITE_OPEN_READONLY | (mode == Mode::ReadAsItStands ? SQLITE_OPEN_URI : 0);
    const int result = sqlite3_open_v2(name.c_str(), &connection, flags, file == ":memory:" ? nullptr : StorageVfs());
    connection_.reset(connection);
    Check(result);
  }

  void Run(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

  Values ReadAll() {
    const Statement check = Prepare("PRAGMA integrity_check");
    if (!Step(check) || TextAt(check.get(), 0) != "ok") throw Damaged("it fails the integrity check");
    Values values;
    for (const Statement rows = Prepare("SELECT key, value FROM preferences"); Step(rows);) {
      std::string key = TextAt(rows.get(), 0);
      Value value = ValueAt(rows.get(), 1, key);
      values.emplace(std::move(key), std::move(value));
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
    // Small pages: a commit of one changed value writes one page.
    database.Run("PRAGMA page_size = 1024");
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

PreferenceStore::PreferenceStore(fs::path file) : file_(std::move(file)) { Load(); }

PreferenceStore::~PreferenceStore() {
  Commit();
  WriteBackup();
}

void PreferenceStore::Load() {
  const Outcome main = LoadFrom(file_);
  if (main == Outcome::Read) {
    mayWrite_ = true;
    return;
  }
  const std::string mainProblem = problem_;
  if (main == Outcome::Damaged) {
    // A log that has lost its database must not be replayed into the next one.
    if (const auto log = WithSuffix(file_, "-wal"); fs::exists(log)) {
      try {
        SetAside(log);
      } catch (const StorageError& failure) {
        problem_ = failure.what();
        return LogError("cannot read {}: {}; nothing is saved until it can be", file_.string(), problem_);
      }
    }
  }
  const Outcome backup = LoadFrom(BackupOf(file_));
  if (backup == Outcome::Read) {
    LogWarning("using the last good copy of {}", file_.string());
    changed_ = AllKeys();
    urgent_ = true;
    mayWrite_ = true;
    // What could not be opened is moved out of the way, never written over.
    setAside_ = main == Outcome::Unopenable;
    problem_ = mainProblem;
    return;
  }
  values_.clear();
  if (main == Outcome::Unopenable || backup == Outcome::Unopenable) {
    // Stored progress that cannot be read now may well be readable later: starting afresh over it would lose it.
    if (main == Outcome::Unopenable) problem_ = mainProblem;
    return LogError("cannot read {}: {}; nothing is saved until it can be", file_.string(), problem_);
  }
  problem_.clear();
  mayWrite_ = true;
}

PreferenceStore::Outcome PreferenceStore::LoadFrom(const fs::path& file) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (status.type() == fs::file_type::not_found) return Outcome::Absent;
  const auto unopenable = [&](std::string_view why) {
    problem_ = why;
    LogWarning("cannot open {}: {}", file.string(), why);
    return Outcome::Unopenable;
  };
  if (error) return unopenable(error.message());
  const auto damaged = [&](std::string_view why) {
    try {
      LogWarning("{} is damaged ({}); it is kept as {}", file.string(), why, SetAside(file).string());
      return Outcome::Damaged;
    } catch (const StorageError& failure) {
      return unopenable(failure.what());
    }
  };
  // A FIFO would keep the database waiting for ever, and a folder holds nothing of ours.
  if (!fs::is_regular_file(status)) return damaged("it is not a regular file");

  std::string firstFailure;
  for (const auto mode : {Database::Mode::Write, Database::Mode::Read, Database::Mode::ReadAsItStands}) {
    // Read as it stands, a file would lose what its log holds.
    if (mode == Database::Mode::ReadAsItStands && fs::file_size(WithSuffix(file, "-wal"), error) > 0 && !error) break;
    try {
      bool writable = false;
      {
        Database database(file, mode);
        values_ = database.ReadAll();
        writable = mode == Database::Mode::Write && database.AcceptsWrites();
      }
      if (mode != Database::Mode::Write) {
        // A full disk or a folder closed to writing: play on with what is stored, and save once the disk lets us.
        LogWarning("{} can only be read ({}); progress is not saved until it can be written", file.string(),
                   firstFailure);
        problem_ = firstFailure;
        readOnly_ = true;
      } else if (!writable) {
        // Every save would fail for good: the next commit writes what it held into a new file.
        LogWarning("{} takes no more writes; it is kept as {}", file.string(), SetAside(file).string());
        changed_ = AllKeys();
      }
      return Outcome::Read;
    } catch (const Damaged& damage) {
      return damaged(damage.what());
    } catch (const StorageError& failure) {
      if (firstFailure.empty()) firstFailure = failure.what();
    }
  }
  return unopenable(firstFailure);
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

void PreferenceStore::Set(std::string_view key, Value value, bool urgent) {
  if (const Value* held = Find(key); held && *held == value) return;
  values_.insert_or_assign(*changed_.emplace(key).first, std::move(value));
  ++revision_;
  urgent_ |= urgent;
}

void PreferenceStore::Erase(std::string_view key) {
  if (!Find(key)) return;
  values_.erase(*changed_.emplace(key).first);
  ++revision_;
  urgent_ = true;
}

void PreferenceStore::Clear() {
  changed_.merge(AllKeys());
  values_.clear();
  ++revision_;
  urgent_ = true;
}

void PreferenceStore::Commit() {
  if (changed_.empty() || !mayWrite_) return;
  try {
    if (setAside_) {
      for (const fs::path& file : {WithSuffix(file_, "-wal"), file_}) {
        if (fs::exists(file))
          LogWarning("{} could not be opened; it is kept as {}", file.string(), SetAside(file).string());
      }
      setAside_ = false;
    }
    if (!database_) {
      // The file appears whole, so that an empty one can only mean damage.
      if (!fs::exists(file_)) WriteFileAtomically(file_, Database::Image(AllKeys(), values_));
      database_ = std::make_unique<Database>(file_);
      // The log is folded back into the file every few pages and kept short, so that it never fills a small disk.
      database_->Run(
          "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 32;"
          "PRAGMA journal_size_limit = 65536");
    }
    CheckForDiskFault(file_);
    database_->Write(changed_, values_);
    changed_.clear();
    urgent_ = false;
    backupStale_ = true;
    failing_ = readOnly_ = false;
    problem_.clear();
  } catch (const std::exception& failure) {
    database_.reset();
    problem_ = failure.what();
    if (!std::exchange(failing_, true)) LogError("cannot save {}: {}", file_.string(), failure.what());
    // A file that broke while the game ran is replaced by the next start, from this copy.
    backupStale_ |= dynamic_cast<const Damaged*>(&failure) != nullptr;
  }
}

void PreferenceStore::WriteBackup() {
  if (!mayWrite_ || !std::exchange(backupStale_, false)) return;
  try {
    WriteFileAtomically(BackupOf(file_), Database::Image(AllKeys(), values_));
  } catch (const std::exception& failure) {
    LogWarning("cannot back up the preferences: {}", failure.what());
  }
}

PreferenceStore::Health PreferenceStore::health() const {
  if (!mayWrite_) return Health::Unreadable;
  return failing_ || readOnly_ || setAside_ ? Health::NotSaving : Health::Sound;
}

}  // namespace engine
