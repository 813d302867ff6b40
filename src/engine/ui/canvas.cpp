#include "engine/ui/canvas.h"

#include "engine/core/reflection/describe.h"
#include "engine/core/run_state.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/pose_writes.h"

namespace engine {
namespace {

/// In the order they were created, which settles ties of sorting order.
struct CreatedCanvases {
  std::vector<Ref<Canvas>> list;
};

}  // namespace

ENGINE_DESCRIBE(Canvas) {
  NODE_KEY("canvas");
  SHORT_FORM(order);
  ORDER(-1001);  // Before the rectangles, so that all others meet them at their real size.
  FIELD_AS(space_, "space");
  FIELD_AS(sortingOrder_, "order");
  FIELD_AS(overridesSorting_, "overridesSorting");
  FIELD_AS(hitTesting_, "hitTesting");
  FIELD_AS(showsThroughWalls_, "showsThroughWalls");
  FIELD_AS(referenceSize_, "referenceSize");
  FIELD_AS(match_, "match");
}

std::vector<Ref<Canvas>> Canvas::Roots() {
  std::vector<Ref<Canvas>> roots;
  for (const Ref<Canvas>& canvas : PerRun<CreatedCanvases>().list) {
    if (canvas->IsRunning() && canvas->IsRoot()) roots.push_back(canvas);
  }
  std::ranges::stable_sort(roots, {}, [](const Ref<Canvas>& canvas) { return canvas->sortingOrder_; });
  return roots;
}

Ref<Canvas> Canvas::Root() const {
  const Ref<Canvas> above = Above();
  return above ? above->Root() : const_cast<Canvas*>(this);
}

float Canvas::ScaleFactor() const { return Root()->RootScaleFactor(); }

float Canvas::RootScaleFactor() const {
  if (space_ == CanvasSpace::World) return 1.f;
  const Vec2 ratio = Screen::Size() / glm::max(referenceSize_, Vec2(1.f));
  if (!match_) return std::min(ratio.x, ratio.y);
  return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), *match_));
}

void Canvas::SetReferenceSize(Vec2 size) {
  referenceSize_ = size;
  fit_ = {};
  FitToScreen();
}

void Canvas::SetMatch(std::optional<float> match) {
  match_ = match;
  fit_ = {};
  FitToScreen();
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  const Ref<Camera> camera = space() == CanvasSpace::World ? Camera::Main() : nullptr;
  return camera ? camera->WorldToScreen(world) : world;
}

std::optional<Ray> Canvas::ScreenRay(Vec2 screen) const {
  if (space() == CanvasSpace::Screen) return Ray{.origin = {screen, 0.f}};
  const Ref<Camera> camera = Camera::Main();
  return camera ? std::optional(camera->ScreenRay(screen)) : std::nullopt;
}

void Canvas::FitAllToScreen() {
  for (const Ref<Canvas>& canvas : PerRun<CreatedCanvases>().list) canvas->FitToScreen();
}

void Canvas::OnCreate() {
  PerRun<CreatedCanvases>().list.push_back(this);
  rect();
  FitToScreen();
}

void Canvas::OnDestroy() { std::erase(PerRun<CreatedCanvases>().list, this); }

Ref<Canvas> Canvas::Above() const {
  if (above_) return above_;
  // A root stays one until an object above it is given a new parent or component.
  if (rootSince_ == StructureWrites()) return nullptr;
  const Ref<SceneObject> parent = object()->Parent();
  const Ref<Canvas> above = parent ? parent->GetInParents<Canvas>() : nullptr;
  if (WasCreated()) {  // Before that, it would not hear of a new parent.
    above_ = above;
    if (!above) rootSince_ = StructureWrites();
  }
  return above;
}

void Canvas::FitToScreen() {
  if (space_ != CanvasSpace::Screen || !WasCreated()) return;
  SceneObject& own = *object();
  // Asked of every canvas twice a frame: while neither the screen nor its pose has changed since it was fitted, it
  // still is, and whether it is a root need not be asked. One that has stopped being a root was last placed as one
  // and has not moved since; its settings' setters forget the fit.
  const Vec2 screen = Screen::Size();
  if (fit_.scale != 0.f && fit_.screenSize == screen && fit_.poseVersion == own.WorldVersion()) return;
  if (!IsRoot()) return;
  const Fit wanted{screen, RootScaleFactor(), own.WorldVersion()};
  if (fit_ == wanted) return;

  const Vec2 middle(0.5f);
  rect()->SetAnchors(middle, middle);
  rect()->SetPivot(middle);
  rect()->SetSizeDelta(wanted.screenSize / wanted.scale);
  own.SetLocalScale(Vec3(wanted.scale) / (own.Parent() ? own.Parent()->WorldScale() : kOne));
  own.SetPose({wanted.screenSize / 2.f, 0.f}, kNoRotation);
  fit_ = {wanted.screenSize, wanted.scale, own.WorldVersion()};
}

}  // namespace engine
