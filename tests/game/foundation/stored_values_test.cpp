/*
 * Checks that values kept in preferences and records kept in save files return after a restart,
 * and what happens when stored data is absent, damaged or impossible to write. The first tests use
 * variables that are tied to a preference by key. The later ones use assets that hold a record,
 * read it on first use and write it on Save or through the manager. Two of these assets share a
 * file under separate keys, so one entry can be damaged while its neighbour is watched.
 */
#include <fstream>

#include "engine/storage/disk.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/saving/date_time_serialized.h"
#include "game/foundation/saving/saved_data_so.h"
#include "game/foundation/variables/ppref_variables.h"

namespace qz {
namespace {

using PPrefTest = FoundationTest;

TEST_F(PPrefTest, ValuesSurviveARestartInTheirStoredForms) {
  WriteContent("data/test/prefs.yaml", R"(
assets:
  flag: {is: PPrefBoolVariable, m_Key: Flag}
  count: {is: PPrefIntVariable, m_Key: Count}
  coins: {is: PPrefFloatVariable, m_Key: Coins}
  name: {is: PPrefStringVariable, m_Key: Name}
  spot: {is: PPrefVector3Variable, m_Key: Spot}
  date: {is: PPrefDatetimeVariable, m_Key: Date})");
  Load<PPrefBoolVariable>("prefs/flag")->SetValue(true);
  Load<PPrefIntVariable>("prefs/count")->SetValue(-4);
  Load<PPrefFloatVariable>("prefs/coins")->SetValue(2.5f);
  Load<PPrefStringVariable>("prefs/name")->SetValue("Rex");
  Load<PPrefVector3Variable>("prefs/spot")->SetValue({0.1f, 1e-5f, -2.25f});
  // The last digit matters: a count of ticks this large does not fit exactly into a double, so a
  // detour through one would lose the 1.
  Load<PPrefDatetimeVariable>("prefs/date")->SetValue(DateTime::FromTicks(638'000'000'000'000'001));
  Restart();

  // Reads the preferences directly to pin the stored forms: a flag as an int, a vector and a date
  // as text. Another form would make values stored earlier unreadable.
  EXPECT_EQ(Preferences::GetInt("Flag"), 1);
  EXPECT_EQ(Preferences::GetString("Spot"), "(0.1, 1E-05, -2.25)");
  EXPECT_EQ(Preferences::GetString("Date"), "638000000000000001");
  EXPECT_EQ(Load<PPrefIntVariable>("prefs/count")->value(), -4);
  EXPECT_EQ(Load<PPrefFloatVariable>("prefs/coins")->value(), 2.5f);
  EXPECT_EQ(Load<PPrefStringVariable>("prefs/name")->value(), "Rex");
  EXPECT_EQ(Load<PPrefVector3Variable>("prefs/spot")->value(), Vec3(0.1f, 1e-5f, -2.25f));
  EXPECT_EQ(Load<PPrefDatetimeVariable>("prefs/date")->value().ticks(), 638'000'000'000'000'001);
}

TEST_F(PPrefTest, TheStoreIsTheSourceOfTruth) {
  const auto flag = Author<PPrefBoolVariable>("flag", "{is: PPrefBoolVariable, m_Key: Flag, m_InitialValue: true}");
  TraceChanges(*flag);
  // Without a key the value is the initial true, so this write raises no event, yet it creates the
  // key.
  flag->SetValue(true);
  EXPECT_TRUE(flag->hasKey());
  // Only a stored 1 counts as true, so the 2 written behind the variable's back reads as false.
  // That is why the next write appears in the trace as false>true.
  Preferences::SetInt("Flag", 2);
  flag->SetValue(true);
  flag->SetValue(false);
  // Removes the key and returns to the initial value without telling listeners.
  flag->Clear();
  EXPECT_EQ(trace, "false>true true>false ");
  EXPECT_TRUE(flag->value() && !flag->hasKey());
}

TEST_F(PPrefTest, AnAbsentOrUnreadableDateIsItsDefaultAndCanBeOverwritten) {
  SimulatedClock clock(DateTime(2026, 5, 1));
  const auto fromNow = Author<PPrefDatetimeVariable>("now", "{is: PPrefDatetimeVariable, m_Key: A}");
  const auto from1970 =
      Author<PPrefDatetimeVariable>("old", "{is: PPrefDatetimeVariable, m_Key: B, m_InitialValueInSeconds: 60}");
  // With no initial seconds given the default is the current time; with 60 it is one minute after
  // the start of 1970.
  EXPECT_EQ(fromNow->value(), clock.now());
  // Besides text that is no number, there is a negative count and one that fits into 64 bits but
  // lies tens of thousands of years ahead.
  for (const char* damaged : {"", "soon", "-5", "9000000000000000000"}) {
    Preferences::SetString("B", damaged);
    EXPECT_EQ(from1970->value(), DateTime(1970, 1, 1, 0, 1)) << damaged;
    // Writing must work although the old value cannot be read, or a damaged preference would stay
    // damaged for good.
    from1970->SetValue(clock.now());
    EXPECT_EQ(from1970->value(), clock.now());
  }
  EXPECT_TRUE(WasLogged("\"B\" is unreadable"));
}

struct TestRecord : SavedData {
  ENGINE_RECORD(TestRecord, SavedData);
  std::string champion = "nobody";
  DateTimeSerialized since;
};
ENGINE_DESCRIBE(TestRecord) {
  FIELD(champion);
  FIELD(since);
}

class TestRecordSO : public SavedDataSO<TestRecord> {
  ENGINE_TYPE(TestRecordSO, SavedDataSO<TestRecord>);
};
ENGINE_DESCRIBE(TestRecordSO) {}

class SavedDataTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // The file name at the top applies to a and b, which differ only in their key. The third asset
    // replaces it with an encrypted file of its own.
    WriteContent("data/test/saves.yaml", R"(
is: TestRecordSO
m_SaveFileName: shared.json
assets:
  a: {m_Key: a}
  b: {m_Key: b}
  secret: {m_SaveFileName: secret.sav, m_EncryptionType: AES})");
  }
  static Ref<TestRecordSO> Saved(const std::string& name) { return Load<TestRecordSO>("saves/" + name); }
  void SpawnManager() { Spawn("components: [{SavedDataManager: [test/saves/a, test/saves/b, test/saves/secret]}]"); }
};

TEST_F(SavedDataTest, LoadsOnFirstUseAndNeverSavesWhatItDidNotLoad) {
  Trace(Saved("a")->onDataLoaded, "!");
  // Nothing has been loaded yet, so nothing is written. Saving the defaults here could overwrite a
  // record that is still waiting in the file.
  Saved("a")->Save();
  EXPECT_FALSE(Saved("a")->IsSaveFileExist());
  // The first access to the data loads it and raises the event; the second uses the same record,
  // so the trace holds a single mark.
  Saved("a")->data().champion += " yet";
  EXPECT_EQ(Saved("a")->data().champion, "nobody yet");
  EXPECT_EQ(trace, "!");
  Saved("a")->Save();
  // Deleting through b removes the file that a shares, so a falls back to its default on the next
  // load.
  Saved("b")->Delete();
  Saved("a")->Load();
  EXPECT_EQ(Saved("a")->data().champion, "nobody");
}

TEST_F(SavedDataTest, TheManagerSavesOnPauseAndAtTheEnd) {
  SpawnManager();
  app().SetPaused(true);
  // No test code has touched the record, so it was the manager that loaded it; otherwise the pause
  // would have had nothing to save.
  EXPECT_TRUE(Saved("a")->IsSaveFileExist());
  Saved("a")->data().champion = "Ada";
  Saved("b")->data().since = DateTime(2026, 5, 1);
  Saved("secret")->data().champion = "Zorblax";
  // The changes were made after the pause, so they survive only if the end of the run saves as
  // well.
  Restart();

  EXPECT_EQ(Saved("a")->data().champion, "Ada");
  EXPECT_EQ(Saved("b")->data().since.dateTime(), DateTime(2026, 5, 1));
  EXPECT_EQ(Saved("secret")->data().champion, "Zorblax");
  std::ifstream file(SaveFile("secret.sav").path());
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  // The file must not be empty, because the search for the name would also fail in an empty one.
  EXPECT_TRUE(!bytes.empty() && bytes.find("Zorblax") == std::string::npos);
}

TEST_F(SavedDataTest, AnUnreadableRecordStaysUntouchedAndStopsNothing) {
  // Puts a list where a record is expected. The manager logs the error for a and still loads b
  // from the same file.
  SaveFile("shared.json").Save("a", std::vector{1, 2});
  SpawnManager();
  ExpectError("shared.json");
  EXPECT_TRUE(Saved("b")->IsLoaded());
  EXPECT_EQ(Saved("a")->data().champion, "nobody");
  Saved("b")->data().champion = "Bo";
  Restart();

  // The list is still there: a showed its default in memory, but that default was never written
  // over it.
  EXPECT_EQ(SaveFile("shared.json").Load<std::vector<int>>("a"), (std::vector{1, 2}));
  EXPECT_EQ(Saved("b")->data().champion, "Bo");

  // Also when it stops being readable while its record is held.
  Saved("b")->Load();
  SaveFile("shared.json").Save("b", 3);
  // A direct load throws, unlike one through the manager, and leaves the held record alone. The
  // Save that follows must write nothing, so the 3 remains in the file.
  EXPECT_ANY_THROW(Saved("b")->Load());
  EXPECT_EQ(Saved("b")->data().champion, "Bo");
  Saved("b")->Save();
  EXPECT_EQ(SaveFile("shared.json").Load<int>("b"), 3);
}

TEST_F(SavedDataTest, AFullDiskKeepsTheRecordAndTheLastSavedFile) {
  Saved("a")->data().champion = "Ada";
  Saved("a")->Save();
  // Makes writes to disk fail until the function is taken away again.
  PerRun<DiskFaults>().failsNext = [] { return true; };
  Saved("a")->data().champion = "Bo";
  ExpectError("cannot save");
  Saved("a")->Save();
  Saved("a")->Save();  // Logged once, not at every try.
  // The change stays in memory while the file still holds the last good save, so a failed write
  // has not damaged it.
  EXPECT_EQ(Saved("a")->data().champion, "Bo");
  EXPECT_EQ(SaveFile("shared.json").Load<TestRecord>("a").champion, "Ada");

  PerRun<DiskFaults>().failsNext = nullptr;
  // The earlier failures must not block later saves: once the disk works, the held record is
  // written.
  Saved("a")->Save();
  Restart();
  EXPECT_EQ(Saved("a")->data().champion, "Bo");
}

}  // namespace
}  // namespace qz
