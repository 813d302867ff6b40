#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/anchor.h"

namespace engine {

/// Also the index of that axis in a `Vec2`.
enum UiAxis : int { kHorizontal = 0, kVertical = 1 };

/// The rectangle of an interface object, in canvas units with +y up. It is tied to the nearest rectangle above it and
/// keeps the object's position at its pivot; moving the object moves the rectangle, so either way of placing serves.
/// On a screen canvas, world positions are screen pixels. Content: `rect: {anchor: top, size: [400, 120], at: [0,
/// -40]}`.
class UiRect final : public Component {
 public:
  /// The object's rectangle. One that has none gets one that fills its parent.
  static Ref<UiRect> Of(Ref<SceneObject> object);

  Vec2 anchorMin() const { return placement_.anchorMin; }
  Vec2 anchorMax() const { return placement_.anchorMax; }
  Vec2 pivot() const { return placement_.pivot; }
  /// From the anchors to the pivot.
  Vec2 anchoredPosition() const;
  /// What it measures beyond the span of its anchors: its size, where they meet.
  Vec2 sizeDelta() const { return placement_.sizeDelta; }
  /// From the lower anchor to the bottom left corner.
  Vec2 offsetMin() const { return anchoredPosition() - sizeDelta() * pivot(); }
  /// From the upper anchor to the top right corner.
  Vec2 offsetMax() const { return offsetMin() + sizeDelta(); }

  // Each of these leaves the other values above as they are, so the rectangle may move.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchorMin(Vec2 min) { SetAnchors(min, anchorMax()); }
  void SetAnchorMax(Vec2 max) { SetAnchors(anchorMin(), max); }
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 delta);
  // These move edges and leave the opposite ones.
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMin(Vec2 min) { SetOffsets(min, offsetMax()); }
  void SetOffsetMax(Vec2 max) { SetOffsets(offsetMin(), max); }
  /// Stretches it over its parent.
  void Fill();

  /// Its real size, stretched or not. Layouts apply at the end of the frame, or with `RebuildLayoutNow`.
  Vec2 size() const;
  float width() const { return size().x; }
  float height() const { return size().y; }
  void SetSize(Vec2 size);
  void SetLength(UiAxis axis, float length);
  void SetWidth(float width) { SetLength(kHorizontal, width); }
  void SetHeight(float height) { SetLength(kVertical, height); }

  /// In the object's own space, whose origin is the pivot.
  Rect LocalRect() const;
  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  Vec3 WorldCenter() const;
  /// Its bounds in the space of another object, such as a scroll view's content.
  Rect BoundsIn(const SceneObject& space) const;

  // Screen pixels, on any canvas. World canvases are seen through the main camera.
  Vec2 LocalToScreen(Vec2 local) const;
  /// None when it is seen edge-on or scaled to nothing.
  std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
  Rect ScreenBounds() const;
  bool ContainsScreenPoint(Vec2 screen) const;

  /// True for a rectangle that content never gave: a row or column sizes it by what it shows.
  bool IsImplicit() const { return placement_.implicit; }

  /// All that a clone takes over.
  struct Placement {
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.f};
    Vec2 localPosition;  ///< As last written to the object: a difference means that someone moved it.
    bool implicit = false;
  };
  struct AuthoredSize : std::array<std::optional<float>, 2> {};

 private:
  ENGINE_TYPE(UiRect, Component);
  friend class LayoutQueue;

  void AfterRead() override;
  void BeforeWrite() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

  UiRect* ParentRect() const;
  void EnsurePlaced() const;
  bool WasMoved() const;
  /// The placement, brought up to date with the object's position, for a change that `Place` then applies.
  Placement& Edit();
  void Place(bool keepObjectPosition = false);
  void OnResized();
  static void PlaceChildren(const SceneObject& parent);

  // As authored; `AfterRead` folds them into the placement.
  std::optional<Anchor> anchor_;
  std::optional<Vec2> pivot_, at_;
  AuthoredSize size_;
  std::optional<Insets> margin_;

  Placement placement_;
  bool placed_ = false;
  bool layoutQueued_ = false;
  Vec2 origin_;  ///< Where an anchored position of zero lies in the parent's space.
  Rect local_;
  Ref<SceneObject> parent_;
};

}  // namespace engine
