/*
 * Appends lines to a file with a byte limit and checks when it rolls over to its backup, what a
 * failed step leaves behind, and how an unfinished last line is treated. Contents are read while
 * the RollingFile is still open, so an append may not leave its line in a buffer.
 */
#include "engine/storage/rolling_file.h"

#include "storage_test.h"

namespace engine {
namespace {

using RollingFileTest = EngineTest;

TEST_F(RollingFileTest, AppendsWholeAndRollsOverToOneBackup) {
  const auto path = dataDir() / "log" / "lines.txt";
  RollingFile file(path, 10);
  file.Append("aaaa\n");
  // 5 + 5 bytes fill the limit of 10 exactly, which is still allowed; the next 3 would make 13.
  file.Append("bbbb\n");
  EXPECT_EQ(BytesOf(path), "aaaa\nbbbb\n");
  file.Append("cc\n");  // would pass the limit
  EXPECT_EQ(BytesOf(file.BackupPath()), "aaaa\nbbbb\n");
  EXPECT_EQ(BytesOf(path), "cc\n");
  // A line over the limit is still written whole, in a file of its own, and the older backup is
  // replaced.
  file.Append("a line longer than the limit\n");
  EXPECT_EQ(BytesOf(file.BackupPath()), "cc\n");
  file.Append("dd\n");
  EXPECT_EQ(BytesOf(path), "dd\n");
}

TEST_F(RollingFileTest, EveryFailedStepLeavesTheFileAsItWasAndTheNextAppendWorks) {
  const auto path = dataDir() / "lines.txt";
  // Ends when the append finishes before reaching the step that should fail.
  for (int step = 0;; ++step) {
    std::filesystem::remove(path);
    std::filesystem::remove(WithSuffix(path, ".1"));
    // The two lines take 6 + 7 = 13 bytes, one more than the limit.
    RollingFile file(path, 12);
    file.Append("first\n");
    std::string before = BytesOf(path);
    bool threw = false;
    const bool failed = FailStep(step, [&] {
      try {
        file.Append("second\n");  // rolls over
      } catch (const StorageError&) {
        threw = true;
      }
    });
    if (!failed) break;
    EXPECT_TRUE(threw) << step;
    const std::string now = std::filesystem::exists(path) ? BytesOf(path) : "";
    // Empty or absent is allowed because the old line may already have moved to the backup; part
    // of a line is not.
    EXPECT_TRUE(now == before || now.empty()) << step << ": " << now;
    file.Append("third\n");
    EXPECT_TRUE(BytesOf(path).ends_with("third\n")) << step;
  }
}

TEST_F(RollingFileTest, ALineLeftUnfinishedIsCutWhenTheFileOpens) {
  const auto path = dataDir() / "lines.txt";
  Overwrite(path, "one\ntwo\nthr");
  RollingFile(path, 1000).Append("four\n");
  EXPECT_EQ(BytesOf(path), "one\ntwo\nfour\n");
  // Well below the limit of 100,000, so the bytes vanish by being cut, not by a rollover.
  Overwrite(path, std::string(10'000, 'x'));  // no line end at all
  RollingFile(path, 100'000).Append("five\n");
  EXPECT_EQ(BytesOf(path), "five\n");
}

}  // namespace
}  // namespace engine
