/*
 * Takes the pictures of one asset, choosing the way by the first folder of its path. Sprites are
 * painted directly and scenes are loaded and captured whole. Models and templates are put on a
 * temporary stand, painted, run if asked, measured, and then drawn as a card or on a ground.
 * Screen size and scene are shared state, so each way sets what it needs before it draws, and the
 * stand is destroyed at the end.
 */
#include "view/studio.h"

#include "engine/content/content.h"
#include "engine/content/content_context.h"
#include "engine/core/reflection/describe.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/frame.h"
#include "engine/render/mesh.h"
#include "engine/render/model/geometry.h"
#include "engine/render/screen.h"
#include "engine/render/texture/sprite.h"
#include "engine/scene/instantiate.h"

namespace view {

using namespace engine;

namespace {

constexpr float kFrameTime = 1.f / 60.f;
constexpr float kFramingFieldOfView = 30.f;
constexpr const char* kGround = R"(
palette: {floor: {color: "#B9C0CC", gloss: 0, pattern: Grid, patternColor: "#00000018"}}
shapes: [{plane: 4000}])";

/// Shows the meshes of a template without running any of its components.
class Exhibit : public Renderer {
 public:
  Bounds WorldBounds() const override { return portrait.ComputeBounds(); }
  void Submit(DrawList& list) override { portrait.Submit(list); }

  Portrait portrait;

 private:
  ENGINE_GENERIC_TYPE(Exhibit, Renderer) {}
  bool CastsShadows() const override { return true; }
};

/// How far from the box's middle a camera of this rotation must stand to see all of it.
float FramingDistance(const Bounds& bounds, Quat rotation, float aspect) {
  // Half the width and height that the camera sees at a distance of 1.
  const Vec2 slope = Vec2(aspect, 1.f) * std::tan(kFramingFieldOfView * kDegToRad / 2.f);
  // Starting at 1 keeps the distance above zero for an empty or tiny box; the near plane and the
  // fog are derived from it.
  float distance = 1.f;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    const Vec3 local = Inverse(rotation) * (bounds.Extents() * side);
    // A corner at depth z is seen at distance + z, so |x| must fit into (distance + z) * slope.
    // For half sides of 1, no rotation and a square picture, the near corners need 1 / 0.268 + 1 =
    // 4.73.
    distance = std::max({distance, std::abs(local.x) / slope.x - local.z, std::abs(local.y) / slope.y - local.z});
  }
  return distance;
}

void Aim(Camera& camera, const Options& options) {
  camera.fieldOfView = options.fieldOfView;
  // The caller must have checked that `eye` is set.
  camera.object()->SetPosition(*options.eye);
  camera.object()->LookAt(options.look);
}

}  // namespace

void Studio::Run(float seconds) {
  // The bound is inclusive: 0 seconds run one frame and 1 second runs 61.
  for (int frame = 0; frame <= RoundToInt(seconds / kFrameTime); ++frame) app_.Frame(kFrameTime);
}

Bitmap Studio::ShootSprite(const std::string& path, std::string& caption) const {
  const Ref<Sprite> sprite = Content::Load<Sprite>(path);
  caption = fmt::format("{} x {}", sprite->size().x, sprite->size().y);
  const Vec2 room = Vec2(size_) / sprite->size();
  // The smaller ratio keeps the proportions: 100 x 50 in a room of 400 x 400 becomes 400 x 200.
  // The floor of 1 keeps a very thin sprite from losing a side.
  return sprite->Paint(glm::max(sprite->size() * std::min(room.x, room.y), 1.f));
}

Bitmap Studio::ShootScene(const std::string& name, std::string& caption) {
  const Vec2i size = options_.size.value_or(Screen::kDefaultSize);
  Screen::SetSize(size.x, size.y);
  Scenes::LoadNow(name);
  Run(options_.seconds.value_or(0.f));
  // Aimed after the last frame, so that no script in the scene can move the camera away again.
  if (options_.eye) Aim(*(Camera::Main() ? Camera::Main() : SceneObject::Create("Eye")->Add<Camera>()), options_);
  Bitmap picture = CaptureScreen();
  // The counts belong to the latest drawing, so they are read after the capture.
  caption = fmt::format("{} draw calls, {} triangles", LastDrawStats().drawCalls, LastDrawStats().triangles);
  return picture;
}

