/*
 * Draws a few models by themselves into a bitmap. `Add` gathers sitters with their own copies of
 * the surfaces, which `Paint` and `Dress` then change, so these two reach only what was added
 * before them. `Draw` frames the sitters, submits them once for the shadows and once for the
 * colours, reads the target back and adds the outline last. Sitters hold plain pointers to models
 * and geometry, which must outlive the drawing.
 */
#include "engine/render/portrait.h"

#include "engine/render/gl/context.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/target.h"
#include "engine/render/mesh.h"
#include "engine/render/model/geometry.h"
#include "engine/render/pipeline/list_painter.h"

namespace engine {
namespace {

constexpr float kEyeDistance = 3.6f;  // In radii of what is shown.
constexpr float kFilledShare = 0.92f;
constexpr Color kOutlineColor = Color::FromBytes(16, 20, 42);

// Walks down the tree with the matrix of each object. Inactive children are skipped with all below
// them, but the object first passed in is not tested.
void AddMeshes(const SceneObject& object, const Mat4& matrix, std::vector<Portrait::Sitter>& sitters) {
  for (const Ref<Mesh>& mesh : object.GetAll<Mesh>()) {
    if (!mesh->IsEnabled() || !mesh->model()) continue;
    sitters.push_back({mesh->model().get(), mesh->CurrentGeometry(), mesh->Surfaces(), matrix, mesh->tint});
  }
  for (const Ref<SceneObject>& child : object.Children()) {
    if (!child->IsActiveSelf()) continue;
    AddMeshes(*child, matrix * ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale()),
              sitters);
  }
}

/// A view of `bounds`, scaled and shifted so that the sitters' vertices just fill it.
View FramingView(const Portrait& portrait, const Bounds& bounds, Vec2 pixels) {
  // Half the diagonal of the box. The floor keeps the distance and the clip planes above zero for
  // a model without size.
  const float radius = std::max(Length(bounds.Extents()), 0.01f);
  const Quat rotation = FromEuler(portrait.angle.y, portrait.angle.x + 180.f, 0.f);
  // The eye stands 3.6 radii from the centre, so the sitters lie between 2.6 and 4.6 radii away,
  // well within planes at 1 and 7.2.
  const Lens lens{.nearClip = radius, .farClip = radius * kEyeDistance * 2.f};
  View view = lens.ViewFrom(bounds.center - rotation * kForward * (radius * kEyeDistance), rotation, pixels);

  Vec2 min(kInfinity), max(-kInfinity);
  for (const Portrait::Sitter& sitter : portrait.sitters) {
    const Mat4 toClip = view.viewProjection * sitter.matrix;
    for (const MeshVertex& vertex : sitter.geometry->mesh().vertices) {
      const Vec4 clip = toClip * Vec4(vertex.position, 1.f);
      // Dividing by `w` gives the place in the picture, where the whole width runs from -1 to 1.
      // Vertices frame more tightly than the corners of the box would.
      min = glm::min(min, Vec2(clip) / clip.w);
      max = glm::max(max, Vec2(clip) / clip.w);
    }
  }
  const float span = std::max(max.x - min.x, max.y - min.y);
  // Written as a negation so that NaN ends here too, as does the negative infinity that is left
  // when there are no vertices.
  if (!(span > 0.f)) return view;
  // Both axes share one scale, which keeps the proportions. Vertices from 0.1 to 0.5 across, the
  // larger span, give 2 * 0.92 / 0.4 = 4.6 at zoom 1; the shift of -1.38 then brings their middle,
  // 0.3 * 4.6, to 0.
  const float scale = 2.f * kFilledShare * portrait.zoom / span;
  const Vec3 shift((min + max) * (-0.5f * scale), 0.f);
  view.viewProjection = ComposeMatrix(shift, kNoRotation, {scale, scale, 1.f}) * view.viewProjection;
  // The frustum has to follow the changed matrix, or culling would go by the old framing.
  view.frustum = Frustum(view.viewProjection);
  return view;
}

/// The picture on its own dark silhouette, grown by `width` pixels. Halos are too faint to count.
Bitmap Outlined(const Bitmap& picture, float width) {
  constexpr int kDirections = 12;
  Bitmap result(picture.width, picture.height);
  result.Fill(kOutlineColor.WithAlpha(0.f));
  for (int direction = 0; direction < kDirections; ++direction) {
    const float turn = direction * 2.f * kPi / kDirections;
    const Vec2i shift = glm::round(Vec2(std::cos(turn), std::sin(turn)) * width);
    // The limits keep the shifted read inside the picture: a shift of 3 starts at row 3, and one
    // of -3 stops three rows early.
    for (int y = std::max(0, shift.y); y < picture.height + std::min(0, shift.y); ++y) {
      for (int x = std::max(0, shift.x); x < picture.width + std::min(0, shift.x); ++x) {
        // Stretches the upper half of the alpha range: 255 stays 255, 128 becomes 1, and 127
        // becomes -1, which loses to the 0 already there.
        const int cover = picture.At(x - shift.x, y - shift.y)[3] * 2 - 255;
        uint8_t& alpha = result.At(x, y)[3];
        alpha = static_cast<uint8_t>(std::max<int>(alpha, cover));
      }
    }
  }
  result.Blend(picture, {0, 0});
  return result;
}

// The pointers lead into the sitters' own vectors and hold only until those change. Each model
// needs at least as many slots as its sitter has surfaces.
std::vector<Surface*> SurfacesNamed(std::vector<Portrait::Sitter>& sitters, std::string_view slotName) {
  std::vector<Surface*> found;
  for (Portrait::Sitter& sitter : sitters) {
    for (size_t slot = 0; slot < sitter.surfaces.size(); ++slot) {
      if (sitter.model->slots()[slot].name == slotName) found.push_back(&sitter.surfaces[slot]);
    }
  }
  return found;
}

}  // namespace

