// Stored files that arrive damaged in any way are read with an error or a fallback, never a crash.

#include "engine/core/reflection/describe.h"
#include "engine/storage/preference_store.h"
#include "engine/storage/save_file.h"
#include "storage_test.h"
#include "support/mutator.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct SavedGarage {
  ENGINE_RECORD(SavedGarage);
  std::string pilot;
  std::vector<int> levels;
  std::map<std::string, float> boosts;
  double coins = 0;
};

ENGINE_DESCRIBE(SavedGarage) {
  FIELD(pilot);
  FIELD(levels);
  FIELD(boosts);
  FIELD(coins);
}

/// Leaves only `keep` in the data folder, so that set-aside copies do not pile up over many runs.
void ClearBeside(const fs::path& keep) {
  for (const auto& entry : fs::directory_iterator(keep.parent_path())) {
    if (entry.path() != keep && entry.path().filename() != "key" && entry.path().filename() != "key.backup" &&
        entry.is_regular_file() && entry.path().filename().string().starts_with(keep.filename().string())) {
      fs::remove(entry.path());
    }
  }
}

class DamagedFiles : public EngineTest, public testing::WithParamInterface<SaveEncryption> {};

INSTANTIATE_TEST_SUITE_P(Storage, DamagedFiles, testing::Values(SaveEncryption::None, SaveEncryption::AES),
                         [](const auto& info) { return EnumName(info.param); });

TEST_P(DamagedFiles, SaveFilesAreReadOrRefusedNeverCrash) {
  const SaveFile file("garage", GetParam());
  file.Save("garage", SavedGarage{"Rustbucket \"Ünï\" 🤖", {1, 4, 9}, {{"speed", 1.5f}}, 1e6});
  file.Save("medals", 120);
  const std::string good = BytesOf(file.path());
  fs::remove(BackupOf(file.path()));  // Every run then meets the damage itself.

  Mutator mutator(1);
  const int count = Mutator::Count(400);
  int read = 0;
  for (int run = 0; run < count; ++run) {
    Overwrite(file.path(), mutator.Mutate(good));
    try {
      const auto garage = file.Load<SavedGarage>("garage");
      EXPECT_TRUE(std::isfinite(garage.coins));
      file.Load("medals", 0);
      file.Save("medals", run);  // A damaged file must never stop the next save.
      EXPECT_EQ(file.Load("medals", -1), run);
      ++read;
    } catch (const DataError&) {
    } catch (const StorageError&) {
    }
    ClearBeside(file.path());
  }
  EXPECT_GT(read, 0);
}

using DamagedPreferences = EngineTest;

TEST_F(DamagedPreferences, AreSetAsideNeverCrash) {
  const fs::path file = dataDir() / "fuzzed.db";
  {
    PreferenceStore store(file);
    store.Set("name", std::string("Rustbucket"));
    store.Set("medals", 120);
    store.Set("volume", 0.5f);
    store.Commit();
  }
  fs::remove(BackupOf(file));
  const std::string good = BytesOf(file);

  Mutator mutator(2);
  const int count = Mutator::Count(150);
  for (int run = 0; run < count; ++run) {
    Overwrite(file, mutator.Mutate(good));
    PreferenceStore store(file);
    store.Set("medals", run);
    store.Commit();
    ClearBeside(file);
  }
  const PreferenceStore last(file);
  ASSERT_NE(last.Find("medals"), nullptr);
  EXPECT_EQ(std::get<int>(*last.Find("medals")), count - 1);
}

// One flipped byte in the header can leave the file readable but closed to writing: what it holds is kept, in a new
// file that takes the saves again.
TEST_F(DamagedPreferences, AFileClosedToWritingIsReplacedKeepingWhatItHeld) {
  const fs::path file = dataDir() / "locked.db";
  {
    PreferenceStore store(file);
    store.Set("medals", 120);
    store.Set("name", std::string("Rustbucket"));
    store.Commit();
  }
  fs::remove(BackupOf(file));
  std::string bytes = BytesOf(file);
  ASSERT_GT(bytes.size(), 20u);
  bytes[18] = 3;  // The format version needed to write it: one newer than any that exists.
  Overwrite(file, bytes);
  {
    PreferenceStore store(file);
    ASSERT_NE(store.Find("medals"), nullptr);
    EXPECT_EQ(std::get<int>(*store.Find("medals")), 120);
    store.Set("medals", 150);
    store.Commit();
  }
  const PreferenceStore again(file);
  ASSERT_NE(again.Find("medals"), nullptr);
  EXPECT_EQ(std::get<int>(*again.Find("medals")), 150);
  EXPECT_EQ(std::get<std::string>(*again.Find("name")), "Rustbucket");
}

}  // namespace
}  // namespace engine
