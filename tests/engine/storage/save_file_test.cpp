#include "engine/storage/save_file.h"

#include <sys/stat.h>

#include "engine/core/reflection/describe.h"
#include "engine/storage/cipher.h"
#include "engine/storage/data_folder.h"
#include "storage_test.h"

namespace engine {
namespace {

struct SavedPilot {
  ENGINE_RECORD(SavedPilot);
  std::string name;
  std::vector<int> scores;

  bool operator==(const SavedPilot&) const = default;
};

ENGINE_DESCRIBE(SavedPilot) {
  FIELD(name);
  FIELD(scores);
}

/// Runs plain and encrypted.
class SaveFiles : public EngineTest, public testing::WithParamInterface<SaveEncryption> {
 protected:
  SaveFile File() const { return SaveFile("progress", GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Storage, SaveFiles, testing::Values(SaveEncryption::None, SaveEncryption::AES),
                         [](const auto& info) { return EnumName(info.param); });

TEST_P(SaveFiles, KeepRecordsByKeyUntilDeleted) {
  const SavedPilot pilot{"Rustbucket \"Ünï\"\n\x01 🤖", {3, -1}};
  EXPECT_EQ(File().Load("medals", 7), 7);
  EXPECT_FALSE(File().Exists());
  File().Save("pilot", pilot);
  File().Save("medals", 12);
  Restart();

  EXPECT_EQ(File().Load<SavedPilot>("pilot"), pilot);
  EXPECT_THROW(File().Load<SavedPilot>("medals"), DataError);
  File().DeleteKey("medals");
  SaveFile("progress").Save("other", 1);  // A careless caller does not lift the encryption.
  EXPECT_FALSE(File().HasKey("medals"));
  EXPECT_EQ(BytesOf(File().path()).find("Rustbucket") == std::string::npos, GetParam() == SaveEncryption::AES);

  File().Delete();
  EXPECT_FALSE(File().Exists());
  EXPECT_FALSE(File().HasKey("pilot"));
}

TEST_P(SaveFiles, AreWhollyOldOrWhollyNewWhicheverStepFails) {
  File().Save("value", -1);
  int refusals = 0;
  for (int step = 0, expected = -1;; ++step) {
    const bool failed = FailStep(step, [&] {
      try {
        File().Save("value", step);
        expected = step;
      } catch (const StorageError&) {
        ++refusals;
      }
    });
    EXPECT_EQ(File().Load("value", -2), expected) << step;
    EXPECT_FALSE(std::filesystem::exists(WithSuffix(File().path(), ".tmp")));
    if (!failed) break;
  }
  EXPECT_EQ(refusals, 4);  // Create, write, sync, rename.
}

TEST_P(SaveFiles, SetDamageAsideAndUseTheLastGoodCopy) {
  File().Save("value", 5);
  const std::string good = BytesOf(File().path());
  std::string flipped = good;
  flipped[good.find_last_not_of('\n')] ^= 1;
  int count = 0;
  for (const std::string& damage : {good.substr(0, good.size() / 2), std::string(), std::string(64, '\0'), flipped}) {
    Overwrite(File().path(), damage);
    EXPECT_EQ(File().Load("value", 0), 5);
    EXPECT_EQ(BytesOf(WithSuffix(File().path(), fmt::format(".damaged-{}", ++count))), damage);
  }
  EXPECT_TRUE(WasLogged("last good copy"));

  Overwrite(File().path(), "[1]");
  EXPECT_TRUE(FailStep(0, [&] { EXPECT_THROW(File().Save("value", 6), StorageError); }));
  EXPECT_EQ(BytesOf(File().path()), "[1]") << "what could not be set aside must not be overwritten";

  Overwrite(BackupOf(File().path()), "{");
  EXPECT_EQ(File().Load("value", 0), 0);
  File().Save("value", 6);
  EXPECT_EQ(File().Load("value", 0), 6);
}

// Before, a FIFO hung the start for ever: opening it waits for a writer.
TEST_P(SaveFiles, AnythingButARegularFileIsSetAsideAsDamage) {
  File().Save("value", 5);
  for (const auto& make : std::vector<std::function<void(const char*)>>{
           [](const char* path) { ASSERT_EQ(::mkfifo(path, 0600), 0); },
           [](const char* path) { std::filesystem::create_directory(path); }}) {
    std::filesystem::remove(File().path());
    make(File().path().c_str());
    EXPECT_EQ(File().Load("value", 0), 5);
    EXPECT_TRUE(std::filesystem::is_regular_file(File().path()));
  }
  EXPECT_TRUE(WasLogged("not a regular file"));
  EXPECT_THROW(OpenFile(WithSuffix(File().path(), ".damaged-1"), O_RDONLY), StorageError);
}

using Storage = EngineTest;

TEST_F(Storage, AFileWithAnotherPasswordIsRefusedAndKept) {
  const SaveFile file("progress", SaveEncryption::AES);
  file.Save("value", 1);
  const std::string foreign = cipher::Encrypt("{}", "another password");
  Overwrite(file.path(), foreign);
  EXPECT_THROW(file.Load("value", 0), StorageError);
  EXPECT_THROW(file.Save("value", 2), StorageError);
  EXPECT_EQ(BytesOf(file.path()), foreign);
}

TEST_F(Storage, TextThatCouldNotBeReadBackDoesNotSpoilTheFile) {
  SaveFile().Save("value", 1);
  EXPECT_THROW(SaveFile().Save("name", std::string("cut \xC3")), DataError);
  EXPECT_EQ(SaveFile().Load("value", 0), 1);
}

TEST_F(Storage, TheMadePasswordIsPrivateAndSurvivesDamage) {
  using std::filesystem::perms;
  const auto file = dataDir() / "key";
  const std::string password = cipher::StoredPassword(file);
  EXPECT_NE(cipher::StoredPassword(dataDir() / "other"), password);
  for (const auto& each : {file, BackupOf(file)}) {
    EXPECT_EQ(std::filesystem::status(each).permissions(), perms::owner_read | perms::owner_write);
  }
  Overwrite(file, "!" + BytesOf(file).substr(1));
  EXPECT_EQ(cipher::StoredPassword(file), password);
  EXPECT_FALSE(WasLogged(password));
}

TEST_F(Storage, NamesCannotLeaveTheFolder) {
  using namespace std::string_view_literals;
  for (const auto name : {""sv, ".."sv, "../x"sv, "/tmp/x"sv, "..\0x"sv}) EXPECT_THROW(SaveFile{name}, StorageError);
}

TEST_F(Storage, ARunningGameLocksItsFolder) {
  EXPECT_THROW(DataFolderLock{dataDir()}, StorageError);
  Quit();
  const DataFolderLock otherGame(dataDir());
  EXPECT_THROW(Restart(), StorageError);
}

}  // namespace
}  // namespace engine
