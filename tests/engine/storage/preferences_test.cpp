/*
 * Changes preferences, lets frames commit them, and checks what survives restarts, damage, and
 * disks that are full or refuse writes. A result is read either through the running game or from a
 * copy of its data folder, opened as a second store to show what a kill at that moment would
 * leave. Faults come from a file size limit on the process, from the hooks in DiskFaults, or from
 * FailStep. DiskFaults belongs to one run, so a test sets it after Restart() and before the first
 * preference is touched, which is when the store opens.
 */
#include "engine/storage/preferences.h"

#include <sys/resource.h>

#include <sqlite3.h>

#include <csignal>
#include <limits>

#include "engine/storage/preference_store.h"
#include "storage_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// While it lives, this process can write nothing beyond `bytes` into any file.
class FullDisk {
 public:
  // Passing the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error instead, so it is set before the limit drops.
  explicit FullDisk(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &oldLimit_);
    // Only the soft limit is lowered: an unprivileged process could not raise the hard one again,
    // and the destructor has to.
    const rlimit limit{bytes, oldLimit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    // The limit goes first, so that it is never in force while the signal could end the process.
    setrlimit(RLIMIT_FSIZE, &oldLimit_);
    std::signal(SIGXFSZ, oldHandler_);
    // A stderr sent to a file can meet the limit too, and its error flag would stay set.
    std::clearerr(stderr);
  }

 private:
  void (*oldHandler_)(int);
  rlimit oldLimit_;
};

class PreferencesTest : public EngineTest {
 protected:
  fs::path File() const { return dataDir() / "preferences.db"; }

  /// What the next start would find under the keys "a" and "b" if the game were killed now.
  std::pair<int, int> AfterACrash() const {
    // The copy lies beside the data folder, not inside it, and takes the database's side files
    // along, where a commit may still be waiting.
    const fs::path copy = WithSuffix(dataDir(), "-crashed");
    // fs::copy fails on files that already exist, so the copy of an earlier call has to go.
    fs::remove_all(copy);
    fs::copy(dataDir(), copy);
    const PreferenceStore store(copy / "preferences.db");
    // A missing key reads as 0, so tests store other numbers to tell the two apart.
    const auto read = [&](const char* key) { return store.Find(key) ? std::get<int>(*store.Find(key)) : 0; };
    return {read("a"), read("b")};
  }

  // Both keys change in the same frame, so two different numbers read back would mean a commit
  // torn in half.
  static void SetBoth(int value) {
    Preferences::SetInt("a", value);
    Preferences::SetInt("b", value);
  }
};

TEST_F(PreferencesTest, KeepTheirKindAndValueAcrossRuns) {
  // The length is given because the text goes on past a zero byte: ten characters with a quote
  // that could end an SQL string, the zero, and a byte that is not valid UTF-8.
  const std::string awkward("12'); DROP\0\xFF", 12);
  Preferences::SetInt("int", INT32_MIN);
  // A whole number could come back as an int if only its value were stored; asking for it as an
  // int below must give the fallback, -1.
  Preferences::SetFloat("whole", 3.f);
  Preferences::SetFloat("tenth", 0.1f);
  // SQLite turns a NaN bound as a double into NULL, so this value needs care to come back as
  // itself.
  Preferences::SetFloat("nan", std::nanf(""));
  Preferences::SetString(awkward, awkward);
  Preferences::SetString("", "");
  Preferences::SetInt("gone", 1);
  // Commits "gone" first, so that the deletion has to reach a stored row and not just a pending
  // change.
  RunFrames();
  Preferences::DeleteKey("gone");
  Restart();

  EXPECT_EQ(Preferences::GetInt("int"), INT32_MIN);
  EXPECT_EQ(Preferences::GetFloat("whole"), 3.f);
  EXPECT_EQ(Preferences::GetInt("whole", -1), -1);
  EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
  EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
  EXPECT_EQ(Preferences::GetString(awkward), awkward);
  EXPECT_EQ(Preferences::GetString("", "fallback"), "");
  EXPECT_FALSE(Preferences::HasKey("gone"));

  Preferences::DeleteAll();
  // Set in the same frame as DeleteAll, and must outlive it because it came later.
  Preferences::SetInt("int", 2);
  Restart();
  EXPECT_FALSE(Preferences::HasKey("whole"));
  EXPECT_EQ(Preferences::GetInt("int"), 2);
}

