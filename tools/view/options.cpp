/*
 * Turns the command line into `Options`, one argument at a time. Two small readers, `text` and
 * `numbers`, fetch an option's value and move the loop past it. Anything that is no option is a
 * path, and every mistake ends in an exception.
 */
#include "view/options.h"

#include "engine/core/reflection/codec.h"
#include "engine/core/strings.h"

namespace view {

using namespace engine;

Options Options::Parse(std::span<char*> arguments) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string argument = arguments[i];
    // Each call uses up one argument, so a branch must call it just once.
    const auto text = [&]() -> std::string {
      if (++i == arguments.size()) throw std::invalid_argument(argument + " needs a value");
      return arguments[i];
    };
    const auto numbers = [&] {
      const std::string value = text();
      // Wraps "35,26" as the list [35,26] and leaves "45" a plain number.
      return DataNode::Parse(value.find(',') == value.npos ? value : "[" + value + "]", argument);
    };
    if (argument == "--out") {
      options.out = text();
    } else if (argument == "--size") {
      // Held to the range for each side: 8,5000 becomes 16,4096.
      options.size = glm::clamp(ReadValue<Vec2>(numbers()), 16.f, 4096.f);
    } else if (argument == "--angle") {
      options.angles.push_back(ReadValue<Vec2>(numbers()));
    } else if (argument == "--zoom") {
      // Kept above zero because the studio divides the camera's distance by it.
      options.zoom = std::max(numbers().AsFloat(), 0.01f);
    } else if (argument == "--eye") {
      options.eye = ReadValue<Vec3>(numbers());
    } else if (argument == "--look") {
      options.look = ReadValue<Vec3>(numbers());
    } else if (argument == "--fov") {
      options.fieldOfView = numbers().AsFloat();
    } else if (argument == "--seconds") {
      options.seconds = numbers().AsFloat();
    } else if (argument == "--blend") {
      options.blendShapes.push_back(text());
    } else if (argument == "--paint") {
      const std::string paint = text();
      const auto parts = Split(paint, '=');
      const auto color = Color::FromHex(parts.back());
      // Both "RRGGBB" without a slot and a value with a second = fail the count of parts.
      if (parts.size() != 2 || !color) throw std::invalid_argument("--paint takes SLOT=RRGGBB");
      options.paints.emplace_back(parts[0], *color);
    } else if (argument == "--card") {
      options.card = true;
    } else if (argument == "--boot") {
      options.boot = true;
    } else if (argument.starts_with('-')) {
      // Comes after all known options, so a path cannot start with a dash.
      throw std::invalid_argument("unknown option " + argument);
    } else {
      options.paths.push_back(argument);
    }
  }
  if (options.paths.empty()) throw std::invalid_argument("nothing to draw");
  // Filled in only at the end, since `--angle` appends and a preset entry would add an unwanted
  // view.
  if (options.angles.empty()) options.angles.emplace_back(35.f, 26.f);
  return options;
}

}  // namespace view
