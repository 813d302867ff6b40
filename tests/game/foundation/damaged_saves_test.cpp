// The game's own stored records damaged on the disk: every saved-data asset of the shipped content meets damaged
// copies of a veteran's files and reads each as a record or refuses it with an error, never a crash.

#include <fcntl.h>

#include "engine/content/asset_library.h"
#include "engine/content/content.h"
#include "engine/storage/disk.h"
#include "game/foundation/saving/saved_data_so.h"
#include "support/engine_test.h"
#include "support/mutator.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

class DamagedSaves : public engine::EngineTest {
 protected:
  std::vector<fs::path> ContentDirs() const override { return {engine::FindProjectDir() / "content"}; }
};

/// Every saved-data asset that the content defines, at any depth of its files.
std::vector<SavedDataSOBase*> SavedDataAssets() {
  std::vector<SavedDataSOBase*> found;
  for (const std::string& file : engine::Content::ListFiles("data")) {
    if (!file.ends_with(".yaml")) continue;
    for (const std::string& path : engine::AssetLibrary::PathsIn(file)) {
      if (!engine::AssetLibrary::Get().TypeAt(path).IsA(engine::TypeOf<SavedDataSOBase>())) continue;
      found.push_back(&dynamic_cast<SavedDataSOBase&>(engine::AssetLibrary::Get().LoadAt(path)));
    }
  }
  return found;
}

TEST_F(DamagedSaves, AreReadOrRefusedNeverCrash) {
  const fs::path samples = engine::FindProjectDir() / "tests" / "game" / "foundation" / "veteran_saves";
  std::vector<std::pair<SavedDataSOBase*, std::string>> records;
  for (SavedDataSOBase* asset : SavedDataAssets()) {
    const fs::path sample = samples / asset->File().path().filename();
    if (fs::exists(sample)) records.emplace_back(asset, engine::OpenFile(sample, O_RDONLY).ReadAll());
  }
  // The league, missions, season, road, ranking, roster and boss ladder of a veteran.
  ASSERT_GE(records.size(), 7u);

  engine::Mutator mutator(6);
  engine::RandomSource pick(7);
  const int count = engine::Mutator::Count(700);
  int read = 0;
  for (int run = 0; run < count; ++run) {
    auto& [asset, good] = records[pick.Index(records.size())];
    SCOPED_TRACE(asset->File().path().filename().string());
    const fs::path file = asset->File().path();
    fs::create_directories(file.parent_path());
    // Without a backup, the reader meets the damage itself.
    fs::remove(engine::BackupOf(file));
    engine::WriteFileAtomically(file, mutator.Mutate(good));
    try {
      asset->Load();
      ++read;
    } catch (const std::exception&) {
    }
    // What was set aside beside the file does not pile up.
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
      if (entry.path() != file && entry.path().filename().string().starts_with(file.filename().string())) {
        fs::remove(entry.path());
      }
    }
  }
  // Damage that leaves the text readable must reach the records' readers behind it.
  EXPECT_GT(read, count / 20);
}

}  // namespace
}  // namespace qz
