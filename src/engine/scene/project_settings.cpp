/*
 * Reads project.yaml into the per-run settings and palette. The scene list is replaced whole,
 * layers and colors are set entry by entry, and a section that the file lacks changes nothing.
 */
#include "engine/scene/project_settings.h"

#include "engine/content/content.h"
#include "engine/core/palette.h"
#include "engine/core/run_state.h"

namespace engine {

const ProjectSettings& ProjectSettings::Get() { return PerRun<ProjectSettings>(); }

void ProjectSettings::Load() {
  const DataNode& file = Content::ParseFile("project.yaml");
  ProjectSettings& project = PerRun<ProjectSettings>();
  if (const DataNode* scenes = file.Find("scenes")) project.scenes = ReadValue<std::vector<std::string>>(*scenes);
  if (const DataNode* layers = file.Find("layers")) {
    // `ReadLayer` checks the range before the index is used; a key that is not a number must match
    // a layer already named.
    for (const auto& [number, name] : layers->Members()) project.layers[ReadLayer(number)] = name.AsText();
  }
  if (const DataNode* palette = file.Find("palette")) {
    for (const auto& [name, color] : palette->Members()) {
      PerRun<Palette>().colors[name.AsText()] = ReadValue<Color>(color);
    }
  }
}

}  // namespace engine