void Portrait::Add(Model& model) { sitters.push_back({&model, &model.geometry(), model.Surfaces()}); }

void Portrait::Add(const SceneObject& object) {
  AddMeshes(object, ComposeMatrix(kZero, kNoRotation, object.LocalScale()), sitters);
}

void Portrait::Paint(std::string_view slotName, Color color) {
  for (Surface* surface : SurfacesNamed(sitters, slotName)) surface->color = color;
}

void Portrait::Dress(std::string_view slotName, const Surface& surface) {
  for (Surface* worn : SurfacesNamed(sitters, slotName)) *worn = surface;
}

Bounds Portrait::ComputeBounds() const {
  if (sitters.empty()) return {};
  // Starts from the first sitter rather than an empty box, which would draw the origin into the
  // bounds.
  Bounds bounds = sitters[0].geometry->bounds().Transformed(sitters[0].matrix);
  for (const Sitter& sitter : sitters) bounds.Encapsulate(sitter.geometry->bounds().Transformed(sitter.matrix));
  return bounds;
}

void Portrait::Submit(DrawList& list) const {
  for (const Sitter& sitter : sitters) {
    list.SortAs(Vec3(sitter.matrix[3]));
    list.AddGeometry(*sitter.geometry, sitter.surfaces, sitter.matrix, sitter.tint);
  }
}

Bitmap Portrait::Draw(Vec2i pixels) const {
  // With nobody to draw, the clear picture is returned before GL is touched.
  if (sitters.empty()) return {pixels.x, pixels.y};
  const Bounds bounds = ComputeBounds();
  const View view = FramingView(*this, bounds, pixels);
  // The sun turns with the eye, 25 degrees further round, so the light falls from the same side at
  // any angle. The fog starts too far off to show.
  const Lighting studio{.sunAngle = {angle.x + 25.f, 42.f},
                        .skyLight = {0.72f, 0.75f, 0.84f},
                        .groundLight = {0.6f, 0.58f, 0.62f},
                        .fog = {1e6f, 2e6f}};

  // The context must exist before the shadows and the target, which both need GL.
  gl::EnsureContext();
  const gl::StateScope scope;
  const float reach = Length(bounds.size) * kEyeDistance;
  const Shadows shadows = Shadows::Draw(view, studio.ToSun(), reach, bounds, bounds.Min().y,
                                        [this](DrawList& casters) { Submit(casters); });
  DrawList list(view);
  Submit(list);
  gl::Target target(pixels, gl::Smoothing::Samples);
  target.BindScene();
  ListPainter(list).DrawColor(studio, shadows);
  target.Resolve();
  const Bitmap picture = target.Read();
  // The width goes by the longer side: an outline of 0.012 on a picture of 500 by 300 is 6 pixels.
  return outline > 0.f ? Outlined(picture, outline * std::max(pixels.x, pixels.y)) : picture;
}

}  // namespace engine
