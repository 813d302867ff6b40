#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"

namespace engine {

/// A running application without a window, on a fresh data folder and with an empty scene. Any error that is logged
/// and was not expected fails the test.
class EngineTest : public testing::Test {
 public:
  static constexpr float kFrameTime = 1.f / 60.f;

 protected:
  EngineTest();
  ~EngineTest() override;
  void SetUp() override;
  void TearDown() override;

  /// By default content/ and tests/content/. What `WriteContent` writes lies over these.
  virtual std::vector<std::filesystem::path> ContentDirs() const;

  Application& app() { return *app_; }
  std::filesystem::path dataDir() const { return scratch_ / "data"; }
  /// Quits, and starts again on the same data. Every `Ref` from before is dead.
  void Restart();
  void Quit();

  /// Adds a file, such as "data/coins.yaml", for this test only.
  void WriteContent(const std::string& file, std::string_view text);
  /// Brings an object to life from a template's text.
  Ref<SceneObject> Spawn(std::string_view yaml, Ref<SceneObject> parent = nullptr);

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  /// Answers whether the condition came true within `limit` seconds.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limit = 10.f);

  /// At least one error or exception containing `text` must be logged, before this call or after it.
  void ExpectError(std::string text) { expectedErrors_.push_back(std::move(text)); }
  /// Whether an entry of any level contains `text`.
  bool WasLogged(std::string_view text) const;

 private:
  std::filesystem::path scratch_;
  std::vector<LogEntry> log_;
  std::vector<std::string> expectedErrors_;
  LogListener listener_;
  std::unique_ptr<Application> app_;
};

}  // namespace engine
