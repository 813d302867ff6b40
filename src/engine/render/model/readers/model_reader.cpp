/*
 * Fills a model's slots, shapes and blend shapes from its nodes. Read takes the palette first,
 * because paints are looked up in it, then the shapes, which may add slots behind it, and last the
 * blend shapes, whose changes may name a shape read before. ReadShape and ReadShapes call each
 * other through groups, handing the paint down and the number of solids up. `paletteSize_` divides
 * the palette's slots from the added ones, so it has to be set before a paint is read.
 */
#include "engine/render/model/readers/model_reader.h"

#include "engine/content/content.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/render/model/readers/copies_reader.h"
#include "engine/render/model/readers/shape_fields.h"
#include "engine/render/model/readers/solid_reader.h"

namespace engine {
namespace {

constexpr int kMostSolids = 20000;

/// The white material under shapes that give a colour rather than a slot.
struct PlainMaterial {
  Ref<Material> material;
};

bool IsSharedMaterial(const DataNode& node) {
  // A leading '#' marks a colour, so such text is not looked up as content.
  return node.IsScalar() && !node.AsText().starts_with('#') &&
         Content::Exists(node.AsText(), RefTarget::Of<Material>());
}

}  // namespace

void ModelReader::Read() {
  for (const auto& [name, value] : model_.palette_.Members())
    model_.slots_.push_back({name.AsText(), ReadMaterial(value)});
  paletteSize_ = static_cast<int>(model_.slots_.size());

  // Shapes without a paint take the palette's first slot. With no palette, -1 tells ReadShape to
  // fall back to plain white.
  const int solids = ReadShapes(model_.shapeNodes_, {.slot = paletteSize_ > 0 ? 0 : -1}, model_.shapes_);
  if (solids == 0) throw DataError("a model needs 'shapes'");
  // Set after the shapes are read, so the count is still 0 while they are, which is how ReadUse
  // notices a model that uses itself.
  model_.shapeCount_ = solids;

  for (const auto& [name, changes] : model_.blendShapeNodes_.Members()) {
    BlendShape& blendShape = model_.blendShapes_.emplace_back(BlendShape{name.AsText()});
    // A single change may stand without a list around it.
    for (const DataNode& change : changes.IsList() ? changes.Items() : std::vector{changes}) {
      blendShape.changes.push_back(ReadChange(change));
    }
  }
}

Ref<Material> ModelReader::ReadMaterial(const DataNode& node) {
  // A map describes a material in place and a shared name refers to one. Anything else is taken as
  // the colour of a new material.
  if (node.IsMap() || IsSharedMaterial(node)) return ReadValue<Ref<Material>>(node, context_);
  DataNode colored = DataNode::Map().PlacedAt(node);
  colored.Set("color", node);
  return ReadValue<Ref<Material>>(colored, context_);
}

int ModelReader::PaletteSlot(std::string_view name) const {
  const int slot = model_.SlotIndex(name);
  // Slots added behind the palette cannot be named as paints, and the -1 for an unknown name
  // passes through.
  return slot < paletteSize_ ? slot : -1;
}

int ModelReader::SlotFor(const ModelSlot& slot) {
  std::vector<ModelSlot>& slots = model_.slots_;
  for (int i = 0; i < std::ssize(slots); ++i) {
    // In the palette the name alone decides, so a palette slot replaces the material of a used
    // model's slot of that name. Behind it the material must match too, which keeps two used
    // models' different "body" slots apart.
    if (slots[i].name == slot.name && (i < paletteSize_ || slots[i].material == slot.material)) return i;
  }
  slots.push_back(slot);
  return static_cast<int>(slots.size()) - 1;
}

ShapePaint ModelReader::PlainPaint(Color color) {
  // One material serves the whole run, so SlotFor finds it again and shapes of many colours share
  // a slot, with the colour kept in the paint.
  Ref<Material>& plain = PerRun<PlainMaterial>().material;
  if (!plain) plain = CreateAsset<Material>();
  return {SlotFor({"plain", plain}), color};
}

ShapePaint ModelReader::ReadPaint(const DataNode& node) {
  // A palette slot wins over a shared material of the same name.
  if (node.IsScalar() && PaletteSlot(node.AsText()) >= 0) return {PaletteSlot(node.AsText())};
  if (IsSharedMaterial(node)) return {SlotFor({node.AsText(), ReadMaterial(node)})};
  try {
    // Tried last, because a failed read throws; the catch turns that into a message that covers
    // all three kinds of paint and suggests a near slot name.
    return PlainPaint(ReadValue<Color>(node));
  } catch (const DataError&) {
    std::vector<std::string> names;
    for (const ModelSlot& slot : model_.slots_) names.push_back(slot.name);
    node.Fail("the paint is no slot, material or colour" + SuggestNearest(node.IsScalar() ? node.AsText() : "", names));
  }
}

int ModelReader::ReadShapes(const DataNode& list, ShapePaint inherited, std::vector<Shape>& shapes) {
  int solids = 0;
  for (const DataNode& node : list.Items()) {
    // The reference stays valid during the call, since nested shapes go into the new shape's own
    // `children` and not into this list.
    solids += ReadShape(node, inherited, shapes.emplace_back());
    // Checked after each shape and at every depth, so nested groups with many copies fail early.
    if (solids > kMostSolids) node.Fail(fmt::format("the model comes to more than {} solids", kMostSolids));
  }
  return solids;
}

int ModelReader::ReadShape(const DataNode& node, ShapePaint inherited, Shape& shape) {
  ShapeFields fields(node);
  shape.name = fields.Get<std::string>("name", "");
  if (!shape.name.empty()) shapeNames_.push_back(shape.name);
  // Found here but read later, as its meaning depends on the kind: under 'use' it may be a map
  // from slot names to paints.
  const DataNode* paint = fields.Find("paint");
  ReadCopies(fields, shape);

  int solids = 1;
  if (const DataNode* path = fields.Find("use")) {
    ReadUse(*path, paint, shape);
    solids = shape.used->shapeCount_;
  } else if (const DataNode* group = fields.Find("group")) {
    solids = ReadShapes(*group, paint ? ReadPaint(*paint) : inherited, shape.children);
  } else if (ReadSolid(fields, shape)) {
    // Its own paint comes first, then the inherited one, then white. The slot is therefore never
    // -1 when the next line uses it.
    shape.paint = paint ? ReadPaint(*paint) : inherited.slot >= 0 ? inherited : PlainPaint(kWhite);
    const Material& material = *model_.slots_[shape.paint.slot].material;
    // Darkening would show as dirt on a surface that gives its own light, so it is dropped unless
    // the file asks for a shade.
    if (!node.Find("shade") && (material.unlit || material.glow >= 1.f)) shape.shade = 0.f;
  } else {
    // Comes first so that a misspelt kind is reported by name, ahead of the general message.
    fields.RefuseOthers();
    node.Fail("a shape needs a kind, such as 'box', 'cylinder', 'group' or 'use'");
  }
  shape.castsShadow = fields.Get("shadow", shape.castsShadow);
  fields.RefuseOthers();
  // A group of 3 solids with 4 copies counts as 12.
  return solids * static_cast<int>(shape.copies.size());
}

void ModelReader::ReadUse(const DataNode& path, const DataNode* paints, Shape& shape) {
  shape.used = ReadValue<Ref<Model>>(path, context_);
  if (!shape.used || shape.used->shapeCount_ == 0) path.Fail("a model cannot use itself, or nothing");
  const std::vector<ModelSlot>& theirs = shape.used->slots();
  if (paints && paints->IsMap()) {
    // Names are checked before use, since the loop below looks up known slots and would pass over
    // a misspelt one in silence.
    for (const auto& [name, value] : paints->Members()) {
      if (shape.used->SlotIndex(name.AsText()) < 0)
        name.Fail(fmt::format("the used model has no slot '{}'", name.AsText()));
    }
  }
  // Adds one paint for each slot of the used model, in its order, because ModelBuilder's Resolve
  // looks them up by slot index. A paint that is not a map goes to slot 0, and slots without a
  // paint keep their own material through SlotFor.
  for (size_t slot = 0; slot < theirs.size(); ++slot) {
    const DataNode* paint = !paints           ? nullptr
                            : paints->IsMap() ? paints->Find(theirs[slot].name)
                            : slot == 0       ? paints
                                              : nullptr;
    shape.usedPaints.push_back(paint ? ReadPaint(*paint) : ShapePaint{SlotFor(theirs[slot])});
  }
}

BlendShape::Change ModelReader::ReadChange(const DataNode& node) const {
  ShapeFields fields(node);
  const auto part = fields.Get<std::string>("part", "");
  // The names are those of this model's shapes, also inside groups; names within used models are
  // not among them.
  if (!part.empty() && std::ranges::find(shapeNames_, part) == shapeNames_.end()) {
    node.Fail(fmt::format("no shape is named '{}'{}", part, SuggestNearest(part, shapeNames_)));
  }
  const Vec3 pivot = fields.Get("pivot", kZero), move = fields.Get("move", kZero), scale = fields.Get("scale", kOne);
  const Quat turn = fields.Get("turn", kNoRotation);
  const float radius = fields.Number("radius", kInfinity, 0.001f, 1e5f),
              crumple = fields.Number("crumple", 0.f, -10.f, 10.f);
  fields.RefuseOthers();
  // Captures its values by copy, so the change can outlive this reader and its nodes.
  return {part, [=](Vec3 point) {
            // Each axis ripples with the other two coordinates and stays between -1 and 1, so
            // `crumple` is the most that it moves a point along an axis.
            const Vec3 ripple =
                glm::sin(Vec3(point.y, point.z, point.x) * 3.7f + Vec3(point.z, point.x, point.y) * 2.3f + 1.f);
            const Vec3 moved = pivot + turn * ((point - pivot) * scale) + move + ripple * crumple;
            // Full at the pivot, half at half the radius and nothing from the radius on. The
            // default infinite radius makes the ratio 0, so every point moves fully.
            return Lerp(point, moved, SmoothStep(1.f, 0.f, Distance(point, pivot) / radius));
          }};
}

}  // namespace engine
