/*
 * Builds the basic solids as vertices and indices: turned and extruded outlines, planes, tubes and
 * rocks, and bends finished meshes. Most solids lay out rows of vertices with their normals first,
 * then let AddGrid join the rows. AddTriangle settles the winding from those normals and drops
 * triangles without area, so the builders may pass corners in either direction and put rows on top
 * of each other. Wherever two faces need different normals or texture coordinates, the vertices
 * are doubled at the same position.
 */
#include "engine/render/model/forms.h"

#include "engine/render/scatter.h"

namespace engine {
namespace {

uint32_t AddVertex(MeshData& mesh, Vec3 position, Vec3 normal, Vec2 uv) {
  mesh.vertices.push_back({position, normal, uv});
  return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

/// Faces it the way its normals do. One without area is left out.
void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const MeshVertex &va = mesh.vertices[a], &vb = mesh.vertices[b], &vc = mesh.vertices[c];
  // The cross product is as long as twice the area, so the limit drops triangles below about 5e-7
  // square units. The normals must be in place by now, since their sum decides whether b and c
  // change places.
  const Vec3 face = Cross(vb.position - va.position, vc.position - va.position);
  if (LengthSquared(face) < 1e-12f) return;
  if (Dot(face, va.normal + vb.normal + vc.normal) < 0.f) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void AddQuad(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  AddTriangle(mesh, a, b, c);
  AddTriangle(mesh, a, c, d);
}

/// Joins the first vertices, which are `rows` of `columns` each.
void AddGrid(MeshData& mesh, size_t rows, size_t columns) {
  // With 2 rows of 3 columns the quads are 0, 1, 4, 3 and 1, 2, 5, 4. The last row and the last
  // column start no quad.
  for (uint32_t row = 0; row + 1 < rows; ++row) {
    for (uint32_t at = row * columns; at + 1 < (row + 1) * columns; ++at)
      AddQuad(mesh, at, at + 1, at + 1 + columns, at + columns);
  }
}

/// The shaded points; for a closed line the first comes again at the end, where texture coordinates differ.
std::vector<Outline::Point> Walk(const Outline& outline, float bevel) {
  std::vector<Outline::Point> points = outline.Shaded(bevel);
  if (outline.closed) points.push_back(points.front());
  return points;
}

Vec3 Spun(Vec2 point, float degrees) {
  // At 0 degrees the point lies towards +Z, at 90 degrees towards +X.
  return {point.x * std::sin(degrees * kDegToRad), point.y, point.x * std::cos(degrees * kDegToRad)};
}

void AddLatheCap(MeshData& mesh, const std::vector<Outline::Point>& points, float degrees, float facing) {
  std::vector<Vec2> corners;
  for (const Outline::Point& point : points) corners.push_back(point.position);
  const Outline cap = Outline::Through(std::move(corners), true);
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  // The cap has its own vertices, because its normals stand at right angles to the cut instead of
  // following the profile. For an arc of 90 degrees the caps lie at -45 and 45 and face -135 and
  // 135.
  for (const Vec2& corner : cap.corners)
    AddVertex(mesh, Spun(corner, degrees), Spun({1.f, 0.f}, degrees + facing), corner);
  for (const auto [a, b, c] : cap.Triangles()) AddTriangle(mesh, base + a, base + b, base + c);
}

}  // namespace

MeshData Lathe(const Outline& profile, int sides, bool smooth, float bevel, float arc) {
  std::vector<Outline::Point> points = Walk(profile, bevel);
  float widest = 0.f;
  for (Outline::Point& point : points) {
    widest = std::max(widest, point.position.x);
    // Where the profile meets the axis, the copies of this point from all rows coincide. An
    // upright normal is the same in each of them, so the tip is shaded evenly.
    const bool isPole = point.position.x < 1e-4f && std::abs(point.normal.y) > 0.9f;
    if (isPole) point.normal = {0.f, Sign(point.normal.y)};
  }

  // The number of sides is meant for a full turn: 8 sides over an arc of 90 degrees give 2 steps.
  const int steps = std::max(1, CeilToInt(sides * arc / 360.f));
  // A full turn starts half a side off. With 4 sides the edges fall at 45, 135, 225 and 315
  // degrees, which leaves the middle of a side at 0, towards +Z.
  const float start = arc < 360.f ? -arc / 2.f : 180.f / sides, stepAngle = arc / steps;
  MeshData mesh;
  const auto addRow = [&](float degrees, float normalDegrees) {
    float along = 0.f;
    for (size_t i = 0; i < points.size(); ++i) {
      if (i > 0) along += Distance(points[i].position, points[i - 1].position);
      // Across, the distance is measured at the widest radius, so a texture narrows with the
      // profile instead of shearing.
      const Vec2 uv((start + arc - degrees) * kDegToRad * widest, along);
      AddVertex(mesh, Spun(points[i].position, degrees), Spun(points[i].normal, normalDegrees), uv);
    }
  };
  for (int step = 0; step <= steps; ++step) {
    const float degrees = start + stepAngle * step;
    if (smooth) {
      addRow(degrees, degrees);
    } else if (step < steps) {
      // A flat side has two rows of its own that share the normal of its middle. AddGrid also
      // joins the end of one side to the start of the next, but those rows coincide and their
      // triangles are dropped.
      addRow(degrees, degrees + stepAngle / 2.f);
      addRow(start + stepAngle * (step + 1), degrees + stepAngle / 2.f);
    }
  }
  // This has to come before the caps, as the row count is taken from all vertices so far.
  AddGrid(mesh, mesh.vertices.size() / points.size(), points.size());
  if (arc < 360.f) {
    AddLatheCap(mesh, points, start, -90.f);
    AddLatheCap(mesh, points, start + arc, 90.f);
  }
  return mesh;
}

MeshData Extrude(const Outline& outline, float depth, float bevel) {
  // The two wall rows stay at least a tenth of the depth apart: a depth of 1 with a bevel of 0.6
  // gets 0.45, and walls from -0.05 to 0.05.
  bevel = std::min(bevel, depth * 0.45f);
  const std::vector<Outline::Point> points = Walk(outline, bevel);
  MeshData mesh;
  for (const float z : {bevel - depth / 2.f, depth / 2.f - bevel}) {
    float along = 0.f;
    for (size_t i = 0; i < points.size(); ++i) {
      if (i > 0) along += Distance(points[i].position, points[i - 1].position);
      AddVertex(mesh, Vec3(points[i].position, z), Vec3(points[i].normal, 0.f), {z + 0.5f, along});
    }
  }
  AddGrid(mesh, 2, points.size());

  const std::vector<Vec2> cap = outline.Inset(bevel);
  const auto triangles = outline.Triangles();
  for (const uint32_t end : {0u, 1u}) {
    const float facing = end == 0 ? -1.f : 1.f;
    const auto base = static_cast<uint32_t>(mesh.vertices.size()), rim = static_cast<uint32_t>(end * points.size());
    for (const Vec2& corner : cap) AddVertex(mesh, Vec3(corner, facing * depth / 2.f), kForward * facing, corner);
    for (const auto [a, b, c] : triangles) AddTriangle(mesh, base + a, base + b, base + c);
    for (uint32_t i = 0; i + 1 < points.size(); ++i) {
      // The bevel runs from the wall's row to the cap's inset corners and uses the vertices of
      // both, so the shading blends from one to the other. Where neighbouring points share a
      // corner, half of the quad has no area and falls away.
      AddQuad(mesh, rim + i, rim + i + 1, base + points[i + 1].corner, base + points[i].corner);
    }
  }
  return mesh;
}

MeshData Plane(Vec2 size) {
  MeshData mesh;
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    // Texture coordinates grow with the size: a plane of 4 by 2 runs to (4, 2), so it repeats a
    // texture instead of stretching it.
    AddVertex(mesh, {(corner.x - 0.5f) * size.x, 0.f, (corner.y - 0.5f) * size.y}, kUp, corner * size);
  }
  AddGrid(mesh, 2, 2);
  return mesh;
}

MeshData Pipe(const std::vector<Vec3>& path, float radius, int sides) {
  std::vector<Vec3> spine{path.front()};
  for (size_t i = 1; i + 1 < path.size(); ++i) {
    // A bend becomes three points: one before it, one drawn inward, one after. Each bend takes at
    // most 0.45 of a segment, so two bends on the same segment cannot overlap. With a radius of
    // 0.5 and long segments the cut is 1 unit.
    const Vec3 in = ClampLength((path[i] - path[i - 1]) * 0.45f, radius * 2.f);
    const Vec3 out = ClampLength((path[i + 1] - path[i]) * 0.45f, radius * 2.f);
    spine.insert(spine.end(), {path[i] - in, path[i] + (out - in) * 0.25f, path[i] + out});
  }
  spine.push_back(path.back());

  MeshData mesh;
  Quat frame = kNoRotation;
  float along = 0.f;
  const auto addRing = [&](Vec3 center, float ringRadius, float capFacing) {
    for (int side = 0; side <= sides; ++side) {
      const Vec3 outward = frame * Spun({1.f, 0.f}, 360.f * side / sides);
      const Vec3 normal = capFacing != 0.f ? frame * kUp * capFacing : outward;
      AddVertex(mesh, center + outward * ringRadius, normal, {2.f * kPi * radius * side / sides, along});
    }
  };
  for (size_t i = 0; i < spine.size(); ++i) {
    const Vec3 before = spine[i - (i > 0)], after = spine[std::min(i + 1, spine.size() - 1)];
    // The frame is turned on from the previous ring rather than made afresh, which keeps the sides
    // of neighbouring rings in line. At an end of the spine one of the two differences is zero,
    // and the other alone gives the direction.
    frame = FromToRotation(frame * kUp, Normalized(spine[i] - before) + Normalized(after - spine[i])) * frame;
    along += Distance(before, spine[i]);
    // The closed end is a ring without radius, then a full one, both facing backward. The wall's
    // first ring follows at the same place with outward normals, which makes the edge hard.
    if (i == 0)
      for (const float share : {0.f, 1.f}) addRing(spine[i], radius * share, -1.f);
    addRing(spine[i], radius, 0.f);
  }
  for (const float share : {1.f, 0.f}) addRing(spine.back(), radius * share, 1.f);
  AddGrid(mesh, mesh.vertices.size() / (sides + 1), sides + 1);
  return mesh;
}

MeshData Rock(int seed) {
  constexpr int kAround = 7;
  constexpr Vec2 kRings[] = {{0.f, -0.8f}, {0.8f, -0.8f}, {1.f, -0.15f}, {0.72f, 0.6f}, {0.f, 0.9f}};
  const auto corner = [&](int ring, int side) {
    // Side 7 wraps round to side 0, so the seam closes. A ring without radius uses one index for
    // all sides, or its height would differ from side to side.
    const uint32_t index = ring * kAround + (kRings[ring].x > 0.f ? side % kAround : 0);
    const float degrees = (side % kAround + ring * 0.5f + 0.25f * Scatter(index, seed * 3)) * 360.f / kAround;
    // The first two rings have a fixed height of -0.8 * 1.25 = -1, which gives the rock a flat
    // underside.
    const Vec2 rough(0.88f + 0.12f * Scatter(index, seed * 3 + 1),
                     ring < 2 ? 1.25f : 0.9f + 0.2f * Scatter(index, seed * 3 + 2));
    return Spun(kRings[ring] * rough, degrees);
  };
  MeshData mesh;
  const auto addFacet = [&](Vec3 a, Vec3 b, Vec3 c) {
    Vec3 normal = Normalized(Cross(b - a, c - a));
    // At the tips two corners coincide, and the facet has no area.
    if (normal == kZero) return;
    // The rock surrounds the origin, so a normal that points away from it points outward.
    normal *= Sign(Dot(normal, a + b + c));
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec3& point : {a, b, c}) AddVertex(mesh, point, normal, {point.x + point.y, point.z + point.y});
    AddTriangle(mesh, base, base + 1, base + 2);
  };
  for (int ring = 0; ring + 1 < std::ssize(kRings); ++ring) {
    for (int side = 0; side < kAround; ++side) {
      addFacet(corner(ring, side), corner(ring, side + 1), corner(ring + 1, side));
      addFacet(corner(ring, side + 1), corner(ring + 1, side + 1), corner(ring + 1, side));
    }
  }
  return mesh;
}

MeshVertex Deformed(MeshVertex vertex, const std::function<Vec3(Vec3)>& move) {
  constexpr float kStep = 0.005f;
  // The helper axis must not run along the normal, or the cross product would vanish; near the
  // vertical, kRight takes over from kUp.
  const Vec3 tangent = Normalized(Cross(vertex.normal, std::abs(vertex.normal.y) < 0.9f ? kUp : kRight));
  const auto moved = [&](Vec3 along) {
    return (move(vertex.position + along * kStep) - move(vertex.position - along * kStep)) / kStep;
  };
  // The cross product of the tangent and the second direction is the old normal, so a move that
  // changes nothing keeps it. Only the direction counts, not the length of the differences. If the
  // move flattens the surroundings to a line or point, the old normal stays.
  const Vec3 normal = Normalized(Cross(moved(tangent), moved(Cross(vertex.normal, tangent))));
  if (normal != kZero) vertex.normal = normal;
  // The position changes last, because the differences above are taken round the old one.
  vertex.position = move(vertex.position);
  return vertex;
}

void Deform(MeshData& mesh, const std::function<Vec3(Vec3)>& move) {
  for (MeshVertex& vertex : mesh.vertices) vertex = Deformed(vertex, move);
}

}  // namespace engine
