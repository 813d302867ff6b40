#pragma once

#include <fstream>
#include <sstream>

#include "game/analytics/qz_analytics_manager.h"
#include "game/analytics/record/analytics_record.h"
#include "game/foundation/foundation_test.h"

namespace qz {

/// Reads what the analytics services wrote into the record.
class AnalyticsTest : public FoundationTest {
 protected:
  /// The whole lines of a file.
  static std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  /// The record's lines since the last call, each from its service on: running number, run and time left out.
  std::vector<std::string> TakeLines() {
    AnalyticsRecord::Flush();
    std::vector<std::string> lines = LinesOf(AnalyticsRecord::Path());
    std::vector<std::string> taken;
    for (size_t i = taken_; i < lines.size(); ++i) {
      const size_t to = lines[i].find(R"("to":)");
      taken.push_back(to == std::string::npos ? lines[i] : lines[i].substr(to));
    }
    taken_ = lines.size();
    return taken;
  }
  /// The taken lines of one service, with its name left out too: from `call` on, one line each.
  std::string TakeCalls(std::string_view service) {
    std::string calls;
    const std::string prefix = fmt::format(R"("to":"{}",)", service);
    for (const std::string& line : TakeLines()) {
      if (line.starts_with(prefix)) calls += line.substr(prefix.size()) + "\n";
    }
    return calls;
  }

  /// The game's manager with both of its services, in the A/B group of the content ("Group1").
  Ref<QZAnalyticsManager> SpawnGameServices() {
    Spawn(R"(
      components: [{QZRemoteConfigManager: {serviceRef: ./RemoteConfig:VXRemoteConfigService, testGroupDataSO: boot/ab_test_group}}]
      children: [{name: RemoteConfig, components: [VXRemoteConfigService]}])");
    Spawn("use: analytics/date_time_utils");
    const auto manager = Spawn(R"(
      components:
        - QZAnalyticsManager: {services: [./GA:QZGameAnalyticsService, ./Firebase:QZFirebaseAnalyticsService]}
      children:
        - {name: GA, components: [QZGameAnalyticsService]}
        - {name: Firebase, components: [QZFirebaseAnalyticsService]})")
                             ->Get<QZAnalyticsManager>();
    TakeLines();
    return manager;
  }

  /// Counts the warnings logged while it lives.
  struct WarningCount {
    int count = 0;
    LogListener listener{[this](const LogEntry& entry) { count += entry.level == LogLevel::Warning; }};
  };

  void Restart() {
    EngineTest::Restart();
    taken_ = 0;
  }

 private:
  size_t taken_ = 0;
};

}  // namespace qz
