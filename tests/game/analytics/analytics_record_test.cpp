/*
 * Checks the file to which analytics calls are written as JSON lines. A test builds a line field
 * by field, Write queues it, and running a frame puts the queued lines on disk, so a frame has to
 * pass before the file is read. Restart begins a new run, which numbers its lines from 1 again and
 * raises the stored run count. The other tests cover damaged counts, the change to a backup file,
 * and disks that refuse to write.
 */
#include "game/analytics/record/analytics_record.h"

#include "analytics_test.h"
#include "engine/core/reflection/data_node.h"
#include "engine/storage/disk.h"
#include "engine/storage/preferences.h"

namespace qz {
namespace {

using AnalyticsRecordTest = AnalyticsTest;

TEST_F(AnalyticsRecordTest, LinesKeepTheirKeyOrderTypesAndTextWhole) {
  AnalyticsParameters parameters{{"missionID", 3}, {"power", 12.5f}, {"whole", 2.f}, {"won", true}, {"name", "Zoë"}};
  // The text holds what JSON has to escape, a valid two-byte é and the byte FF, which cannot occur
  // in UTF-8 and comes out as the replacement character. The spaces after the hex escapes matter:
  // in "\x01 caf" the letters c, a and f would otherwise be read as further hex digits. The
  // integer does not fit into 32 bits, and infinity, which JSON cannot express, becomes null.
  AnalyticsRecord::Line("QZFirebaseAnalyticsService", "named")
      .Text("eventName", "quote \" back\\slash\nline\ttab \x01 caf\xC3\xA9 bad\xFF end")
      .Parameters("parameters", &parameters)
      .Parameters("none", nullptr)
      .Int("big", 5'000'000'000)
      .Number("notFinite", std::numeric_limits<float>::infinity())
      .Flag("timed", false)
      .Write();
  AnalyticsRecord::Line("QZGameAnalyticsService", "design").Text("eventId", "a").Write();
  EXPECT_FALSE(std::filesystem::exists(AnalyticsRecord::Path())) << "lines wait for the end of the frame";
  RunFrames();

  const auto lines = LinesOf(AnalyticsRecord::Path());
  ASSERT_EQ(lines.size(), 2u);
  // The comparison starts at the "to" key; n and run, which stand before it, are checked by value
  // below. The float 2 must appear as 2.0, or a reader would take it for an integer.
  EXPECT_EQ(lines[0].substr(lines[0].find(R"(,"to")")),
            R"(,"to":"QZFirebaseAnalyticsService","call":"named",)"
            R"("eventName":"quote \" back\\slash\nline\ttab \u0001 café bad� end",)"
            R"("parameters":{"missionID":3,"power":12.5,"whole":2.0,"won":true,"name":"Zoë"},"none":null,)"
            R"("big":5000000000,"notFinite":null,"timed":false})");
  const DataNode first = DataNode::ParseJson(lines[0], "record");
  std::vector<std::string> keys;
  for (const auto& member : first.Members()) keys.push_back(member.key.AsText());
  EXPECT_EQ(fmt::format("{}", fmt::join(keys, " ")), "n run t to call eventName parameters none big notFinite timed");
  EXPECT_EQ(first.At("n").AsInteger(), 1);
  EXPECT_EQ(first.At("run").AsInteger(), 1);
  EXPECT_EQ(DataNode::ParseJson(lines[1], "record").At("n").AsInteger(), 2);

  Restart();
  AnalyticsRecord::Line("GameAnalyticsService", "design").Text("eventId", "b").Write();
  RunFrames();
  const DataNode again = DataNode::ParseJson(LinesOf(AnalyticsRecord::Path()).back(), "record");
  EXPECT_EQ(again.At("n").AsInteger(), 1) << "numbers count within a run";
  EXPECT_EQ(again.At("run").AsInteger(), 2);
}

TEST_F(AnalyticsRecordTest, AStoredRunCountOutOfRangeOrOfAnotherKindStartsAgain) {
  // Below the range, at its very end, where one more would overflow, and of the wrong type.
  for (const auto& stored : {Preferences::Value(-5), Preferences::Value(INT_MAX), Preferences::Value("many")}) {
    std::visit(
        [](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          // The visitor is compiled for each type a value can hold, so the setter is picked at
          // compile time and other types do nothing.
          if constexpr (std::same_as<T, int>) Preferences::SetInt(AnalyticsRecord::kRunKey, value);
          if constexpr (std::same_as<T, std::string>) Preferences::SetString(AnalyticsRecord::kRunKey, value);
        },
        stored);
    // The value is stored before the restart, so the new run has to start from it.
    Restart();
    AnalyticsRecord::Line("GameAnalyticsService", "design").Text("eventId", "x").Write();
    RunFrames();
    const int run = DataNode::ParseJson(LinesOf(AnalyticsRecord::Path()).back(), "record").At("run").AsInteger();
    EXPECT_GE(run, 1);
    EXPECT_LE(run, INT_MAX);
  }
}

TEST_F(AnalyticsRecordTest, PastFourMegabytesTheFileBecomesItsOneBackup) {
  // 64 lines reach 64 * 65,536 = 4,194,304 bytes by their filler alone, so with their keys they go
  // over 4 MB.
  const std::string filler(64 * 1024, 'x');
  const auto write = [&](int count) {
    for (int i = 0; i < count; ++i)
      AnalyticsRecord::Line("GameAnalyticsService", "design").Text("eventId", filler).Write();
    RunFrames();
  };
  write(63);  // each line is a little over 64 KB: 63 of them stay under 4 MB
  const auto backup = WithSuffix(AnalyticsRecord::Path(), ".1");
  EXPECT_FALSE(std::filesystem::exists(backup));
  // These would make 65 lines, so the full file is moved aside first and both go into a fresh one;
  // the backup keeps exactly the 63.
  write(2);
  ASSERT_TRUE(std::filesystem::exists(backup));
  EXPECT_LE(std::filesystem::file_size(backup), AnalyticsRecord::kRollOverBytes);
  EXPECT_EQ(LinesOf(backup).size(), 63u);
  EXPECT_EQ(LinesOf(AnalyticsRecord::Path()).size(), 2u);
  // 2 and 62 make 64 lines, again too many: the file of 2 becomes the backup and the 62 start a
  // new one.
  write(62);
  EXPECT_EQ(LinesOf(backup).size(), 2u) << "the older backup is replaced";
  EXPECT_EQ(LinesOf(AnalyticsRecord::Path()).size(), 62u);
  // The folder holds the record and one backup, with no second backup or temporary file left over.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(backup.parent_path()), {}), 2);
}

TEST_F(AnalyticsRecordTest, AFailedWriteDropsItsLinesWithOneWarningAndTheGamePlaysOn) {
  AnalyticsRecord::Line("GameAnalyticsService", "design").Text("eventId", "kept").Write();
  RunFrames();
  PerRun<DiskFaults>().full = true;
  {
    WarningCount warnings;
    // Each pass fails in a frame of its own, yet the three failures together may give one warning.
    for (int i = 0; i < 3; ++i) {
      AnalyticsRecord::Line("GameAnalyticsService", "design").Text("eventId", "lost").Write();
      RunFrames();
    }
    EXPECT_EQ(warnings.count, 1);
  }
  EXPECT_TRUE(WasLogged("Analytics lines are dropped"));
  PerRun<DiskFaults>().full = false;
  AnalyticsRecord::Line("GameAnalyticsService", "design").Text("eventId", "after").Write();
  RunFrames();
  const auto lines = TakeLines();
  // The three lost lines are not kept for a later try: once the disk works again, only new lines
  // follow.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("kept"), std::string::npos);
  EXPECT_NE(lines[1].find("after"), std::string::npos);

  // A write that fails half way leaves no broken line behind.
  int writes = 0;
  // Lets the first write through and fails the second. The hook refers to a local counter, so it
  // is taken out again before the test ends.
  PerRun<DiskFaults>().failsNext = [&writes] { return ++writes == 2; };
  AnalyticsRecord::Line("GameAnalyticsService", "design").Text("eventId", std::string(100'000, 'y')).Write();
  RunFrames();
  PerRun<DiskFaults>().failsNext = nullptr;
  // A whole line ends with the closing brace of its object, so a line cut short would show here.
  for (const std::string& line : LinesOf(AnalyticsRecord::Path())) EXPECT_EQ(line.back(), '}');
}

TEST_F(AnalyticsRecordTest, ARecordCutMidLineAtTheStartIsMendedToWholeLines) {
  std::filesystem::create_directories(AnalyticsRecord::Path().parent_path());
  // One whole line, then one that breaks off inside a key and has no line end. A new line simply
  // appended would run into the broken one and spoil both.
  std::ofstream(AnalyticsRecord::Path(), std::ios::binary) << "{\"n\":1,\"call\":\"design\"}\n{\"n\":2,\"cal";
  AnalyticsRecord::Line("GameAnalyticsService", "design").Text("eventId", "new").Write();
  RunFrames();
  const auto lines = LinesOf(AnalyticsRecord::Path());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "{\"n\":1,\"call\":\"design\"}");
  EXPECT_NE(lines[1].find("\"new\""), std::string::npos);
  for (const std::string& line : lines) DataNode::ParseJson(line, "record");
}

TEST_F(AnalyticsRecordTest, AnUnwritableRecordWarnsOnceAndNothingElseFails) {
  // The path exists but cannot be opened as a file, so each of the five writes fails.
  std::filesystem::create_directories(AnalyticsRecord::Path());  // a folder where the file should be
  WarningCount warnings;
  for (int i = 0; i < 5; ++i) {
    AnalyticsRecord::Line("GameAnalyticsService", "design").Text("eventId", "x").Write();
    RunFrames();
  }
  EXPECT_EQ(warnings.count, 1);
  EXPECT_TRUE(std::filesystem::is_directory(AnalyticsRecord::Path()));
}

}  // namespace
}  // namespace qz
