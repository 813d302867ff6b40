/*
 * Places rectangles by anchors, pivot, offset and size within the nearest rectangle above, and
 * converts points between local, world and screen space. Setters change the placement through
 * `Edit` and then call `Place`, which works out the object's position and local rectangle and, if
 * that rectangle changed, goes on to the children. Getters place on first use, parents before
 * children. Other code may move the object directly; this shows as a difference from the last
 * recorded position, and `Edit` takes it over before anything is recomputed.
 */
#include "engine/ui/ui_rect.h"

#include "engine/core/reflection/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_element.h"

namespace engine {

template <>
struct Codec<UiRect::Placement> {
  static void Read(UiRect::Placement&, const DataNode& node, ReadContext&) { node.Fail("this field is not authored"); }
};

template <>
struct Codec<UiRect::AuthoredSize> {
  static void Read(UiRect::AuthoredSize& size, const DataNode& node, ReadContext& context) {
    const auto given = ReadValue<Vec2>(node, context);
    size = {{given.x, given.y}};
  }
};

ENGINE_DESCRIBE(UiRect) {
  NODE_KEY("rect");
  SHORT_FORM(anchor);
  ORDER(-1000);
  FIELD_AS(anchor_, "anchor");
  FIELD_AS(pivot_, "pivot");
  FIELD_AS(size_, "size");
  // Halves of `size`, so that whichever is given last holds.
  const ValueOps* length = &detail::kValueOps<std::optional<float>>;
  using Builder = TypeBuilder<UiRect>;
  // These two are elements of one array, so each field finds its address with its own lambda.
  builder.type.fields.push_back({"width", length, [](void* rect) -> void* { return &Builder::From(rect).size_[0]; }});
  builder.type.fields.push_back({"height", length, [](void* rect) -> void* { return &Builder::From(rect).size_[1]; }});
  FIELD_AS(at_, "at");
  FIELD_AS(margin_, "margin");
  FIELD_AS(placement_, "placement");
}

namespace {

bool IsFinite(Vec2 value) { return std::isfinite(value.x) && std::isfinite(value.y); }

std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.Min(), Vec2(rect.x, rect.Max().y), rect.Max(), Vec2(rect.Max().x, rect.y)};
}

template <class Map>
Rect MappedBounds(const Rect& rect, Map map) {
  // Starts inside out, so the first corner sets both ends. All four corners are needed, since
  // under a rotation any of them may be the outermost.
  Vec2 low(kInfinity), high(-kInfinity);
  for (const Vec2& corner : CornersOf(rect)) {
    const Vec2 mapped = map(corner);
    low = glm::min(low, mapped);
    high = glm::max(high, mapped);
  }
  return Rect::FromMinMax(low, high);
}

}  // namespace

Ref<UiRect> UiRect::Of(Ref<SceneObject> object) {
  if (const Ref<UiRect> existing = object->Get<UiRect>()) return existing;
  const Ref<UiRect> added = object->Add<UiRect>();
  added->placement_.implicit = true;
  added->Fill();
  return added;
}

Vec2 UiRect::anchoredPosition() const {
  EnsurePlaced();
  // For an object moved to 130 with its origin at 100, this gives 30, whatever offset was stored.
  return WasMoved() ? Vec2(object()->LocalPosition()) - origin_ : placement_.anchoredPosition;
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  // One test covers both, as a NaN or an infinity in either survives the addition.
  if (!IsFinite(min + max)) return;
  // `Edit` has to run before `Place` shifts the origin, because a position set on the object is
  // measured from the old one.
  Edit().anchorMin = min;
  placement_.anchorMax = max;
  Place();
}

void UiRect::SetPivot(Vec2 pivot) {
  if (!IsFinite(pivot)) return;
  Edit().pivot = pivot;
  Place();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
  if (!IsFinite(position)) return;
  Edit().anchoredPosition = position;
  Place();
}

void UiRect::SetSizeDelta(Vec2 delta) {
  if (!IsFinite(delta)) return;
  Edit().sizeDelta = delta;
  Place();
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
  if (!IsFinite(min + max)) return;
  Edit().sizeDelta = max - min;
  // With offsets 10 and -10 and a pivot of 0.5, the size delta is -20 and the position 0.
  // Stretched over a parent 100 wide, that runs from 10 to 90.
  placement_.anchoredPosition = min + (max - min) * pivot();
  Place();
}

void UiRect::Fill() {
  Edit().anchorMin = Vec2(0.f);
  placement_.anchorMax = Vec2(1.f);
  SetOffsets({}, {});
}

Vec2 UiRect::size() const { return LocalRect().Size(); }

void UiRect::SetSize(Vec2 size) {
  SetLength(kHorizontal, size.x);
  SetLength(kVertical, size.y);
}

