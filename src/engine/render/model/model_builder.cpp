/*
 * Merges a tree of shapes into one mesh, one solid at a time. Add makes a shape's solid once and
 * hands every copy to AddContents, which appends it or goes down into the shape's children or the
 * used model's shapes. The Setting passed along gathers the matrix, grain, tone, shadow flag and
 * paints on the way. Vertices are appended in turn, so the mesh's size before and after a copy
 * marks what that copy added.
 */
#include "engine/render/model/model_builder.h"

#include "engine/render/model/model.h"

namespace engine {
namespace {

Vec2 ProjectedUv(const MeshVertex& vertex) {
  // The axis that the normal follows most is dropped, and the sign turns u round between opposite
  // faces, so that an image is not mirrored on one of them.
  const Vec3 facing = glm::abs(vertex.normal), at = vertex.position;
  // The leeway keeps all corners of a face at 45 degrees on one axis.
  if (facing.y + 0.01f >= std::max(facing.x, facing.z)) return {at.x, at.z};
  return facing.z + 0.01f >= facing.x ? Vec2(-at.x * Sign(vertex.normal.z), at.y)
                                      : Vec2(at.z * Sign(vertex.normal.x), at.y);
}

/// Boxes and flat shapes are covered face by face, and others all round.
void FitUvs(MeshData& solid) {
  const Bounds box = solid.ComputeBounds();
  const bool byFace = box.size.y < 1e-4f || std::ranges::all_of(
                                                solid.vertices,
                                                [](const MeshVertex& vertex) {
                                                  return std::max({std::abs(vertex.normal.x), std::abs(vertex.normal.y),
                                                                   std::abs(vertex.normal.z)}) > 0.999f;
                                                });
  Vec2 largest(1e-4f);
  for (const MeshVertex& vertex : solid.vertices) largest = glm::max(largest, vertex.uv);
  for (MeshVertex& vertex : solid.vertices) {
    // The share runs from -0.5 to 0.5 over the box: a corner at x = 2 of a centred box 4 wide gets
    // 0.5, and so 1 once the half is added.
    const Vec3 share = (vertex.position - box.center) / glm::max(box.size, 1e-4f);
    vertex.uv = byFace ? ProjectedUv({share, vertex.normal}) + 0.5f : vertex.uv / largest;
  }
}

Color Toned(Color color, float tone) { return (color * tone).WithAlpha(color.a); }

}  // namespace

ShapePaint ModelBuilder::Setting::Resolve(ShapePaint paint) const {
  // Without paints the slot already belongs to the built model. Otherwise it is an index into
  // them, so they need an entry for every slot of the used model.
  return paints.empty() ? paint : ShapePaint{paints[paint.slot].slot, paints[paint.slot].color * paint.color};
}

ModelBuilder::ModelBuilder(const std::vector<Shape>& shapes, float grain) { Add(shapes, {.grain = grain}); }

void ModelBuilder::Add(const std::vector<Shape>& shapes, const Setting& outer) {
  for (const Shape& shape : shapes) {
    // Under a scale of 2 a grain of 0.1 becomes 0.05 here. All copies share the solid made with
    // the first one's scale, so there must be at least one copy.
    const float grain = outer.grain / LargestScale(shape.copies.front().matrix);
    MeshData solid = shape.makeSolid ? shape.makeSolid(grain) : MeshData();
    if (shape.uv == ShapeUv::Fitted) FitUvs(solid);
    // A box from -0.5 to 0.5 is raised by 0.5. As the rightmost factor the lift comes before the
    // copy's own turn and scale.
    const Mat4 lift = ComposeMatrix(kUp * (shape.standsOnBase ? -solid.ComputeBounds().Min().y : 0.f), kNoRotation);
    for (const Shape::Copy& copy : shape.copies) {
      const size_t first = mesh.vertices.size();
      AddContents(shape, solid,
                  {outer.matrix * copy.matrix * lift, grain, outer.tone * copy.tone,
                   outer.castsShadow && shape.castsShadow, outer.paints});
      if (!shape.name.empty()) parts.push_back({shape.name, first, mesh.vertices.size()});
    }
  }
}

void ModelBuilder::AddContents(const Shape& shape, const MeshData& solid, Setting setting) {
  if (shape.makeSolid) return AddSolid(shape, solid, setting);
  if (!shape.used) return Add(shape.children, setting);
  std::vector<ShapePaint> paints;
  // Resolved through the outer paints before these replace them, so that a model used within a
  // used model still ends at the built one's slots.
  for (const ShapePaint& paint : shape.usedPaints) paints.push_back(setting.Resolve(paint));
  setting.paints = std::move(paints);
  Add(shape.used->shapes_, setting);
}

void ModelBuilder::AddSolid(const Shape& shape, const MeshData& solid, const Setting& setting) {
  const ShapePaint paint = setting.Resolve(shape.paint);
  const size_t first = mesh.vertices.size();
  mesh.Append(solid, setting.matrix);
  // Growing fills just the new entries, so triangles of earlier solids keep their flags.
  details.shadowless.resize(mesh.indices.size() / 3, !setting.castsShadow);

  // Darkening towards the bottom stands in for the light that neighbours keep off.
  const Bounds box = solid.ComputeBounds().Transformed(setting.matrix);
  for (MeshVertex& vertex : std::span(mesh.vertices).subspan(first)) {
    // 0 at the top and 1 at the bottom: a shade of 0.4 leaves the lowest vertices 0.6 of the tone.
    const float depth = InverseLerp(box.Max().y, box.Min().y, vertex.position.y);
    vertex.color = Toned(paint.color, setting.tone * (1.f - shape.shade * depth));
    vertex.slot = paint.slot;
    if (shape.uv == ShapeUv::Projected) vertex.uv = ProjectedUv(vertex);
  }
  if (shape.halo > 0.f) {
    details.halos.push_back({box.center, shape.halo * Length(Vec3(setting.matrix[0])), paint.slot, paint.color});
  }
}

}  // namespace engine
