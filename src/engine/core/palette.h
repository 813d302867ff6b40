#pragma once

#include <map>
#include <string>

#include "engine/core/math/math.h"

namespace engine {

/// The colours that content calls by name; filled from content/project.yaml. Use through `PerRun`.
struct Palette {
  std::map<std::string, Color, std::less<>> colors{{"white", kWhite}, {"black", kBlack}, {"clear", kClear}};
};

}  // namespace engine
