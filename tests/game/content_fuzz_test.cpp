// Damaged content files are refused with an error, never a crash: every template and asset reader meets text that
// was cut off, repeated, or sprinkled with stray bytes.

#include "engine/content/asset_library.h"
#include "engine/content/content.h"
#include "engine/content/content_context.h"
#include "engine/content/content_files.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "support/mutator.h"

#include <regex>

#include "engine/core/strings.h"

namespace engine {
namespace {

class DamagedContent : public EngineTest {
 protected:
  std::vector<std::filesystem::path> ContentDirs() const override { return {FindProjectDir() / "content"}; }

  /// Reads the damaged text of `file` as what the file holds, and lets it live a few frames if it is a template.
  void ReadDamaged(const std::string& file, const std::string& text) {
    DataNode node;
    try {
      node = DataNode::Parse(text, file);
    } catch (const DataError&) {
      ++unparsed;
      return;
    }
    try {
      ContentContext context("");
      if (file.starts_with("templates/")) {
        const auto original = ReadValue<Ref<SceneObject>>(node, context);
        const Ref<SceneObject> spawned = Instantiate(original);
        RunFrames(2);
        if (spawned) DestroyNow(spawned);
        ++made;
      } else if (node.IsMap()) {
        const auto paths = AssetLibrary::PathsIn(file);
        if (paths.size() != 1) return;
        node.Set("is", DataNode::Text(std::string(AssetLibrary::Get().TypeAt(paths.front()).name)));
        ReadValue<Ref<Asset>>(node, context);
        ++made;
      }
    } catch (const std::exception&) {
      ++refused;
    }
    RunFrames(1);
  }

  int unparsed = 0;
  int refused = 0;
  int made = 0;
};

TEST_F(DamagedContent, IsRefusedNeverCrashes) {
  ExpectError("");  // Damaged content may log any error; it must only not bring the game down.
  std::vector<std::string> files;
  for (const char* folder : {"templates", "data"}) {
    for (const std::string& file : Content::ListFiles(folder)) {
      if (file.ends_with(".yaml")) files.push_back(file);
    }
  }
  ASSERT_GT(files.size(), 100u);

  Mutator mutator(3);
  RandomSource pick(4);
  const int count = Mutator::Count(1500);
  for (int run = 0; run < count; ++run) {
    const std::string& file = pick.Pick(files);
    SCOPED_TRACE(file);
    ReadDamaged(file, mutator.Mutate(Content::ReadFile(file)));
  }
  // Much damage must get past the text reader, or the readers behind it are never tried. How much depends on the
  // files that the seed picks (37% with 1,500 runs over today's content), so the bar leaves room for new files.
  EXPECT_GT(made + refused, count / 4) << unparsed << " unparsed";
  EXPECT_GT(made, count / 20) << refused << " refused";
}

// One value of a shipped file given a wrong one: whatever refuses it must say where that text stands, whichever file
// the value then travels to (a template's parameter, a base that others extend).
TEST_F(DamagedContent, AnErrorNamesTheFileAndLineOfTheBadText) {
  std::vector<std::string> files;
  for (const char* folder : {"templates", "data", "text_styles"}) {
    for (const std::string& file : Content::ListFiles(folder)) {
      if (file.ends_with(".yaml")) files.push_back(file);
    }
  }
  RandomSource pick(5);
  const std::regex field(R"(^(\s*(?:- )?\{?\s*[A-Za-z_][\w.]*: )([A-Za-z0-9_./+-]+)\s*$)");
  // Each run checks all content again, so the soak's count is capped.
  const int count = std::min(Mutator::Count(20), 200);
  int refused = 0;
  for (int run = 0; run < count; ++run) {
    const std::string& file = pick.Pick(files);
    const std::string original = Content::ReadFile(file);
    std::vector<std::string> lines;
    for (const std::string_view each : Split(original, '\n')) lines.emplace_back(each);
    std::vector<size_t> candidates;
    for (size_t i = 0; i < lines.size(); ++i) {
      // A renamed object is no bad text: what breaks is a path to it elsewhere, which its error names.
      if (std::regex_match(lines[i], field) && lines[i].find("name:") == std::string::npos) candidates.push_back(i);
    }
    if (candidates.empty()) continue;
    const size_t line = pick.Pick(candidates);
    const std::string junk = pick.Pick(std::vector<std::string>{"x9q_nowhere", "true", "-2147483648", "[1, 2, 3]"});
    lines[line] = std::regex_replace(lines[line], field, "$1" + junk);
    const std::string place = fmt::format("{}:{}", file, line + 1);
    WriteContent(file, fmt::format("{}", fmt::join(lines, "\n")));
    Restart();  // Nothing loaded before the damage may stand in for it.
    const auto errors = Content::CheckAll();
    for (const std::string& error : errors) EXPECT_NE(error.find(place), std::string::npos) << place << ": " << error;
    refused += !errors.empty();
    WriteContent(file, original);
  }
  EXPECT_GT(refused, count / 4) << "too few of the wrong values were refused to judge";
}

}  // namespace
}  // namespace engine
