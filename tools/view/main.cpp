/*
 * Draws the assets named on the command line into one PNG. `main` parses the options and owns a
 * temporary data folder, `Draw` sets up the application and the studio, and `Expand` turns each
 * argument into asset paths. Every path is shot under its own guard, so one failure costs only its
 * own picture and the exit code.
 */
#include <unistd.h>

#include "engine/content/asset_library.h"
#include "engine/content/content.h"
#include "engine/core/guard.h"
#include "view/contact_sheet.h"
#include "view/studio.h"

namespace view {
namespace {

using namespace engine;

/// The assets that an argument names: a file, a row of a table, a table or a folder.
std::vector<std::string> Expand(std::string argument) {
  // Lets a path from the shell work: "game/content/models/tree.x" becomes "models/tree" after the
  // next line.
  if (const size_t root = argument.rfind("content/"); root != argument.npos) argument.erase(0, root + 8);
  argument = std::filesystem::path(argument).replace_extension().generic_string();
  while (argument.ends_with('/')) argument.pop_back();
  std::vector<std::string> paths;
  for (const std::string& file : Content::ListFiles(argument.substr(0, argument.find('/')))) {
    // The slash or dot must follow at once, so "models/tree" does not take in "models/treetop".
    if (!file.starts_with(argument + "/") && !file.starts_with(argument + ".")) continue;
    for (const std::string& path : AssetLibrary::PathsIn(file)) paths.push_back(path);
  }
  // A row inside a table matches no file name and goes through as it is; so does a wrong name,
  // which then fails when it is shot.
  return paths.empty() ? std::vector{argument} : paths;
}

/// Answers whether everything could be drawn.
bool Draw(const Options& options, const std::filesystem::path& dataDir) {
  const std::filesystem::path project = FindProjectDir();
  Application app({.contentDirs = {project / "content", project / "tests/content"}, .dataDir = dataDir});
  if (options.boot) app.Boot();

  std::vector<std::string> paths;
  for (const std::string& argument : options.paths) std::ranges::move(Expand(argument), std::back_inserter(paths));
  // Ten pictures make ceil(3.16) = 4 across, so each is 375 pixels wide; a single one is held to
  // 800.
  const float across = std::ceil(std::sqrt(static_cast<float>(paths.size() * options.angles.size())));
  Studio studio(app, options, options.size.value_or(Vec2i(Clamp(1500.f / across, 160.f, 800.f))));

  std::vector<Tile> tiles;
  bool allDrawn = true;
  for (int number = 1; const std::string& path : paths) {
    allDrawn &= Guard([&] {
      std::string caption;
      for (Bitmap& picture : studio.Shoot(path, caption)) tiles.push_back({std::move(picture), number});
      // The number moves on only after a success, so the numbers printed and drawn have no gaps.
      fmt::print("{} {}: {}\n", number++, path, caption);
    });
  }
  // Grouping by the number of angles keeps the views of one asset in one row.
  if (!tiles.empty()) ContactSheet(tiles, static_cast<int>(options.angles.size())).SavePng(options.out);
  return allDrawn;
}

}  // namespace
}  // namespace view

int main(int count, char** arguments) {
  view::Options options;
  try {
    options = view::Options::Parse(std::span(arguments, count).subspan(1));
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n\n{}", failure.what(), view::kUsage);
    return 2;
  }
  const auto dataDir = std::filesystem::temp_directory_path() / fmt::format("quazrig-view-{}", getpid());
  bool allDrawn = false;
  // This outer guard lets the data folder be removed even when the setup fails, and `allDrawn`
  // then stays false.
  engine::Guard([&] { allDrawn = view::Draw(options, dataDir); });
  std::filesystem::remove_all(dataDir);
  return allDrawn ? 0 : 1;
}
