/*
 * Turns one map of a model file into a Shape whose mesh is built later. ReadSolid takes the first
 * key of kSolids that the map holds, and that key's reader returns a Solid. Many readers only draw
 * a flat outline and pass it to Turned, which spins it about an axis, or to Extruded, which gives
 * it depth. Keys are read and checked at once, while the makers keep copies of the numbers, so
 * that a mesh can be made for another grain without the node.
 */
#include "engine/render/model/readers/solid_reader.h"

#include "engine/render/model/forms.h"
#include "engine/render/model/readers/shape_fields.h"
#include "engine/render/model/shape.h"

namespace engine {
namespace {

constexpr int kX = 0, kY = 1, kZ = 2;
constexpr int kFewestSmoothSides = 10;
constexpr float kAny = 1e5f;
constexpr float kUsualShade = 0.14f;
constexpr float kSmallestShadowCaster = 0.3f;

/// A solid as its own keys give it.
struct Solid {
  std::function<MeshData(float grain)> make;
  Mat4 orientation;
  // Measured before any turn to `axis`, so a disc that faces X still has y 0, by which ReadSolid
  // knows a flat solid.
  Vec3 size;  ///< Roughly.
  ShapeUv uv = ShapeUv::Wrapped;
};

Mat4 WithAxes(Vec3 x, Vec3 y, Vec3 z) { return {Vec4(x, 0.f), Vec4(y, 0.f), Vec4(z, 0.f), Vec4(kZero, 1.f)}; }

Vec2 SizeOf(const Outline& outline) {
  Bounds box{Vec3(outline.corners[0], 0.f)};
  for (const Vec2& corner : outline.corners) box.Encapsulate(Vec3(corner, 0.f));
  return box.size;
}

/// By default in proportion, and none on what is too thin to show one.
float ReadBevel(ShapeFields& fields, Vec3 size) {
  const float thinnest = std::min({size.x, size.y, size.z});
  // A side of 1 gives min(0.16, 0.11) = 0.11 and one of 0.5 gives min(0.08, 0.09) = 0.08.
  return fields.Number("bevel", thinnest < 0.16f ? 0.f : std::min(thinnest * 0.16f, 0.07f + thinnest * 0.04f), 0.f,
                       kAny);
}

int UsualSides(float radius) {
  return radius < 0.25f ? 10 : radius < 0.5f ? 14 : radius < 1.2f ? 18 : radius < 4.f ? 24 : 40;
}

float BevelAt(float grain, float bevel) { return bevel > grain * 1.6f ? bevel : 0.f; }

/// The fewest sides that stray from the circle by less than half the grain.
int SidesAt(float grain, float radius, int sides) {
  // With n sides the gap is about radius * pi² / (2 * n²), so radius 1 at grain 0.04 needs pi * 5,
  // rounded up to 16. Grain 0 keeps all sides and avoids the division. A count below 5 is never
  // raised.
  return grain > 0.f ? std::min(sides, std::max(5, CeilToInt(kPi * std::sqrt(radius / grain)))) : sides;
}

Solid Turned(ShapeFields& fields, Outline profile) {
  const Vec2 extent = SizeOf(profile);
  const float radius = std::ranges::max(profile.corners, {}, [](Vec2 corner) { return corner.x; }).x;
  // An open profile's width is a radius, a closed one's is the thickness of a wall. kAny keeps the
  // third side from being the thinnest. A cylinder of radius 0.5 and height 2 counts as 0.6 thick
  // and gets a bevel of 0.094.
  const float bevel = ReadBevel(fields, {extent.x * (profile.closed ? 1.f : 1.2f), extent.y, kAny});
  const int sides = fields.Count("sides", UsualSides(radius), 3, 128);
  const float arc = fields.Number("arc", 360.f, 1.f, 360.f), round = fields.Number("round", 0.f, 0.f, kAny);
  const int axis = fields.Axis("axis", kY);
  const auto make = [=](float grain) {
    // Fewer than ten sides are not thinned out by the grain, so a hexagon stays one at every
    // distance.
    const bool smooth = sides >= kFewestSmoothSides;
    return Lathe(profile.Rounded(round), smooth ? SidesAt(grain, radius, sides) : sides, smooth, BevelAt(grain, bevel),
                 arc);
  };
  // The columns say where the lathe's x, y and z go, so its y axis lands on X or Z. kLeft keeps
  // the Z case a rotation; kRight would mirror it.
  return {make,
          axis == kX   ? WithAxes(kForward, kRight, kUp)
          : axis == kZ ? WithAxes(kLeft, kForward, kUp)
                       : Mat4(1.f),
          {radius * 2.f, extent.y, radius * 2.f}};
}

/// Along X the outline is (z, y); along Y it is (x, z).
Solid Extruded(ShapeFields& fields, Outline outline, float depth, int axis) {
  const Vec3 size(SizeOf(outline), depth);
  const float bevel = ReadBevel(fields, size), round = fields.Number("round", 0.f, 0.f, kAny);
  // Rounded corners cap the bevel, even one given by its key: a `round` of 0.1 allows 0.08.
  const float edge = round > 0.f ? std::min(bevel, round * 0.8f) : bevel;
  return {[=](float grain) { return Extrude(outline.Rounded(round), depth, BevelAt(grain, edge)); },
          axis == kX   ? WithAxes(kForward, kUp, kRight)
          : axis == kY ? WithAxes(kRight, kForward, kUp)
                       : Mat4(1.f),
          size};
}

Outline Rectangle(Vec2 min, Vec2 max) { return Outline::Through({min, {max.x, min.y}, max, {min.x, max.y}}, true); }

Outline ReadOutline(const DataNode& node, bool closed) {
  const Outline outline = Outline::Through(ReadValue<std::vector<Vec2>>(node), closed);
  if (outline.corners.size() < 2 || (closed && outline.Area() < 1e-6f)) node.Fail("these points bound nothing");
  return outline;
}

// Counts the steps of a quarter circle. Ball doubles it for a sphere's half circle, so radius 1
// gives 4 to a dome and 8 to a sphere.
int RingSteps(ShapeFields& fields, float radius) {
  return fields.Count("rings", radius < 0.25f ? 3 : radius < 1.2f ? 4 : 6, 1, 32);
}

Solid ReadBox(ShapeFields& fields, const DataNode& value) {
  const Vec3 size = ReadLengths(value, 3);
  const int axis = fields.Axis("axis", kY);
  const Vec2 face(axis == kX ? size.z : size.x, axis == kY ? size.z : size.y);
  Solid box = Extruded(fields, Rectangle(face / -2.f, face / 2.f), size[axis], axis);
  // Asks only whether the key is there, so a `round` of 0 counts too. Wrapped remains for a box
  // with that key along X or Z.
  if (!fields.node().Find("round") || axis == kY) box.uv = ShapeUv::Projected;
  return box;
}

Solid ReadWedge(ShapeFields& fields, const DataNode& value) {
  const Vec3 half = ReadLengths(value, 3) / 2.f;
  const Outline side = Outline::Through({{-half.z, -half.y}, {half.z, -half.y}, {-half.z, half.y}}, true);
  Solid wedge = Extruded(fields, side, half.x * 2.f, kX);
  wedge.uv = ShapeUv::Projected;
  return wedge;
}

Solid ReadExtrusion(ShapeFields& fields, const DataNode& value) {
  // Marks the key as asked for. The read through node() below does not, and RefuseOthers would
  // then refuse it.
  fields.Find("depth");
  return Extruded(fields, ReadOutline(value, true), ReadLengths(fields.node().At("depth"), 1).x,
                  fields.Axis("axis", kZ));
}

Solid ReadGear(ShapeFields& fields, const DataNode& value) {
  const Vec2 size = ReadLengths(value, 2);
  const int teeth = fields.Count("teeth", 10, 2, 96);
  const float root = size.x - fields.Number("toothDepth", size.x * 0.2f, 0.f, size.x * 0.95f);
  const float tip = fields.Number("toothWidth", 0.3f, 0.f, 0.9f), lean = fields.Number("lean", 0.f, -1.f, 1.f);
  // Widths are shares of one tooth's pitch: a tip of 0.3 gives a foot of 0.55 and leaves 0.45 as
  // the gap. A tip of 0 gives a foot of 1, so pointed teeth touch at the root. A lean of 1 moves
  // the tip by 0.125, so that it ends at 0.275, right over the foot's edge, and no flank
  // overhangs.
  const float foot = tip > 0.f ? std::min(tip + 0.25f, 1.f) : 1.f, middle = lean * (foot - tip) / 2.f;
  std::vector<Vec2> corners;
  for (int tooth = 0; tooth < teeth; ++tooth) {
    for (const Vec2& at : {Vec2(-foot / 2.f, root), Vec2(middle - tip / 2.f, size.x), Vec2(middle + tip / 2.f, size.x),
                           Vec2(foot / 2.f, root)}) {
      const float angle = (tooth + at.x) * 2.f * kPi / teeth;
      corners.push_back(Vec2(std::sin(angle), std::cos(angle)) * at.y);
    }
  }
  return Extruded(fields, Outline::Through(std::move(corners), true), size.y, fields.Axis("axis", kY));
}

Solid Tapering(ShapeFields& fields, const DataNode& value, float usualTopShare) {
  const Vec2 size = ReadLengths(value, 2);
  const float top = fields.Number("top", size.x * usualTopShare, 0.f, kAny), half = size.y / 2.f;
  // Starting and ending on the axis gives the solid its bottom and top.
  return Turned(fields, Outline::Through({{0.f, -half}, {size.x, -half}, {top, half}, {0.f, half}}, false));
}

Solid ReadCylinder(ShapeFields& fields, const DataNode& value) { return Tapering(fields, value, 1.f); }
Solid ReadCone(ShapeFields& fields, const DataNode& value) { return Tapering(fields, value, 0.f); }

Solid ReadTube(ShapeFields& fields, const DataNode& value) {
  const Vec3 size = ReadLengths(value, 3);
  if (size.y >= size.x) value.Fail("a tube is [outer radius, inner radius, length]");
  return Turned(fields, Rectangle({size.y, -size.z / 2.f}, {size.x, size.z / 2.f}));
}

/// A sphere or a dome with three radii.
Solid Ball(ShapeFields& fields, const DataNode& value, bool isDome) {
  const Vec3 radii = ReadLengths(value, 3);
  const float radius = std::max({radii.x, radii.y, radii.z});
  const int steps = RingSteps(fields, radius) * (isDome ? 1 : 2);
  Outline profile = Outline::Arc(Vec2(0.f), Vec2(radius), isDome ? 0.f : -90.f, 90.f, steps);
  // The centre point closes the dome's underside.
  if (isDome) profile.corners.insert(profile.corners.begin(), Vec2(0.f));
  Solid ball = Turned(fields, profile);
  // The ball is built with the largest radius and squeezed after it is turned, so the radii stay
  // along the model's axes whatever `axis` says. [2, 1, 1] scales by (1, 0.5, 0.5).
  ball.orientation = ComposeMatrix(kZero, kNoRotation, radii / radius) * ball.orientation;
  return ball;
}

Solid ReadSphere(ShapeFields& fields, const DataNode& value) { return Ball(fields, value, false); }
Solid ReadDome(ShapeFields& fields, const DataNode& value) { return Ball(fields, value, true); }

Solid ReadCapsule(ShapeFields& fields, const DataNode& value) {
  const Vec2 size = ReadLengths(value, 2);
  // Half of the straight part: [0.25, 1] leaves 0.25. A length below two radii gives 0, and so a
  // sphere.
  const float half = std::max(size.y / 2.f - size.x, 0.f);
  const int steps = RingSteps(fields, size.x);
  std::vector<Vec2> corners = Outline::Arc({0.f, -half}, Vec2(size.x), -90.f, 0.f, steps).corners;
  for (const Vec2& corner : Outline::Arc({0.f, half}, Vec2(size.x), 0.f, 90.f, steps).corners)
    corners.push_back(corner);
  return Turned(fields, Outline::Through(std::move(corners), false));
}

Solid ReadTorus(ShapeFields& fields, const DataNode& value) {
  const Vec2 radii = ReadLengths(value, 2);
  return Turned(fields, Outline::Through(Outline::Arc({radii.x, 0.f}, Vec2(radii.y), 0.f, 360.f, 10).corners, true));
}

Solid ReadLathe(ShapeFields& fields, const DataNode& value) {
  Outline profile = ReadOutline(value, fields.Get("closed", false));
  if (std::ranges::any_of(profile.corners, [](Vec2 corner) { return corner.x < 0.f; }))
    value.Fail("a radius is negative");
  if (!profile.closed) {
    // Runs both open ends to the axis as flat caps: (0.5, 0), (0.3, 1) becomes (0, 0), (0.5, 0),
    // (0.3, 1), (0, 1).
    profile.corners.insert(profile.corners.begin(), {0.f, profile.corners.front().y});
    profile.corners.emplace_back(0.f, profile.corners.back().y);
    profile = Outline::Through(profile.corners, false);
  }
  if (profile.corners.size() < 2) value.Fail("these points bound nothing");
  return Turned(fields, profile);
}

Solid Flat(ShapeFields& fields, float outer, float inner) {
  // Runs inwards like the top of a cylinder's profile, so it faces the same way.
  Solid ring = Turned(fields, {.corners = {{outer, 0.f}, {inner, 0.f}}});
  ring.uv = ShapeUv::Projected;
  return ring;
}

Solid ReadDisc(ShapeFields& fields, const DataNode& value) { return Flat(fields, ReadLengths(value, 1).x, 0.f); }

Solid ReadRing(ShapeFields& fields, const DataNode& value) {
  const Vec2 radii = ReadLengths(value, 2);
  if (radii.y >= radii.x) value.Fail("a ring is [outer radius, inner radius]");
  return Flat(fields, radii.x, radii.y);
}

Solid ReadPlane(ShapeFields& fields, const DataNode& value) {
  const Vec2 size = ReadLengths(value, 2);
  return {[size](float) { return Plane(size); }, Mat4(1.f), {size.x, 0.f, size.y}, ShapeUv::Projected};
}

Solid ReadPipe(ShapeFields& fields, const DataNode& value) {
  auto path = ReadValue<std::vector<Vec3>>(value);
  path.erase(std::unique(path.begin(), path.end()), path.end());
  if (path.size() < 2) value.Fail("a pipe needs two different points");
  const float radius = fields.Number("radius", 0.08f, 0.001f, kAny);
  const int sides = fields.Count("sides", radius < 0.15f ? 6 : 10, 3, 64);
  // The size is fixed and not measured, so even a tiny pipe casts a shadow.
  return {[=](float grain) { return Pipe(path, radius, SidesAt(grain, radius, sides)); }, Mat4(1.f), Vec3(1.f)};
}

Solid ReadRock(ShapeFields& fields, const DataNode& value) {
  const Vec3 size = ReadLengths(value, 3);
  const int seed = fields.Count("seed", 0, 0, 100000);
  return {[seed](float) { return Rock(seed); }, ComposeMatrix(kZero, kNoRotation, size / 2.f), size};
}

// The order decides when a map names two solids: the later key is never asked for, so RefuseOthers
// refuses it.
constexpr std::pair<std::string_view, Solid (*)(ShapeFields&, const DataNode&)> kSolids[] = {
    {"box", ReadBox},           {"wedge", ReadWedge},     {"extrude", ReadExtrusion}, {"gear", ReadGear},
    {"cylinder", ReadCylinder}, {"cone", ReadCone},       {"tube", ReadTube},         {"sphere", ReadSphere},
    {"dome", ReadDome},         {"capsule", ReadCapsule}, {"torus", ReadTorus},       {"lathe", ReadLathe},
    {"disc", ReadDisc},         {"ring", ReadRing},       {"plane", ReadPlane},       {"pipe", ReadPipe},
    {"rock", ReadRock}};

/// Narrows and slants a solid towards its top and its front.
struct Tapers {
  explicit Tapers(ShapeFields& fields)
      : top(fields.Get("taper", Vec2(1.f))),
        shift(fields.Get("shift", Vec2(0.f))),
        nose(fields.Get("nose", Vec2(1.f))) {}

