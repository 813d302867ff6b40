/*
 * Translates between layer names, layer numbers and masks by the project's name table, in which a
 * layer's number is its index. Reading accepts names and numbers, while writing gives numbers
 * only.
 */
#include "engine/scene/layers.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/scene/project_settings.h"

namespace engine {

int LayerOf(std::string_view name) {
  const auto& layers = ProjectSettings::Get().layers;
  const auto found = std::ranges::find(layers, name);
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  return name.empty() || found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

const std::string& LayerName(int layer) { return ProjectSettings::Get().layers.at(layer); }

int ReadLayer(const DataNode& node) {
  const int layer = node.IsNumber() ? ReadValue<int>(node) : LayerOf(node.AsText());
  if (layer >= 0 && layer < kLayerCount) return layer;
  std::vector<std::string> valid;
  std::ranges::remove_copy(ProjectSettings::Get().layers, std::back_inserter(valid), "");
  node.Fail(fmt::format("'{}' is no layer{}", node.AsText(), SuggestNearest(node.AsText(), valid)));
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  // An unknown name gives -1, for which `Of` has no bit, so it adds nothing.
  for (const std::string_view name : names) mask |= Of(LayerOf(name));
  return mask;
}

void Codec<LayerMask>::Read(LayerMask& mask, const DataNode& node, ReadContext& context) {
  if (node.IsMap()) {
    // With "UI" on layer 5, `{except: [UI]}` reads the inner mask 0x20 and keeps its complement,
    // 0xFFFFFFDF.
    mask = ~ReadValue<LayerMask>(node.At("except"), context);
  } else if (node.IsScalar()) {
    mask = node.AsText() == "all" ? LayerMask::All() : LayerMask::Of(ReadLayer(node));
  } else {
    mask = {};
    for (const DataNode& item : node.Items()) mask |= LayerMask::Of(ReadLayer(item));
  }
}

DataNode Codec<LayerMask>::Write(const LayerMask& mask) {
  DataNode node = DataNode::List();
  // Bits 0b101 are written as the list [0, 2].
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (mask.Contains(layer)) node.Append(WriteValue(layer));
  }
  return node;
}

}  // namespace engine
