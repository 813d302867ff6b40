/*
 * Flattens the objects below root canvases into layers of items, ready to be drawn or hit in
 * order. The walk goes from parent to child and hands down a state of layer, alpha, switches and
 * clip, which canvases, groups and masks change on the way. The layers of all walked roots gather
 * in one vector and are sorted only when every walk is over, because until then the state refers
 * to them by index.
 */
#include "engine/ui/canvas_content.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_mask.h"

namespace engine {
namespace {

constexpr float kLeastVisibleAlpha = 1.f / 255.f;

/// Walks one root canvas.
class Collector {
 public:
  Collector(CanvasQuery query, std::vector<CanvasLayer>& layers) : query_(query), layers_(layers) {}

  void Collect(Canvas& root) {
    root_ = &root;
    worldToPlane_.reset();
    if (root.space() == CanvasSpace::World) {
      const Vec3 scale = root.object()->WorldScale();
      // A root flattened to nothing has no inverse matrix, so it gives no layers at all.
      if (scale.x == 0.f || scale.y == 0.f || scale.z == 0.f) return;
      worldToPlane_ = Inverse(root.object()->WorldMatrix());
    }
    Visit(*root.object(), {});
  }

 private:
  // Passed by value from object to object, so what one branch changes never reaches its siblings.
  // The layer is an index, since `layers_` may move its contents as it grows.
  struct Inherited {
    size_t layer = 0;
    float alpha = 1.f;
    bool blocks = true;
    bool hitTesting = true;
    std::optional<Rect> clip;
  };

  void Visit(SceneObject& object, Inherited state) {
    const UiMask* mask = nullptr;
    // All components settle the state before any element is added, so a group counts for a graphic
    // on its own object even if it is listed after it.
    for (const auto& component : object.components()) {
      if (const Canvas* canvas = Cast<Canvas>(component.get())) {
        // Tested ahead of `IsRunning`, because a canvas that is switched off ends the whole
        // branch, while other components that are not running are merely skipped.
        if (!canvas->IsEnabled()) return;
        Enter(*canvas, state);
      } else if (!component->IsRunning()) {
        continue;
      } else if (const UiGroup* group = Cast<UiGroup>(component.get())) {
        Enter(*group, state);
      } else if (const UiMask* found = Cast<UiMask>(component.get())) {
        mask = found;
      }
    }

    // Alphas multiply on the way down: 0.05 under 0.05 is 0.0025, less than 1/255, and counts as
    // hidden. The walk then goes on only for the sake of a group below that ignores its parents
    // and may show again.
    if (query_ == CanvasQuery::Visible ? state.alpha >= kLeastVisibleAlpha : state.blocks) {
      AddElements(object, state);
    } else if (!UiGroup::AnyIndependentUnder(&object)) {
      return;
    }

    // Entered after the object's own elements were added, so a mask clips its children but not the
    // graphic beside it. Of several running masks on one object, the last counts.
    if (mask) Enter(*mask, state);
    for (int i = 0; i < object.ChildCount(); ++i) {
      if (SceneObject& child = *object.Child(i); child.IsActive()) Visit(child, state);
    }
  }

  void Enter(const Canvas& canvas, Inherited& state) {
    // A nested canvas without its own sorting stays in the layer above, and can turn hit testing
    // off but not on again.
    if (root_ != &canvas && !canvas.overridesSorting()) {
      state.hitTesting &= canvas.hitTesting();
      return;
    }
    // Taken before the push, this is the index of the layer about to be added. Hit testing and
    // clip start afresh there, while alpha and blocking still come from the groups above.
    state.layer = layers_.size();
    state.hitTesting = canvas.hitTesting();
    state.clip.reset();
    layers_.push_back({root_, canvas.sortingOrder(), root_->ScaleFactor(), worldToPlane_});
  }

  static void Enter(const UiGroup& group, Inherited& state) {
    state.alpha = group.alpha() * (group.ignoresParents() ? 1.f : state.alpha);
    state.blocks = group.blocks() && (group.ignoresParents() || state.blocks);
  }

  void Enter(const UiMask& mask, Inherited& state) const {
    const Rect local = mask.ClipArea();
    UiQuad outline = MakeQuad({local.x, local.y, std::max(local.width, 0.f), std::max(local.height, 0.f)}, {}, {});
    // Clips are compared on the layer's plane, where they must be upright rectangles. A turned
    // mask therefore clips to the box around it: a square of 100 turned by 45 degrees lets through
    // about 141 each way.
    const Mat4 toPlane = layers_[state.layer].ToPlane(mask);
    for (UiVertex& corner : outline) corner.position = MultiplyPoint(toPlane, {corner.position, 0.f});
    const Rect bounds = BoundsOf({&outline, 1});
    state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
  }

  void AddElements(const SceneObject& object, const Inherited& state) {
    for (const auto& component : object.components()) {
      UiElement* element = component->IsRunning() ? Cast<UiElement>(component.get()) : nullptr;
      if (!element) continue;
      if (query_ == CanvasQuery::Visible ? Cast<Graphic>(element) != nullptr : state.hitTesting && element->HitArea()) {
        // Parents are added before their children and siblings in child order, so a later item
        // lies in front.
        layers_[state.layer].items.push_back({element, state.alpha, state.clip});
      }
    }
  }

  CanvasQuery query_;
  std::vector<CanvasLayer>& layers_;
  Ref<Canvas> root_;
  std::optional<Mat4> worldToPlane_;
};

std::vector<CanvasLayer> CollectSorted(std::span<const Ref<Canvas>> roots, CanvasQuery query) {
  std::vector<CanvasLayer> layers;
  for (const Ref<Canvas>& root : roots) Collector(query, layers).Collect(*root);
  // Stable, so among equal orders a nested canvas stays in front of the root it was found under.
  // With a lower order than its root's, it goes behind.
  std::ranges::stable_sort(layers, {}, &CanvasLayer::sortingOrder);
  return layers;
}

}  // namespace

Mat4 CanvasLayer::ToPlane(const UiElement& element) const {
  const Mat4& world = element.object()->WorldMatrix();
  return worldToPlane ? *worldToPlane * world : world;
}

std::vector<CanvasLayer> CollectLayers(Ref<Canvas> root, CanvasQuery query) { return CollectSorted({&root, 1}, query); }

std::vector<CanvasLayer> CollectLayers(CanvasSpace space, CanvasQuery query) {
  std::vector<Ref<Canvas>> roots = Canvas::Roots();
  std::erase_if(roots, [&](const Ref<Canvas>& root) { return root->space() != space; });
  return CollectSorted(roots, query);
}

}  // namespace engine
