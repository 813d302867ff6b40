/*
 * Gives each test an application of its own over a temporary folder, and judges the log when the
 * test ends. The constructor makes the folder and starts collecting log entries, SetUp builds the
 * application, and the test then writes content, spawns objects and steps frames of a fixed
 * length. TearDown quits the application and only then compares the logged errors with the
 * expected texts.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/content/asset.h"
#include "engine/content/content.h"
#include "engine/content/content_context.h"
#include "engine/core/run_state.h"
#include "engine/scene/instantiate.h"

namespace engine {
namespace {

std::filesystem::path MakeScratchFolder() {
  // `mkdtemp` overwrites the X's in place, so it needs a writable buffer, which afterwards holds
  // the name of the folder made.
  std::string pattern = std::filesystem::temp_directory_path() / "quazrig-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
  return pattern;
}

bool Mentions(const LogEntry& entry, std::string_view text) { return entry.message.find(text) != std::string::npos; }

/// With QUAZRIG_TYPES naming a file, the tests write there, as `types` does for a script, each component and asset
/// type with the instances that all tests together made; tools/census reads it.
class TypeTally {
 public:
  /// Adds what the present run made; call before its state is reset.
  void Add() {
    if (!file_) return;
    for (const TypeInfo* type : TypeInfo::All())
      if (type->IsA(TypeOf<Component>()) || type->IsA(TypeOf<Asset>())) made_[type->name] += type->InstancesMade();
  }
  ~TypeTally() {
    if (!file_) return;
    // The tally is a function's static, so this runs as the program exits; tests without a fixture
    // that ran after the last fixture are added only here.
    Add();
    std::ofstream out(file_);
    for (const auto& [name, made] : made_) out << name << ' ' << made << '\n';
  }

 private:
  const char* file_ = std::getenv("QUAZRIG_TYPES");
  std::map<std::string, int> made_;
};

TypeTally& Tally() {
  static TypeTally tally;
  return tally;
}

}  // namespace

// `log_` is declared before `listener_` and `app_` after both, so the callback has a list to push
// to even while the application is being destroyed.
EngineTest::EngineTest()
    : scratch_(MakeScratchFolder()), listener_([this](const LogEntry& entry) { log_.push_back(entry); }) {
  Tally().Add();
  ResetRunState();  // Tests without a fixture leave theirs behind.
}

EngineTest::~EngineTest() {
  std::error_code ignored;
  std::filesystem::remove_all(scratch_, ignored);
}

void EngineTest::SetUp() { Restart(); }

void EngineTest::TearDown() {
  // Quitting comes first so that errors logged during the shutdown are judged too.
  Quit();
  // With the lower levels dropped, `WasLogged` sees only errors here: a warning that holds an
  // expected text does not satisfy it.
  std::erase_if(log_, [](const LogEntry& entry) { return entry.level < LogLevel::Error; });
  for (const std::string& text : expectedErrors_) EXPECT_TRUE(WasLogged(text)) << "No error was logged with: " << text;
  for (const LogEntry& entry : log_) {
    const bool expected = std::ranges::any_of(expectedErrors_, [&](const auto& text) { return Mentions(entry, text); });
    EXPECT_TRUE(expected) << "Unexpected error: " << entry.message;
  }
}

std::vector<std::filesystem::path> EngineTest::ContentDirs() const {
  return {FindProjectDir() / "content", FindProjectDir() / "tests" / "content"};
}

void EngineTest::Quit() {
  if (app_) Tally().Add();
  app_.reset();
}

void EngineTest::Restart() {
  Quit();
  AppConfig config{.contentDirs = ContentDirs(), .dataDir = dataDir(), .savePassword = "TestsOwnPassword"};
  config.contentDirs.push_back(scratch_ / "content");
  std::filesystem::create_directories(dataDir());
  app_ = std::make_unique<Application>(std::move(config));
}

void EngineTest::WriteContent(const std::string& file, std::string_view text) {
  const std::filesystem::path path = scratch_ / "content" / file;
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the text is written out before
  // `Rescan` is called.
  std::ofstream(path, std::ios::binary) << text;
  if (app_) Content::Rescan();
}

Ref<SceneObject> EngineTest::Spawn(std::string_view yaml, Ref<SceneObject> parent) {
  ContentContext context("");
  const auto original = ReadValue<Ref<SceneObject>>(DataNode::Parse(yaml, "spawned"), context);
  const Ref<SceneObject> spawned = Instantiate(original, parent);
  if (spawned) spawned->SetName(original->name());
  return spawned;
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) app_->Frame(kFrameTime);
}

void EngineTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrameTime)); }

// The condition is asked before the first frame and again after the last: a limit of 10 seconds
// allows 600 frames and 601 checks.
bool EngineTest::RunUntil(const std::function<bool()>& condition, float limit) {
  for (int left = RoundToInt(limit / kFrameTime); !condition(); --left) {
    if (left == 0) return false;
    RunFrames();
  }
  return true;
}

bool EngineTest::WasLogged(std::string_view text) const {
  return std::ranges::any_of(log_, [&](const LogEntry& entry) { return Mentions(entry, text); });
}

}  // namespace engine
