/*
 * Turns content nodes into anchors and insets. The shape of the node picks the form: for an
 * anchor, a scalar is looked up in a table of names, two items make a point, and anything else is
 * read as four numbers. Insets also take a map of edges, and what is neither a map nor a list of
 * four is read as two axes.
 */
#include "engine/ui/anchor.h"

namespace engine {
namespace {

// Shares of the parent, with y growing upwards: `top` has y 1 and `bottom` y 0.
struct NamedAnchor {
  std::string_view name;
  float minX, minY, maxX, maxY;
};

constexpr NamedAnchor kNamedAnchors[] = {
    {"center", .5f, .5f, .5f, .5f}, {"top", .5f, 1, .5f, 1},    {"bottom", .5f, 0, .5f, 0},
    {"left", 0, .5f, 0, .5f},       {"right", 1, .5f, 1, .5f},  {"topLeft", 0, 1, 0, 1},
    {"topRight", 1, 1, 1, 1},       {"bottomLeft", 0, 0, 0, 0}, {"bottomRight", 1, 0, 1, 0},
    {"fill", 0, 0, 1, 1},           {"fillTop", 0, 1, 1, 1},    {"fillBottom", 0, 0, 1, 0},
    {"fillLeft", 0, 0, 0, 1},       {"fillRight", 1, 0, 1, 1},  {"fillRow", 0, .5f, 1, .5f},
    {"fillColumn", .5f, 0, .5f, 1},
};

Anchor ReadNamed(const DataNode& node) {
  std::string names;
  for (const auto& [name, minX, minY, maxX, maxY] : kNamedAnchors) {
    // The pivot is the middle of the span, so `fillTop`, from (0, 1) to (1, 1), gets (0.5, 1).
    if (name == node.AsText()) return {{minX, minY}, {maxX, maxY}, Vec2(minX + maxX, minY + maxY) / 2.f};
    names += fmt::format(" {}", name);
  }
  node.Fail(fmt::format("unknown anchor '{}'; there are:{}", node.AsText(), names));
}

}  // namespace

void Codec<Anchor>::Read(Anchor& anchor, const DataNode& node, ReadContext& context) {
  if (node.IsScalar()) {
    anchor = ReadNamed(node);
  } else if (node.Items().size() == 2) {
    const auto point = ReadValue<Vec2>(node, context);
    // The pivot is left out and so becomes the default centre: `[0, 1]` ties to the same point as
    // `topLeft`, but with pivot (0.5, 0.5) instead of (0, 1).
    anchor = {.min = point, .max = point};
  } else {
    const auto span = ReadValue<Vec4>(node, context);
    anchor = {.min = {span.x, span.y}, .max = {span.z, span.w}};
  }
}

void Codec<Insets>::Read(Insets& insets, const DataNode& node, ReadContext& context) {
  if (node.IsMap()) {
    // Edges that the map leaves out keep the values `insets` came in with.
    for (const auto& [key, value] : node.Members()) {
      const std::string& edge = key.AsText();
      float* distance = edge == "left"     ? &insets.left
                        : edge == "top"    ? &insets.top
                        : edge == "right"  ? &insets.right
                        : edge == "bottom" ? &insets.bottom
                                           : nullptr;
      if (!distance) key.Fail("expected left, top, right or bottom");
      *distance = value.AsFloat();
    }
  } else if (node.IsList() && node.Items().size() == 4) {
    const auto edges = ReadValue<Vec4>(node, context);
    insets = {edges.x, edges.y, edges.z, edges.w};
  } else {
    const auto axes = ReadValue<Vec2>(node, context);
    // `[8, 4]` gives 8 left and right, 4 top and bottom.
    insets = {axes.x, axes.y, axes.x, axes.y};
  }
}

}  // namespace engine