TEST_F(PreferencesTest, TheRevisionRisesWithEveryChangeAndOnlyThen) {
  uint64_t seen = Preferences::Revision();
  const auto rose = [&] { return std::exchange(seen, Preferences::Revision()) != seen; };
  Preferences::SetInt("coins", 5);
  EXPECT_TRUE(rose()) << "a new key";
  Preferences::SetInt("coins", 5);
  Preferences::GetInt("coins");
  RunFrames();
  EXPECT_FALSE(rose()) << "the same value again, a read, a commit";
  Preferences::SetFloat("coins", 5.f);
  EXPECT_TRUE(rose()) << "another kind";
  Preferences::DeleteKey("coins");
  EXPECT_TRUE(rose());
  Preferences::DeleteKey("coins");
  EXPECT_FALSE(rose()) << "nothing to delete";
  Preferences::SetString("name", "Ada");
  // The result is dropped: the call only moves `seen` past the new name, so that the next check
  // measures DeleteAll alone.
  rose();
  Preferences::DeleteAll();
  EXPECT_TRUE(rose());
}

TEST_F(PreferencesTest, AFrameIsCommittedWholeOrNotAtAllAndRetried) {
  SetBoth(1);
  EXPECT_EQ(AfterACrash(), std::pair(0, 0));
  RunFrames();
  EXPECT_EQ(AfterACrash(), std::pair(1, 1));

  // The filler puts the two keys on different pages, so that the disk can fill up between them.
  ExpectError("cannot save");
  SetBoth(2);
  // The names a0 to a99 sort between "a" and "b", and 100 values of 500 bytes put about 50,000
  // bytes between them.
  for (int i = 0; i < 100; ++i) Preferences::SetString(fmt::format("a{}", i), std::string(500, 'x'));
  // Each round allows 5000 bytes more, and until everything fits the copy must still show the old
  // pair, never (2, 1). The limit ends with each round, since AfterACrash writes files itself.
  for (rlim_t room = 0; AfterACrash() != std::pair(2, 2); room += 5000) {
    ASSERT_EQ(AfterACrash(), std::pair(1, 1)) << room;
    ASSERT_LT(room, 200'000u);
    const FullDisk full(room);
    // Long enough for a store that failed before to try again.
    RunSeconds(Preferences::kCounterDelay);
  }
}

TEST_F(PreferencesTest, WhileTheDiskRefusesWritesTheLastCommitStaysAndTheFirstWriteAfterCatchesUp) {
  SetBoth(1);
  RunFrames();
  ExpectError("cannot save");
  PerRun<DiskFaults>().failsNext = [] { return true; };
  SetBoth(2);
  RunFrames();
  EXPECT_EQ(AfterACrash(), std::pair(1, 1));
  PerRun<DiskFaults>().failsNext = nullptr;
  RunFrames();
  EXPECT_EQ(AfterACrash(), std::pair(1, 1)) << "a refusing disk is tried again only every few seconds";
  RunSeconds(Preferences::kCounterDelay);
  EXPECT_EQ(AfterACrash(), std::pair(2, 2));
}

TEST_F(PreferencesTest, TheFirstWriteMayFailAtAnyStep) {
  ExpectError("cannot save");
  for (int step = 0; step < 4; ++step) {
    SetBoth(step + 1);
    // Nothing was ever committed, so whichever of the four steps fails, the copy holds neither
    // key. The last round leaves 4 pending, which the retry below then stores.
    EXPECT_TRUE(FailStep(step, Preferences::Commit));
    EXPECT_EQ(AfterACrash(), std::pair(0, 0));
  }
  RunSeconds(Preferences::kCounterDelay);
  EXPECT_EQ(AfterACrash(), std::pair(4, 4));
}

TEST_F(PreferencesTest, DamageIsSetAsideAndTheLastGoodCopyUsed) {
  SetBoth(5);
  Quit();
  const std::string good = BytesOf(File());
  int count = 0;
  const size_t half = good.size() / 2;
  // No database at all, an empty file, one cut in half, and one of the right size whose second
  // half is overwritten.
  for (const std::string& damage : {std::string("not a database"), std::string(), good.substr(0, half),
                                    good.substr(0, half) + std::string(good.size() - half, 'x')}) {
    Overwrite(File(), damage);
    Restart();
    EXPECT_EQ(Preferences::GetInt("a"), 5);
    Quit();
    // The number rises with each round, so an earlier damaged file is not replaced by a later one.
    EXPECT_EQ(BytesOf(WithSuffix(File(), fmt::format(".damaged-{}", ++count))), damage);
  }
  EXPECT_TRUE(WasLogged("last good copy"));
}

TEST_F(PreferencesTest, PausingRefreshesTheBackup) {
  SetBoth(5);
  // No frame has run since the change, so the pause has to commit it as well as copy it.
  app().SetPaused(true);
  EXPECT_TRUE(PreferenceStore(BackupOf(File())).Find("a"));
}

TEST_F(PreferencesTest, DamageThatCannotBeSetAsideIsNotOverwritten) {
  Overwrite(File(), "not a database");
  ExpectError("nothing is saved until it can be");
  // SetBoth is the first use of the store, so it meets the damage, and the failing first step
  // keeps the file from being moved. The values then live in memory only.
  EXPECT_TRUE(FailStep(0, [] { SetBoth(5); }));
  EXPECT_EQ(Preferences::GetInt("a"), 5);
  Quit();
  EXPECT_EQ(BytesOf(File()), "not a database");
}

// Before, 2^40 read as 0: only the low 32 bits were taken.
TEST_F(PreferencesTest, StoredNumbersBeyondTheirKindReadAsTheNearestBound) {
  Preferences::SetInt("big", 1);
  Quit();
  {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &database), SQLITE_OK);
    // 'small' lies below INT32_MIN and 1e300 above the largest float, about 3.4e38; 'exact' is the
    // bound itself and must come through unchanged.
    sqlite3_exec(database,
                 "UPDATE preferences SET value = 1099511627776 WHERE key = 'big';"
                 "INSERT INTO preferences VALUES ('small', -1099511627776), ('huge', 1e300), ('exact', 2147483647)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
  }
  Restart();
  EXPECT_EQ(Preferences::GetInt("big"), INT32_MAX);
  EXPECT_EQ(Preferences::GetInt("small"), INT32_MIN);
  EXPECT_EQ(Preferences::GetFloat("huge"), std::numeric_limits<float>::max());
  EXPECT_EQ(Preferences::GetInt("exact"), INT32_MAX);
  EXPECT_TRUE(WasLogged("\"big\""));
}

