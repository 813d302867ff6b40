#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/reflection/describe.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace bench {

/// What a benchmark runs in: an application without a window, on a fresh data folder and with an empty scene.
class Bench {
 public:
  static constexpr float kFrameTime = 1.f / 60.f;

  Bench();
  ~Bench();

  engine::Application& app() { return *app_; }
  void Frame() { app_->Frame(kFrameTime); }
  /// A template from its text, for `Instantiate`.
  engine::Ref<engine::SceneObject> Template(std::string_view yaml);

  /// The median time of `work` in milliseconds, after one run to warm up. `between` follows each run and is not timed.
  double MedianMs(int runs, const std::function<void()>& work, const std::function<void()>& between = {});

  /// Prints a `name value` line. End the name with its unit: `clone_100_objects_ms`.
  void Report(std::string_view name, double value);
  void Report(std::string_view name, std::string_view value);

 private:
  std::filesystem::path dataDir_;
  std::optional<engine::Application> app_;
};

bool Register(const char* name, void (*run)(Bench&));

}  // namespace bench

/// In any source file of bench/: `BENCHMARK(Cloning) { bench.Report("clone_ms", bench.MedianMs(100, ...)); }`
#define BENCHMARK(Name)                                                                             \
  static void Benchmark##Name(::bench::Bench& bench);                                               \
  [[maybe_unused]] static const bool kRegistered##Name = ::bench::Register(#Name, Benchmark##Name); \
  static void Benchmark##Name(::bench::Bench& bench)
