// Speed, memory and which types come alive.
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <map>
#include <unordered_set>

#include "drive/allocations.h"
#include "drive/command.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/core/run_state.h"
#include "engine/render/frame.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/storage/disk.h"

namespace qz::drive {
namespace {

// The second field of `statm` is the resident size in pages; the first is read only to get past
// it. 25600 pages of 4096 bytes make 100.
double ResidentMegabytes() {
  double size = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> size >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The most this process has held in memory since it began.
double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel gives this value in kB, and `stod` skips the leading blanks and stops at the
    // unit: "VmHWM: 204800 kB" returns 200. Without such a line the result is 0.
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

/// Seconds of processor time on `clock`: `CLOCK_PROCESS_CPUTIME_ID`, this process's threads together, or
/// `CLOCK_THREAD_CPUTIME_ID`, the calling thread's. Unlike wall time, it does not grow when other programs share the
/// cores.
double CpuSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The frames since the last `stats`.
class FrameStats : public Watcher {
 public:
  void PrintAndReset() {
    // Taken before the sorting and printing, so that their time is left out.
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start_;
    // `Percentile` needs the times in ascending order. Losing the frame order does no harm, as the
    // list is emptied at the end.
    std::ranges::sort(milliseconds_);
    // Derived from the number of frames at the fixed rate, not from a clock, so it can be compared
    // with the wall time below.
    fmt::print("game_seconds {:.3f}\n", static_cast<double>(milliseconds_.size()) / Driver::kFramesPerSecond);
    fmt::print("wall_seconds {:.3f}\n", wall.count());
    fmt::print("cpu_seconds {:.3f}\n", CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart_);
    fmt::print("frame_ms_p50 {:.3f}\n", Percentile(50));
    fmt::print("frame_ms_p99 {:.3f}\n", Percentile(99));
    fmt::print("frame_ms_max {:.3f}\n", Percentile(100));
    fmt::print("draw_calls {}\n", mostDrawCalls_);
    fmt::print("live_objects {}\n", Object::LiveCount());
    fmt::print("rss_mb {:.1f}\n", ResidentMegabytes());
    fmt::print("rss_peak_mb {:.1f}\n", PeakResidentMegabytes());
    // Into the data folder, by the game and its database, since the last `stats` of this run.
    const uint64_t written = PerRun<StorageStats>().bytesWritten;
    const uint64_t last = std::exchange(lastBytesWritten_, written);
    // The counter belongs to one run, so after a restart it can be lower than the last reading,
    // and then all of it is new. From 5000 to 8000 prints 3000; from 5000 to 1200 prints 1200.
    fmt::print("bytes_written {}\n", written >= last ? written - last : written);
    const uint64_t keep = lastBytesWritten_;
    // The check for frames also keeps the division below from dividing by zero.
    if (CountsAllocations() && !milliseconds_.empty()) {
      fmt::print("physics_allocations_per_frame {:.3f}\n",
                 static_cast<double>(PhysicsStepAllocations() - allocationsStart_) /
                     static_cast<double>(milliseconds_.size()));
      fmt::print("physics_steady_allocations {}\n", SteadyPhysicsStepAllocations() - steadyAllocationsStart_);
    }
    *this = {};
    // The reset has just put this back to 0; without restoring it, the next `stats` would report
    // the run's whole total again.
    lastBytesWritten_ = keep;
  }

 private:
  void AfterFrame(Driver& driver, double milliseconds) override {
    milliseconds_.push_back(milliseconds);
    // Stays 0 without rendering.
    if (driver.options().render) mostDrawCalls_ = std::max(mostDrawCalls_, LastDrawStats().drawCalls);
  }
  double Percentile(size_t percent) const {
    // Nearest rank, rounded up, then made an index from 0. For 5 frames, percent 50 gives 349 /
    // 100 = 3, index 2, the middle one; percent 100 gives 599 / 100 = 5, index 4, the slowest. For
    // any percent from 1 to 100 the index stays within the list.
    return milliseconds_.empty() ? 0 : milliseconds_[(milliseconds_.size() * percent + 99) / 100 - 1];
  }

  // These initializers run again when `PrintAndReset` assigns a fresh object, which is how the
  // next interval gets its starting readings.
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  double cpuStart_ = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  uint64_t allocationsStart_ = PhysicsStepAllocations();
  uint64_t steadyAllocationsStart_ = SteadyPhysicsStepAllocations();
  std::vector<double> milliseconds_;
  int mostDrawCalls_ = 0;
  uint64_t lastBytesWritten_ = 0;
};

DRIVE_WATCHER(FrameStats);

/// One line a frame into a file, from `frames FILE` on: to find which frames are slow, and what they did.
class FrameLog : public Watcher {
 public:
  void Open(const std::filesystem::path& file) {
    // An open stream cannot be opened again, so a second `frames` has to close the first file.
    // Closing a stream that was not open sets its fail bit, but a successful `open` clears it, so
    // the test below reflects the opening alone.
    out_.close();
    out_.open(file, std::ios::trunc);
    if (!out_) Fail("cannot write {}", file.string());
    out_ << "frame second ms draw_ms thread_cpu_ms process_cpu_ms draw_calls triangles\n";
  }

 private:
  void BeforeFrame(Driver&) override {
    // Read last thing before the frame, and on the same thread as in `AfterFrame`: the thread
    // clock counts only its caller, so the difference would mean nothing across threads.
    threadStart_ = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    processStart_ = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  }
  void AfterFrame(Driver& driver, double milliseconds) override {
    if (!out_.is_open()) return;
    const double thread = (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadStart_) * 1000;
    const double process = (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart_) * 1000;
    // Zeros stand in when nothing is rendered.
    const DrawStats draw = driver.options().render ? LastDrawStats() : DrawStats{};
    out_ << fmt::format("{} {:.3f} {:.3f} {:.3f} {:.3f} {:.3f} {} {}\n", driver.Frames(), driver.Seconds(),
                        milliseconds, driver.DrawMilliseconds(), thread, process, draw.drawCalls, draw.triangles);
  }

  std::ofstream out_;
  double threadStart_ = 0;
  double processStart_ = 0;
};

DRIVE_WATCHER(FrameLog);

/// Where `mark allocations` left the count of the steady physics steps' allocations.
class AllocationMark : public Watcher {
 public:
  // Begins at the count when the watcher is made, so `expect allocations` also works without a
  // mark and then counts from there.
  uint64_t steady = SteadyPhysicsStepAllocations();
};

DRIVE_WATCHER(AllocationMark);

/// Counts instances over all of the script's runs.
class TypeCensus : public Watcher {
 public:
  void Print() {
    // Loading all content tells which files use a type. What that makes was not made by playing.
    Tally(+1);
    // The tallies on either side cancel out all but what loading makes. With 10 instances before
    // and 4 made by loading, the adjustment is +10 - 14 = -4, and -4 + 14 prints 10 again.
    // Instances from earlier runs are already in the adjustment and stay there.
    const std::vector<std::string> errors = Content::CheckAll();
    Tally(-1);
    // Comes after the second tally, so that a failure does not leave the adjustments half done.
    if (!errors.empty()) Fail("{}", errors.front());

    for (const TypeInfo* type : TypeInfo::All()) {
      if (!type->IsA(TypeOf<Component>()) && !type->IsA(TypeOf<Asset>())) continue;
      fmt::print("{} {} {}\n", type->name, Content::FilesUsing(*type).size(),
                 adjustments_[type->name] + type->InstancesMade());
    }
  }

 private:
  // Carries the ending run's counts over into the adjustments, to be added to those of the next
  // run.
  void OnRunEnding(Driver&) override { Tally(+1); }
  void Tally(int sign) {
    for (const TypeInfo* type : TypeInfo::All()) adjustments_[type->name] += sign * type->InstancesMade();
  }

  std::map<std::string, int> adjustments_;  ///< Added to the engine's count for the present run.
};

DRIVE_WATCHER(TypeCensus);

/// The object and everything under it.
int CountObjects(const Ref<SceneObject>& object) {
  // The object counts itself, so one without children gives 1.
  int count = 1;
  for (const Ref<SceneObject>& child : object->Children()) count += CountObjects(child);
  return count;
}

}  // namespace

DRIVE_COMMAND("stats", "prints measures since the last stats; draw_calls is the most in a frame, with --render") {
  driver.Game();
  driver.Get<FrameStats>().PrintAndReset();
}

DRIVE_COMMAND("frames FILE",
              "writes a line a frame to FILE from here on: its number, the script's seconds, its milliseconds, those "
              "spent drawing, the game thread's and the whole process's processor milliseconds, draw calls and "
              "triangles") {
  driver.Game();
  driver.Get<FrameLog>().Open(arguments.Text(0));
}

DRIVE_COMMAND("mark allocations",
              "starts counting the heap allocations of steady physics steps for expect allocations") {
  driver.Game();
  driver.Get<AllocationMark>().steady = SteadyPhysicsStepAllocations();
}

DRIVE_COMMAND("expect allocations N",
              "at most N heap allocations in the steady physics steps since the mark: those after which no object had "
              "been given a parent or a component since the step before (not counted under the sanitizers)") {
  driver.Game();
  const double most = arguments.Number(0);
  // In a build that does not count, the command succeeds whatever N is.
  if (!CountsAllocations()) return fmt::print("allocations are not counted in this build\n");
  const uint64_t made = SteadyPhysicsStepAllocations() - driver.Get<AllocationMark>().steady;
  // Exactly N still passes.
  if (static_cast<double>(made) > most) Fail("steady physics steps made {} heap allocations, more than {}", made, most);
}

DRIVE_COMMAND("types", "prints each component and asset type: name, content files using it, instances made") {
  driver.Game();
  driver.Get<TypeCensus>().Print();
}

DRIVE_COMMAND("live",
              "prints how many live objects of each type the game made, most first: assets, components, scene "
              "objects and the rest, less the content read from files (assets, those written inline in them, and "
              "templates, loaded once a run when first used); `stats` gives the sum of all") {
  driver.Game();
  // Filled in a pass of its own, because an object can be judged only once all template roots are
  // known. The pointers are just compared, never followed.
  std::unordered_set<const SceneObject*> templateRoots;
  Object::EachLive([&](const Object& object) {
    if (const auto* held = dynamic_cast<const Template*>(&object); held && held->root()) {
      templateRoots.insert(held->root().get());
    }
  });
  // An asset answers for itself; a scene object or component counts as content when the root of
  // its tree belongs to a template. Everything else, including a component without an object,
  // counts as made by the game.
  const auto isContent = [&](const Object& object) {
    if (const auto* asset = dynamic_cast<const Asset*>(&object)) return asset->IsContent();
    Ref<SceneObject> tree;
    if (const auto* part = dynamic_cast<const SceneObject*>(&object)) tree = const_cast<SceneObject*>(part);
    if (const auto* component = dynamic_cast<const Component*>(&object)) tree = component->object();
    return tree && templateRoots.contains(tree->Root().get());
  };
  std::map<std::string, int> byType;
  Object::EachLive([&](const Object& object) {
    if (isContent(object)) return;
    const std::string& name = object.Type().name;
    // Types without a registered name are listed under their C++ type name instead.
    ++byType[name.empty() ? NameOfType(typeid(object)) : name];
  });
  std::vector<std::pair<int, std::string>> sorted;
  for (const auto& [name, count] : byType) sorted.emplace_back(count, name);
  // The count comes first in the pair, so it decides the order; equal counts fall in reverse order
  // of name.
  std::ranges::sort(sorted, std::greater<>());
  for (const auto& [count, name] : sorted) fmt::print("{} {}\n", count, name);
}

DRIVE_COMMAND("objects [ROOT]",
              "prints the live objects of the scenes, by root, most first, or those under each root named ROOT by "
              "child: to find what piles up") {
  driver.Game();
  std::map<std::string, int> byRoot;
  int total = 0;
  for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
    if (arguments.size() > 0 && root->name() != arguments.Text(0)) continue;
    const int count = CountObjects(root);
    // With ROOT given, the root itself is in the total but in no row: children with 3 and 2
    // objects print those rows under a total of 6.
    total += count;
    if (arguments.size() == 0) {
      // Roots that share a name are added into one row.
      byRoot[root->name()] += count;
      continue;
    }
    for (const Ref<SceneObject>& child : root->Children()) byRoot[child->name()] += CountObjects(child);
  }
  std::vector<std::pair<int, std::string>> sorted;
  for (const auto& [name, count] : byRoot) sorted.emplace_back(count, name);
  std::ranges::sort(sorted, std::greater<>());
  fmt::print("scene_objects {}\n", total);
  for (const auto& [count, name] : sorted) fmt::print("{} {}\n", count, name);
}

}  // namespace qz::drive