// Before, a store that could not be opened started the game afresh, and its intact backup was never tried.
TEST_F(PreferencesTest, AFileThatCannotBeOpenedGivesWayToItsBackupAndIsNeverWrittenOver) {
  SetBoth(5);
  Quit();
  const std::string stored = BytesOf(File());
  // Until it is moved away, as a file that its owner may not read.
  const auto unreadable = [&](const fs::path& file) {
    return file == File() && !fs::exists(WithSuffix(File(), ".damaged-1"));
  };
  Restart();
  PerRun<DiskFaults>().unreadable = unreadable;
  EXPECT_EQ(Preferences::GetInt("a"), 5);
  // The backup supplies the value, but saving is possible again only after the next commit has
  // moved the unreadable file aside.
  EXPECT_EQ(Preferences::health(), Preferences::Health::NotSaving);
  Preferences::SetInt("a", 6);
  RunFrames();
  EXPECT_EQ(Preferences::health(), Preferences::Health::Sound);
  EXPECT_EQ(BytesOf(WithSuffix(File(), ".damaged-1")), stored) << "kept aside, as it was";
  Restart();
  EXPECT_EQ(Preferences::GetInt("a"), 6);

  // Without a backup to read, the game saves nothing at all, and says why.
  Quit();
  fs::remove(BackupOf(File()));
  const std::string before = BytesOf(File());
  ExpectError("nothing is saved until it can be");
  Restart();
  PerRun<DiskFaults>().unreadable = [&](const fs::path& file) { return file == File(); };
  EXPECT_EQ(Preferences::health(), Preferences::Health::Unreadable);
  EXPECT_NE(Preferences::problem(), "");
  EXPECT_FALSE(Preferences::HasKey("a"));
  // A change, a pause and a quit could each write the file or refresh the backup. With the stored
  // values unknown, either would put a nearly empty store in place of the real one.
  SetBoth(1);
  app().SetPaused(true);
  Quit();
  EXPECT_EQ(BytesOf(File()), before);
  EXPECT_FALSE(fs::exists(BackupOf(File())));
  // The new run starts without the hook, so the file can be read again.
  Restart();
  EXPECT_EQ(Preferences::GetInt("a"), 6) << "once it can be read, nothing was lost";
}