  void ApplyTo(MeshData& mesh) const {
    if (top == Vec2(1.f) && shift == Vec2(0.f) && nose == Vec2(1.f)) return;
    // Measured on the turned mesh, so top and front are the model's and not the outline's.
    const Bounds box = mesh.ComputeBounds();
    Deform(mesh, [&](Vec3 point) {
      const Vec3 share = (point - box.Min()) / glm::max(box.size, 0.001f);
      const Vec2 atHeight = glm::mix(Vec2(1.f), top, share.y), atLength = glm::mix(Vec2(1.f), nose, share.z);
      const Vec3 anchor(box.center.x, box.Min().y, box.center.z);
      // The nose narrows width and height but leaves the length alone. With `taper` and `nose`
      // both [0.5, 1], the top front edge has a quarter of its width. Scaling about the middle of
      // the base keeps the base at its height, and half of the shift applies at half height.
      const Vec3 scale(atHeight.x * atLength.x, atLength.y, atHeight.y);
      return anchor + (point - anchor) * scale + Vec3(shift.x, 0.f, shift.y) * share.y;
    });
  }

  Vec2 top, shift, nose;
};

ShapeUv ReadUv(ShapeFields& fields, ShapeUv usual) {
  const DataNode* uv = fields.Find("uv");
  if (!uv) return usual;
  if (uv->AsText() == "wrap") return ShapeUv::Wrapped;
  if (uv->AsText() == "project") return ShapeUv::Projected;
  if (uv->AsText() == "fit") return ShapeUv::Fitted;
  // Nothing is returned after this, so Fail must not come back.
  uv->Fail("'uv' is wrap, project or fit");
}

}  // namespace

bool ReadSolid(ShapeFields& fields, Shape& shape) {
  for (const auto& [key, read] : kSolids) {
    const DataNode* value = fields.Find(key);
    if (!value) continue;
    Solid solid = read(fields, *value);
    const bool isFlat = solid.size.y == 0.f;
    shape.castsShadow = !isFlat && std::max({solid.size.x, solid.size.y, solid.size.z}) >= kSmallestShadowCaster;
    shape.uv = ReadUv(fields, solid.uv);
    shape.shade = fields.Number("shade", isFlat ? 0.f : kUsualShade, -1.f, 1.f);
    shape.halo = fields.Number("halo", 0.f, 0.f, kAny);
    // Comes last, as it moves `solid`. Tapers reads its keys here and not inside the maker, so
    // they count as asked for and a bad value fails while the file is read.
    shape.makeSolid = [solid = std::move(solid), tapers = Tapers(fields)](float grain) {
      MeshData mesh;
      mesh.Append(solid.make(grain), solid.orientation);
      tapers.ApplyTo(mesh);
      return mesh;
    };
    return true;
  }
  return false;
}

}  // namespace engine
