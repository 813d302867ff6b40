/*
 * Turns a shape's placement fields into its list of copies. ReadCopies starts with a copy for each
 * point of 'at' or 'base', or a single one at the origin, and then repeat, row, around and mirror
 * each multiply everything made so far. That order is fixed, however the fields are written.
 * Jitter comes last and changes the copies in place, so that mirrored or repeated ones stray
 * separately.
 */
#include "engine/render/model/readers/copies_reader.h"

#include "engine/render/model/readers/shape_fields.h"
#include "engine/render/scatter.h"

namespace engine {
namespace {

using Copies = std::vector<Shape::Copy>;

constexpr int kMostCopies = 4096;

/// Replaces each copy by `count` of them, moved in the parent's space.
void Multiply(Copies& copies, int count, const DataNode& place, const std::function<Mat4(int)>& move) {
  // Checked before any copy is made, so that a huge count fails without filling memory.
  if (std::ssize(copies) * count > kMostCopies) place.Fail(fmt::format("more than {} copies", kMostCopies));
  Copies all;
  for (int i = 0; i < count; ++i) {
    // The move stands on the left and so acts after the copy's own placement. The old list is
    // repeated whole for each `i`, and Jitter's numbers depend on this order.
    for (const Shape::Copy& copy : copies) all.push_back({move(i) * copy.matrix, copy.tone});
  }
  copies = std::move(all);
}

/// One point, or a list of them.
std::vector<Vec3> ReadPoints(const DataNode* node) {
  if (!node) return {kZero};
  // The first item tells the forms apart: [1, 0, 2] is one point, and [[1, 0, 2], [3, 0, 2]] is
  // two.
  const bool isMany = node->IsList() && !node->Items().empty() && node->Items()[0].IsList();
  return isMany ? ReadValue<std::vector<Vec3>>(*node) : std::vector{ReadValue<Vec3>(*node)};
}

/// `[count, dx, dy, dz]`, or a list of such for a grid. A row is centred on the position; a repeat starts there.
void Repeat(Copies& copies, const DataNode& node, bool centred) {
  const std::vector<DataNode>& items = node.Items();
  if (!items.empty() && items[0].IsList()) {
    // Each direction multiplies the result of the one before: counts of 3 and 2 make 6 copies.
    for (const DataNode& direction : items) Repeat(copies, direction, centred);
    return;
  }
  if (items.size() != 4 || items[0].AsInteger() < 1) node.Fail("expected [count, dx, dy, dz]");
  const int count = ReadValue<int>(items[0]);
  const Vec3 step(items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat());
  // A row of 4 starts at -1.5 steps and ends at 1.5, and a repeat of 4 runs from 0 to 3.
  const float first = centred ? (1 - count) / 2.f : 0.f;
  Multiply(copies, count, node, [&](int i) { return ComposeMatrix(step * (first + i), kNoRotation); });
}

/// A count, or `{count, axis, arc, center}`.
void SetAround(Copies& copies, const DataNode& node) {
  DataNode asMap = node;
  // A bare count is wrapped in a map, so that both forms go through the same checks and defaults.
  if (node.IsScalar()) (asMap = DataNode::Map()).Set("count", node);
  ShapeFields fields(asMap);
  const int count = fields.Count("count", 2, 1, kMostCopies);
  const float arc = fields.Number("arc", 360.f, -360.f, 360.f);
  const Vec3 center = fields.Get("center", kZero);
  Vec3 axis = kZero;
  axis[fields.Axis("axis", 1)] = 1.f;
  fields.RefuseOthers();
  // In a full circle a copy at the end would land on the first, so 4 copies stand 90 degrees
  // apart. A partial arc has a copy at both ends: 4 over 90 degrees stand 30 apart. The `max`
  // keeps a single copy from dividing by zero.
  const float step = arc / (std::abs(arc) == 360.f ? count : std::max(count - 1, 1));
  Multiply(copies, count, node, [&](int i) {
    const Quat turn = AngleAxis(step * i, axis);
    // Turning about `center` equals turning about the origin and then adding what the turn moved
    // the centre by.
    return ComposeMatrix(center - turn * center, turn);
  });
}

void Mirror(Copies& copies, const DataNode& node) {
  for (const char letter : node.AsText()) {
    if (letter < 'x' || letter > 'z') node.Fail("'mirror' takes the letters x, y and z");
    Vec3 flip = kOne;
    flip[letter - 'x'] = -1.f;
    // The first of the two is the unchanged copy. Each letter doubles the list, so "xz" makes 4 of
    // one.
    Multiply(copies, 2, node, [&](int i) { return ComposeMatrix(kZero, kNoRotation, i == 0 ? kOne : flip); });
  }
}

/// `{move, turn, scale, tone, seed}`: how far each copy may stray, either way.
void Jitter(Copies& copies, const DataNode& node) {
  ShapeFields fields(node);
  const Vec3 move = fields.Get("move", kZero), turn = fields.Get("turn", kZero);
  const float scale = fields.Number("scale", 0.f, 0.f, 0.95f), tone = fields.Number("tone", 0.f, 0.f, 1.f);
  const int seed = fields.Count("seed", 0, 0, 100000);
  fields.RefuseOthers();
  for (uint32_t i = 0; i < copies.size(); ++i) {
    // Each copy uses salts 0 to 7, so the factor 8 keeps seeds apart: seed 1 takes 8 to 15.
    const auto stray = [&](int salt) { return Scatter(i, seed * 8 + salt); };
    Mat4& matrix = copies[i].matrix;
    // On the right, so that the extra turn and scale act about the copy's own origin and leave its
    // place alone.
    matrix = matrix *
             ComposeMatrix(kZero, FromEuler(turn * Vec3(stray(0), stray(1), stray(2))), Vec3(1.f + scale * stray(3)));
    // Added to the translation column, so the move is in the parent's axes and ignores the copy's
    // turn and scale.
    matrix[3] += Vec4(move * Vec3(stray(4), stray(5), stray(6)), 0.f);
    copies[i].tone *= 1.f + tone * stray(7);
  }
}

}  // namespace

void ReadCopies(ShapeFields& fields, Shape& shape) {
  const DataNode *at = fields.Find("at"), *base = fields.Find("base");
  if (at && base) base->Fail("give 'at' or 'base', not both");
  shape.standsOnBase = base != nullptr;
  const Quat turn = fields.Get("turn", kNoRotation);
  const Vec3 scale = fields.Get("scale", kOne);
  // One zero axis is enough to fail, as it would flatten the shape. Negative scales pass.
  if (std::abs(scale.x * scale.y * scale.z) < 1e-9f) fields.node().Fail("the scale is zero");
  const float tone = fields.Number("tone", 1.f, 0.f, 4.f);

  Copies& copies = shape.copies;
  // Points of 'base' and 'at' are placed alike here. ModelBuilder does the lifting when it sees
  // `standsOnBase`.
  for (const Vec3& point : ReadPoints(base ? base : at)) copies.push_back({ComposeMatrix(point, turn, scale), tone});
  if (const DataNode* node = fields.Find("repeat")) Repeat(copies, *node, false);
  if (const DataNode* node = fields.Find("row")) Repeat(copies, *node, true);
  if (const DataNode* node = fields.Find("around")) SetAround(copies, *node);
  if (const DataNode* node = fields.Find("mirror")) Mirror(copies, *node);
  if (const DataNode* node = fields.Find("jitter")) Jitter(copies, *node);
}

}  // namespace engine
