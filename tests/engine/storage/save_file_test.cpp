/*
 * Saves values by key into named files and reads them back after restarts, failed steps, damage
 * and a change of password. The parameterised tests run once plain and once with AES, and build a
 * new SaveFile for each call, so nothing depends on one object staying alive. The later tests turn
 * to the folder itself: the names it accepts, the files left in it and the lock a running game
 * holds.
 */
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
  // Quotes, a line break and a control byte must be escaped, and the other characters take two to
  // four bytes each in UTF-8.
  const SavedPilot pilot{"Rustbucket \"Ünï\"\n\x01 🤖", {3, -1}};
  // Loading from a file that does not exist gives the fallback and does not create it.
  EXPECT_EQ(File().Load("medals", 7), 7);
  EXPECT_FALSE(File().Exists());
  File().Save("pilot", pilot);
  File().Save("medals", 12);
  Restart();

  EXPECT_EQ(File().Load<SavedPilot>("pilot"), pilot);
  // A value of another shape is an error, not a reason to return a default.
  EXPECT_THROW(File().Load<SavedPilot>("medals"), DataError);
  File().DeleteKey("medals");
  SaveFile("progress").Save("other", 1);  // A careless caller does not lift the encryption.
  EXPECT_FALSE(File().HasKey("medals"));
  // Holds both ways: the name must be readable in the plain file and must not be found in the
  // encrypted one.
  EXPECT_EQ(BytesOf(File().path()).find("Rustbucket") == std::string::npos, GetParam() == SaveEncryption::AES);

  File().Delete();
  EXPECT_FALSE(File().Exists());
  EXPECT_FALSE(File().HasKey("pilot"));
}

TEST_P(SaveFiles, AreWhollyOldOrWhollyNewWhicheverStepFails) {
  File().Save("value", -1);
  int refusals = 0;
  // `expected` moves only when Save returns. Steps 0 to 3 are refused and the value stays -1; step
  // 4 is never reached, so that save succeeds, 4 is read back and the loop ends.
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
  // Flips the lowest bit of the last byte before any line end. In the plain file this turns the
  // closing brace into a bar; in the encrypted one it changes a sealed byte.
  flipped[good.find_last_not_of('\n')] ^= 1;
  int count = 0;
  for (const std::string& damage : {good.substr(0, good.size() / 2), std::string(), std::string(64, '\0'), flipped}) {
    Overwrite(File().path(), damage);
    // Nothing is saved between rounds, so the same backup has to serve all four.
    EXPECT_EQ(File().Load("value", 0), 5);
    EXPECT_EQ(BytesOf(WithSuffix(File().path(), fmt::format(".damaged-{}", ++count))), damage);
  }
  EXPECT_TRUE(WasLogged("last good copy"));

  Overwrite(File().path(), "[1]");
  // Save deals with the file already there before it writes; when the damage cannot be moved away
  // it gives up.
  EXPECT_TRUE(FailStep(0, [&] { EXPECT_THROW(File().Save("value", 6), StorageError); }));
  EXPECT_EQ(BytesOf(File().path()), "[1]") << "what could not be set aside must not be overwritten";

  // With both copies damaged only the fallback is left, and saving has to work again from there.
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
    // Loading also puts a regular file back, which the next round can then remove.
    EXPECT_EQ(File().Load("value", 0), 5);
    EXPECT_TRUE(std::filesystem::is_regular_file(File().path()));
  }
  EXPECT_TRUE(WasLogged("not a regular file"));
  // The first file set aside is the FIFO, so opening it directly must be refused too, instead of
  // waiting.
  EXPECT_THROW(OpenFile(WithSuffix(File().path(), ".damaged-1"), O_RDONLY), StorageError);
}

using Storage = EngineTest;

