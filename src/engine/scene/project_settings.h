#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/layers.h"

namespace engine {

/// The layer names and the scene list of content/project.yaml.
struct ProjectSettings {
  static const ProjectSettings& Get();
  /// Reads the file, and with it the palette.
  static void Load();

  std::array<std::string, kLayerCount> layers{"Default"};
  std::vector<std::string> scenes;
};

}  // namespace engine
