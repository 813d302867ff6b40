/*
 * Runs benchmarks by name in one process and prints their figures to standard output. The Register
 * calls made by static initialisers fill one map, and main then hands its first argument to
 * RunAll, which runs each matching entry in a Bench of its own. The exit code reports failure if
 * an error was logged on the way, and a filter that matches nothing logs one.
 */
#include "benchmark.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/content/content_context.h"
#include "engine/core/guard.h"

namespace bench {
namespace {

using namespace engine;

/// Filled before main() and constant afterwards.
std::map<std::string_view, void (*)(Bench&)>& Benchmarks() {
  // Local, so that it is built by the first Register call, whichever source file's initialisers
  // run first.
  static std::map<std::string_view, void (*)(Bench&)> all;
  return all;
}

std::filesystem::path MakeDataFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "quazrig-bench-XXXXXX";
  // mkdtemp writes the folder's real name over the X's in place.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  return pattern;
}

/// Runs those whose names contain `filter`. A figure taken while errors were logged is worthless, so they fail the run.
bool RunAll(std::string_view filter) {
  bool found = false, failed = false;
  const LogListener listener([&](const LogEntry& entry) { failed |= entry.level >= LogLevel::Error; });
  for (const auto& [name, run] : Benchmarks()) {
    if (name.find(filter) == name.npos) continue;
    found = true;
    Guard([&] {
      Bench bench;
      run(bench);
    });
  }
  if (!found) LogError("no benchmark's name contains '{}'", filter);
  return !failed;
}

}  // namespace

Bench::Bench() : dataDir_(MakeDataFolder()) {
  app_.emplace(AppConfig{.contentDirs = {FindProjectDir() / "content", FindProjectDir() / "tests/content"},
                         .dataDir = dataDir_});
}

Bench::~Bench() {
  // The application was given this folder, so it must be gone before the folder is deleted. The
  // error code keeps a failed removal from throwing out of a destructor.
  app_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
}

Ref<SceneObject> Bench::Template(std::string_view yaml) {
  ContentContext context("");
  return ReadValue<Ref<SceneObject>>(DataNode::Parse(yaml, "benchmark"), context);
}

double Bench::MedianMs(int runs, const std::function<void()>& work, const std::function<void()>& between) {
  std::vector<double> times;
  // Makes runs + 1 passes and drops pass 0. With 60 runs, index 30 is the upper of the two middle
  // times; with 0 runs, at() throws.
  for (int run = 0; run <= runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    if (run > 0) times.push_back(time.count());
    if (between) between();
  }
  std::ranges::sort(times);
  return times.at(times.size() / 2);
}

void Bench::Report(std::string_view name, double value) { Report(name, fmt::format("{:g}", value)); }

void Bench::Report(std::string_view name, std::string_view value) {
  fmt::print("{} {}\n", name, value);
  std::fflush(stdout);
}

bool Register(const char* name, void (*run)(Bench&)) { return Benchmarks().emplace(name, run).second; }

}  // namespace bench

int main(int argc, char** argv) { return bench::RunAll(argc > 1 ? argv[1] : "") ? EXIT_SUCCESS : EXIT_FAILURE; }