// Before, a start on a full disk could not read the store at all, since the database could not make its side files.
TEST_F(PreferencesTest, AFullDiskAtTheStartReadsWhatIsStoredAndSavesOnceThereIsRoom) {
  SetBoth(5);
  Preferences::SetString("name", "Rustbucket");
  Quit();
  ExpectError("cannot save");
  Restart();
  PerRun<DiskFaults>().full = true;
  EXPECT_EQ(Preferences::GetInt("a"), 5);
  EXPECT_EQ(Preferences::GetString("name"), "Rustbucket");
  // Already true before anything has changed: health tells that saves would fail, not that one
  // did.
  EXPECT_EQ(Preferences::health(), Preferences::Health::NotSaving);
  SetBoth(6);
  RunSeconds(Preferences::kCounterDelay);
  EXPECT_EQ(Preferences::health(), Preferences::Health::NotSaving);
  EXPECT_EQ(AfterACrash(), std::pair(5, 5));

  PerRun<DiskFaults>().full = false;
  RunSeconds(Preferences::kCounterDelay);
  EXPECT_EQ(Preferences::health(), Preferences::Health::Sound);
  EXPECT_EQ(AfterACrash(), std::pair(6, 6));
}

// Before, every frame committed, and the log grew by megabytes a minute while only the play time changed.
TEST_F(PreferencesTest, CountersWaitAFewSecondsAndTheLogStaysSmall) {
  Preferences::SetInt("a", 1);
  RunFrames();
  const auto played = [] { return Preferences::GetFloat("played"); };
  const auto playedAfterACrash = [&] {
    const fs::path copy = WithSuffix(dataDir(), "-crashed");
    fs::remove_all(copy);
    fs::copy(dataDir(), copy);
    const PreferenceStore store(copy / "preferences.db");
    return store.Find("played") ? std::get<float>(*store.Find("played")) : 0.f;
  };
  const uint64_t before = PerRun<StorageStats>().bytesWritten;
  // 3600 frames make one minute of play.
  for (int frame = 1; frame <= 60 * 60; ++frame) {
    Preferences::SetFloat("played", played() + kFrameTime, Preferences::Pace::Counter);
    RunFrames();
    // After one second the counter is still only in memory.
    if (frame == 60) EXPECT_EQ(playedAfterACrash(), 0.f);
  }
  // The stored time may lag behind by the delay, but no further.
  EXPECT_NEAR(playedAfterACrash(), 60.f, Preferences::kCounterDelay + 0.1f);
  // Even a single 4096-byte page per frame would come to over 14 million bytes.
  EXPECT_LT(PerRun<StorageStats>().bytesWritten - before, 64u * 1024);
  EXPECT_LE(fs::file_size(WithSuffix(File(), "-wal")), 96u * 1024);

  // Anything else that changes takes the counter along at once, and so does a pause.
  Preferences::SetFloat("played", 100.f, Preferences::Pace::Counter);
  Preferences::SetInt("a", 2);
  RunFrames();
  EXPECT_EQ(playedAfterACrash(), 100.f);
  Preferences::SetFloat("played", 101.f, Preferences::Pace::Counter);
  app().SetPaused(true);
  EXPECT_EQ(playedAfterACrash(), 101.f);
}

}  // namespace
}  // namespace engine