void UiRect::SetLength(UiAxis axis, float length) {
  const float span = (anchorMax() - anchorMin())[axis];
  const UiRect* parent = span != 0.f ? ParentRect() : nullptr;
  Vec2 delta = sizeDelta();
  // The reverse of the size sum in `Place`: for a length of 120 across half of a parent 200 wide,
  // the delta is 20. With anchors together the parent does not matter and is not looked up.
  delta[axis] = length - (parent ? parent->size()[axis] * span : 0.f);
  SetSizeDelta(delta);
}

Rect UiRect::LocalRect() const {
  EnsurePlaced();
  return local_;
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
  std::array<Vec3, 4> world;
  std::ranges::transform(CornersOf(LocalRect()), world.begin(),
                         [&](Vec2 corner) { return object()->PointToWorld({corner, 0.f}); });
  return world;
}

Vec3 UiRect::WorldCenter() const {
  const Vec2 center = LocalRect().Center();
  return object()->PointToWorld({center, 0.f});
}

Rect UiRect::BoundsIn(const SceneObject& space) const {
  // Within the parent, world coordinates would only add rounding.
  const SceneObject& own = *object();
  const bool isChild = own.Parent() == &space;
  return MappedBounds(LocalRect(), [&](Vec2 corner) {
    const Vec3 point(corner, 0.f);
    return Vec2(isChild ? own.LocalPosition() + own.LocalRotation() * (own.LocalScale() * point)
                        : space.PointToLocal(own.PointToWorld(point)));
  });
}

Vec2 UiRect::LocalToScreen(Vec2 local) const {
  EnsurePlaced();
  const Vec3 world = object()->PointToWorld({local, 0.f});
  const Ref<Canvas> canvas = GetInParents<Canvas>();
  // With no canvas above, world x and y serve as screen coordinates, here and in the other
  // conversions.
  return canvas ? canvas->WorldToScreen(world) : Vec2(world);
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 screen) const {
  EnsurePlaced();
  const Ref<Canvas> canvas = GetInParents<Canvas>();
  const std::optional<Ray> ray = canvas ? canvas->ScreenRay(screen) : Ray{.origin = {screen, 0.f}};
  if (!ray) return std::nullopt;

  // Solves pivot + x * right + y * up = origin + t * direction, which needs no depth scale.
  const Mat4& world = object()->WorldMatrix();
  const Vec3 right(world[0]), up(world[1]);
  const Vec3 offset = ray->origin - Vec3(world[3]);
  // Cramer's rule. With right (2, 0, 0), up (0, 1, 0), direction (0, 0, 1) and offset (6, 3, -5),
  // the volume is 2 and both products are 6, so the local point is (3, 3). A ray along the plane,
  // or a scale of 0, makes the volume 0; the division then gives no finite point, and the result
  // is none.
  const float volume = Dot(Cross(right, up), ray->direction);
  const Vec2 local = Vec2(Dot(Cross(offset, up), ray->direction), Dot(Cross(right, offset), ray->direction)) / volume;
  return IsFinite(local) ? std::optional(local) : std::nullopt;
}

Rect UiRect::ScreenBounds() const {
  EnsurePlaced();
  const Ref<Canvas> canvas = GetInParents<Canvas>();  // Once for all four corners.
  return MappedBounds(LocalRect(), [&](Vec2 corner) {
    const Vec3 world = object()->PointToWorld({corner, 0.f});
    return canvas ? canvas->WorldToScreen(world) : Vec2(world);
  });
}

bool UiRect::ContainsScreenPoint(Vec2 screen) const {
  const std::optional<Vec2> local = ScreenToLocal(screen);
  return local && LocalRect().Contains(*local);
}

void UiRect::AfterRead() {
  // Before the first placing `Edit` is avoided, since it would place the rectangle from values not
  // yet applied.
  Placement& placement = placed_ ? Edit() : placement_;
  if (anchor_) {
    placement.anchorMin = anchor_->min;
    placement.anchorMax = anchor_->max;
    placement.pivot = anchor_->pivot;
  }
  // Comes after the anchor, so that a pivot given by itself wins over the anchor's.
  placement.pivot = pivot_.value_or(placement.pivot);
  placement.anchoredPosition = at_.value_or(placement.anchoredPosition);
  for (const UiAxis axis : {kHorizontal, kVertical}) {
    const bool stretched = placement.anchorMin[axis] != placement.anchorMax[axis];
    float& delta = placement.sizeDelta[axis];
    // A newly given stretching anchor drops the old delta, which may have been a plain size. On a
    // stretched axis, `size_` is ignored.
    if (anchor_ && stretched) delta = 0.f;
    if (!stretched) delta = size_[axis].value_or(delta);
    if (!margin_) continue;
    const float side = (stretched ? placement.pivot : placement.anchorMin)[axis];
    // Margins of 10 and 30 on a stretched axis with pivot 0.5 move it by -10 and shorten it by 40:
    // in a parent 200 wide it runs from 10 to 170. Unstretched, the anchor decides instead: 10 at
    // the low edge, -30 at the high one.
    placement.anchoredPosition[axis] += Lerp(margin_->Low()[axis], -margin_->High()[axis], side);
    if (stretched) delta -= margin_->Total()[axis];
  }
  // The authored values are used up here. A later read then applies only what it brings, and a
  // margin is not added twice.
  anchor_.reset();
  margin_.reset();
  pivot_ = at_ = std::nullopt;
  size_ = {};
  if (placed_) Place();
}