TEST_F(Storage, AFileWithAnotherPasswordIsRefusedAndKept) {
  const SaveFile file("progress", SaveEncryption::AES);
  file.Save("value", 1);
  const std::string foreign = cipher::Encrypt("{}", "another password");
  Overwrite(file.path(), foreign);
  // Another password is not damage: the right one could still open the file, so it is neither set
  // aside nor replaced by the backup.
  EXPECT_THROW(file.Load("value", 0), StorageError);
  EXPECT_THROW(file.Save("value", 2), StorageError);
  EXPECT_EQ(BytesOf(file.path()), foreign);
}

TEST_F(Storage, TextThatCouldNotBeReadBackDoesNotSpoilTheFile) {
  SaveFile().Save("value", 1);
  // \xC3 starts a two-byte UTF-8 character that never ends. The save must fail before it touches
  // the stored value.
  EXPECT_THROW(SaveFile().Save("name", std::string("cut \xC3")), DataError);
  EXPECT_EQ(SaveFile().Load("value", 0), 1);
}

std::string FromHex(std::string_view hex) {
  std::string bytes;
  // Two digits make one byte, so "53" becomes 'S'; an odd digit at the end is dropped.
  for (size_t at = 0; at + 1 < hex.size(); at += 2)
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
  return bytes;
}

// Before, a build without a password made a random key and kept it in save.key, beside the files it opened.
TEST_F(Storage, NoKeyIsKeptAndSavesMadeWithTheOldKeptKeyAreRewrittenUnderTheBuildsPassword) {
  const SaveFile file("progress", SaveEncryption::AES);
  file.Save("value", 1);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir())) {
    EXPECT_TRUE(entry.is_directory() || entry.path().filename().string().starts_with("progress") ||
                entry.path().filename() == "lock")
        << entry.path();
  }

  // What an older build left: its random key, and a file sealed with it holding {"value": 42}.
  Overwrite(dataDir() / "save.key",
            FromHex("516d397364484e42626d524f6458527a1886e0e98784b45efef5fc886ed5f7f0e0211977bae18be3"
                    "04d3afc385d052fd"));
  Overwrite(file.path(), FromHex("5345414c45443031000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1fb35c"
                                 "ae2b6c4bb6dc6c65ec6d64abedc505cdb5c05a355c27ced799219c99a6b1b8ca8e21a02fc58e25bee0fc"
                                 "984cc74db14813ad43c24c7bdbd29c5e"));
  // The backup holds 1 under the build's own password; without it, 42 can only come from opening
  // the old file.
  std::filesystem::remove(BackupOf(file.path()));
  EXPECT_EQ(file.Load("value", 0), 42);
  MoveOffTheLegacyKey();
  EXPECT_FALSE(std::filesystem::exists(dataDir() / "save.key"));
  EXPECT_TRUE(BytesOf(file.path()).starts_with("SEALED02"));
  // The old key is gone by now, so this read shows that the file was really sealed anew.
  EXPECT_EQ(file.Load("value", 0), 42);
  Restart();
  EXPECT_EQ(file.Load("value", 0), 42);

  // Without a password, what should be encrypted is written plain, and the warning says so once.
  SavePassword() = "";
  EXPECT_THROW(file.Load("value", 0), StorageError) << "sealed with a password this run does not have";
  const SaveFile other("other", SaveEncryption::AES);
  other.Save("value", 1);
  other.Save("value", 2);
  EXPECT_EQ(BytesOf(other.path()), R"({"value":2})");
  EXPECT_TRUE(WasLogged("no save password"));
}

TEST_F(Storage, NamesCannotLeaveTheFolder) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero byte in the last name, which as a C string would end after the
  // two dots.
  for (const auto name : {""sv, ".."sv, "../x"sv, "/tmp/x"sv, "..\0x"sv}) EXPECT_THROW(SaveFile{name}, StorageError);
}

TEST_F(Storage, ARunningGameLocksItsFolder) {
  // The running game holds the lock, and a second attempt is refused even from the same process.
  EXPECT_THROW(DataFolderLock{dataDir()}, StorageError);
  Quit();
  const DataFolderLock otherGame(dataDir());
  EXPECT_THROW(Restart(), StorageError);
}

}  // namespace
}  // namespace engine
