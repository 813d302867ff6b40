// The analytics record: what a frame's lines cost to build and to write, and their size.
#include "benchmark.h"
#include "engine/storage/disk.h"
#include "game/analytics/record/analytics_record.h"

namespace {

using namespace qz;

/// A frame's worth of a busy moment: a design event, a progression and a named event with six parameters.
void WriteBusyLines() {
  AnalyticsRecord::Line("QZGameAnalyticsService", "design")
      .Text("eventId", "CollectBoxGroup1:2:SinglePvP:Classic:Full")
      .Write();
  AnalyticsRecord::Line("QZGameAnalyticsService", "progression")
      .Text("status", "Fail")
      .Text("progression01", "SinglePvPGroup1")
      .Text("progression02", "2")
      .Text("progression03", "Times_14")
      .Int("score", 61)
      .Write();
  const AnalyticsParameters parameters{{"missionID", 4},        {"amount", 120},       {"balance", 3400},
                                       {"source", "Match_m12"}, {"currentArena", "2"}, {"currency", "coins"}};
  AnalyticsRecord::Line("QZFirebaseAnalyticsService", "named")
      .Text("eventName", "currencyTransaction")
      .Parameters("parameters", &parameters)
      .Flag("timed", false)
      .Flag("sdkInternal", false)
      .Write();
}

}  // namespace

BENCHMARK(AnalyticsRecord) {
  bench.Report("analytics_3_lines_built_and_written_ms", bench.MedianMs(2000, [] {
    WriteBusyLines();
    AnalyticsRecord::Flush();
  }));
  bench.Report("analytics_empty_frame_flush_ms", bench.MedianMs(2000, [] { AnalyticsRecord::Flush(); }));
  const uint64_t before = engine::PerRun<engine::StorageStats>().bytesWritten;
  WriteBusyLines();
  AnalyticsRecord::Flush();
  bench.Report("analytics_3_lines_bytes",
               static_cast<double>(engine::PerRun<engine::StorageStats>().bytesWritten - before));
}