void UiRect::BeforeWrite() {
  // Takes over a position set on the object, so that the placement is current when written.
  if (placed_) Edit();
}

void UiRect::OnCreate() {
  if (parent_ != object()->Parent()) OnParentChanged();  // It may have moved while it got no callbacks.
  EnsurePlaced();
}

void UiRect::OnEnable() { MarkLayoutDirty(*this); }
void UiRect::OnDisable() { MarkLayoutDirty(*this); }

void UiRect::OnParentChanged() {
  if (!placed_) return;
  // A new parent under the same world pose shows as a changed local position. Then the size stays too.
  const bool keptWorldPose = parent_ != object()->Parent() && WasMoved();
  // Taken before `Place` works out the size against the new parent.
  const Vec2 oldSize = size();
  if (!keptWorldPose) Edit();
  Place(keptWorldPose);
  if (keptWorldPose) SetSize(oldSize);
}

// Objects without a rectangle are passed over, as `PlaceChildren` does on the way down.
UiRect* UiRect::ParentRect() const {
  for (Ref<SceneObject> above = object()->Parent(); above; above = above->Parent()) {
    if (const Ref<UiRect> rect = above->Get<UiRect>()) return rect.get();
  }
  return nullptr;
}

void UiRect::EnsurePlaced() const {
  // Inactive objects get no `OnCreate`, yet their rectangles can be asked.
  if (placed_) [[likely]]
    return;
  if (const UiRect* parent = ParentRect()) parent->EnsurePlaced();  // Which places its children.
  // Placing the parent has often placed this one already, hence the second test. If not, a
  // position already set on the object is kept.
  if (!placed_) const_cast<UiRect*>(this)->Place(WasMoved());
}

// Exact comparison works because `Place` records the very value it writes. Depth is left out, so
// moving in z does not count.
bool UiRect::WasMoved() const { return Vec2(object()->LocalPosition()) != placement_.localPosition; }

UiRect::Placement& UiRect::Edit() {
  // Must come first: once the local position is recorded, the object no longer counts as moved and
  // its new offset would be lost.
  placement_.anchoredPosition = anchoredPosition();
  placement_.localPosition = object()->LocalPosition();
  return placement_;
}

void UiRect::Place(bool keepObjectPosition) {
  // Set before all else, because the children and elements told below ask for this rectangle, and
  // that must not lead back here.
  const bool first = !std::exchange(placed_, true);
  SceneObject& own = *object();
  const Vec2 objectPosition = own.LocalPosition();
  const UiRect* parent = ParentRect();
  const Rect area = parent ? parent->LocalRect() : Rect();

  const Vec2 span = placement_.anchorMax - placement_.anchorMin;
  parent_ = own.Parent();
  // In a parent area from -100 to 100, anchors 0 and 1 with pivot 0.25 put the origin at -50. With
  // a delta of -40 the size is 160, and the local rectangle runs from -40 to 120.
  origin_ = area.Min() + area.Size() * (placement_.anchorMin + span * placement_.pivot);
  // Solved backwards from where the object stands, so that it does not move.
  if (keepObjectPosition) placement_.anchoredPosition = objectPosition - origin_;
  placement_.localPosition = keepObjectPosition ? objectPosition : origin_ + placement_.anchoredPosition;
  if (WasMoved()) own.SetLocalPosition({placement_.localPosition, own.LocalPosition().z});

  const Vec2 size = area.Size() * span + placement_.sizeDelta;
  const Rect local{-size.x * placement_.pivot.x, -size.y * placement_.pivot.y, size.x, size.y};
  // A mere move stops here, as the children's positions are relative to this object. The first
  // placing goes on even if the rectangle equals its initial value, or the children would stay
  // unplaced.
  if (std::exchange(local_, local) != local || first) OnResized();
}

void UiRect::OnResized() {
  // Children come first, so an element that hears of the new size finds them already placed.
  PlaceChildren(*object());
  for (const auto& component : object()->components()) {
    if (UiElement* element = Cast<UiElement>(component.get())) element->OnRectResized();
  }
  if (IsRunning()) MarkLayoutDirty(*this);
}

void UiRect::PlaceChildren(const SceneObject& parent) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    const SceneObject& child = *parent.Child(i);
    if (const Ref<UiRect> rect = child.Get<UiRect>()) {
      // Without this, `Place` would overwrite a position set on the child's object with the old
      // offset.
      rect->Edit();
      rect->Place();
    } else {
      PlaceChildren(child);
    }
  }
}

}  // namespace engine
