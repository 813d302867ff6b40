/*
 * Holds what the command line asks for, with defaults that stand until `Parse` overwrites them.
 * The optional members tell "not given" from a given value, and the code that draws picks its own
 * default for those.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math/math.h"

namespace view {

inline constexpr const char* kUsage = R"(Usage: quazrig-view [OPTION...] PATH...
Draws content to a PNG: one picture, or a sheet numbered in the order that it prints.
A PATH starts with models/, templates/, sprites/ or scenes/, and may be a folder or a table.

  --out FILE           default view.png
  --size W[,H]         of each picture; a scene's default is 540,960
  --angle YAW,PITCH    where the eye stands: round from the front towards +X, and up; repeat it for more views
  --zoom FACTOR
  --eye X,Y,Z          with --look X,Y,Z and --fov DEGREES, an exact camera in place of --angle
  --card               as a card shows it: outlined, without ground (the ground's grid is one unit)
  --paint SLOT=RRGGBB  colours that slot
  --blend NAME         gives that blend shape its full weight
  --seconds S          brings a template to life, or lets a scene run, for so long first
  --boot               starts the game first, for templates and scenes that need its data and services
)";

struct Options {
  /// Throws at a bad argument.
  static Options Parse(std::span<char*> arguments);

  std::vector<std::string> paths;
  std::filesystem::path out = "view.png";
  // When empty, models, templates and sprites get a size that depends on how many pictures there
  // are, and scenes get the screen's default.
  std::optional<engine::Vec2i> size;
  // Yaw in x and pitch in y, in degrees; `Parse` leaves at least one.
  std::vector<engine::Vec2> angles;
  float zoom = 1.f;
  // While this is empty, `look` and `fieldOfView` have no effect.
  std::optional<engine::Vec3> eye;
  engine::Vec3 look{0.f};
  float fieldOfView = 60.f;
  bool card = false;
  std::vector<std::pair<std::string, engine::Color>> paints;
  std::vector<std::string> blendShapes;
  // Zero differs from empty: a template is then instantiated and still runs one frame.
  std::optional<float> seconds;
  bool boot = false;
};

}  // namespace view