std::vector<Bitmap> Studio::ShootOnGround(const Bounds& bounds) const {
  const Ref<SceneObject> set = SceneObject::Create("Set");
  // The ground goes just below the subject: a bottom at -1.5 puts it at -1.52, and anything that
  // starts above 0 leaves it at -0.02. The small gap keeps it from flickering through faces that
  // lie on the bottom.
  set->SetPosition(kUp * (std::min(bounds.Min().y, 0.f) - 0.02f));
  ContentContext context("");
  const Ref<Mesh> ground = set->Add<Mesh>();
  ground->SetModel(ReadValue<Ref<Model>>(DataNode::Parse(kGround, "ground"), context));
  ground->castShadows = false;
  // Looked up before one is added, so that a subject with its own environment keeps its light.
  const bool hasOwnLight = static_cast<bool>(FindInScenes<Environment>());
  const Ref<Environment> light = hasOwnLight ? nullptr : set->Add<Environment>();
  const Ref<Camera> camera = SceneObject::Create("Eye", set)->Add<Camera>();
  camera->order = INT32_MAX;
  camera->farClip = 4000.f;

  std::vector<Bitmap> pictures;
  for (const Vec2& angle : options_.angles) {
    if (options_.eye) {
      Aim(*camera, options_);
    } else {
      // The half turn makes a yaw of 0 look at the front.
      const Quat rotation = FromEuler(angle.y, angle.x + 180.f, 0.f);
      // A zoom of 2 halves the distance, which may cut off the edges.
      const float distance = FramingDistance(bounds, rotation, camera->Aspect()) / options_.zoom;
      camera->fieldOfView = kFramingFieldOfView;
      camera->nearClip = distance / 20.f;
      camera->object()->SetPose(bounds.center - rotation * kForward * distance, rotation);
      if (light) {
        // The sun turns with the eye, so every view is lit from the same side. Fog and shadows
        // grow with the distance, to treat small and large subjects alike.
        light->sunAngle.x = angle.x + 55.f;
        light->fog = Vec2(2.f, 8.f) * distance;
        light->shadowDistance = distance * 2.f;
      }
    }
    pictures.push_back(CaptureScreen());
  }
  DestroyNow(set);
  return pictures;
}

std::vector<Bitmap> Studio::Shoot(const std::string& path, std::string& caption) {
  if (path.starts_with("sprites/")) return {ShootSprite(path, caption)};
  if (path.starts_with("scenes/")) return {ShootScene(path.substr(path.find('/') + 1), caption)};

  Screen::SetSize(size_.x, size_.y);
  const Ref<SceneObject> stand = SceneObject::Create("Stand");
  Ref<SceneObject> subject = stand;
  if (path.starts_with("models/")) {
    stand->Add<Mesh>()->SetModel(Content::Load<Model>(path));
  } else {
    subject = Content::Load<SceneObject>(path);
    // Without `--seconds` the loaded template itself is the subject, outside any scene, and none
    // of its components run.
    if (options_.seconds) subject = Instantiate(subject, stand);
  }
  for (const Ref<Mesh>& mesh : subject->GetAllInChildren<Mesh>()) {
    for (const auto& [slot, color] : options_.paints) mesh->Paint(slot, color);
    for (const std::string& name : options_.blendShapes) mesh->SetBlendWeight(name, 100.f);
  }
  // Paint and blend weights are already set, so the frames run with them; the portrait below then
  // shows the state after the run.
  if (options_.seconds) Run(*options_.seconds);

  Portrait portrait{.zoom = options_.zoom, .outline = Portrait::kCardOutline};
  // Tested because the subject's own components may have destroyed it during the run.
  if (subject) portrait.Add(*subject);
  Bounds bounds = portrait.ComputeBounds();
  // A template outside a scene is drawn by an `Exhibit`. Otherwise the stand's renderers draw
  // themselves, and the box takes in all of them, not just the meshes.
  if (subject && !subject->scene()) {
    stand->Add<Exhibit>()->portrait = portrait;
  } else if (const auto renderers = stand->GetAllInChildren<Renderer>(); !renderers.empty()) {
    bounds = renderers[0]->WorldBounds();
    for (const Ref<Renderer>& renderer : renderers) bounds.Encapsulate(renderer->WorldBounds());
  }
  size_t triangles = 0;
  // Three indices make one triangle.
  for (const Portrait::Sitter& sitter : portrait.sitters) triangles += sitter.geometry->mesh().indices.size() / 3;
  caption = fmt::format("{} triangles, from [{:.2f}, {:.2f}, {:.2f}] to [{:.2f}, {:.2f}, {:.2f}]", triangles,
                        bounds.Min().x, bounds.Min().y, bounds.Min().z, bounds.Max().x, bounds.Max().y, bounds.Max().z);

  std::vector<Bitmap> pictures;
  if (options_.card) {
    for (const Vec2& angle : options_.angles) {
      portrait.angle = angle;
      // Drawn by the portrait itself, without the camera, ground and light of `ShootOnGround`.
      pictures.push_back(portrait.Draw(size_));
    }
  } else {
    pictures = ShootOnGround(bounds);
  }
  // Takes the instance or the `Exhibit` along, so that nothing of this asset shows up in the next
  // picture.
  DestroyNow(stand);
  return pictures;
}

}  // namespace view
