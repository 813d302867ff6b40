#pragma once

#include "engine/content/action_list.h"
#include "engine/ui/controls/control.h"

namespace engine {

/// The way a value rises along a track.
ENGINE_ENUM(TrackDirection, Right, Left, Up, Down);

/// What sliders and scrollbars share: a handle that a finger moves along the handle's parent.
class TrackControl : public Control, public DragHandler {
 public:
  float value() const { return value_; }
  /// Raises `onChanged` if that is a change.
  void SetValue(float value);
  void SetValueSilently(float value);
  Ref<UiRect> handleRect() const { return handleRect_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }

  ActionList<float> onChanged;

 protected:
  void OnEnable() override;
  virtual float Limited(float value) const = 0;
  virtual void ShowValue() = 0;
  /// The finger is at this share of the track; `landed` when it just came down.
  virtual void Follow(float share, bool landed) = 0;
  /// The rectangle whose parent is the track.
  virtual Ref<UiRect> Rider() const { return handleRect_; }
  /// Anchors a rectangle between two shares of the track.
  void Span(UiRect& rect, float from, float to) const;

 private:
  ENGINE_TYPE(TrackControl, Control);
  void FollowFinger(const PointerEvent& event, bool landed);
  UiAxis Axis() const;
  bool RunsBackwards() const;

  Ref<UiRect> handleRect_;
  TrackDirection direction_ = TrackDirection::Right;
  float value_ = 0.f;
};

/// A number in a range, shown by a fill, a handle or both. Not interactable, it is a progress bar.
class Slider : public TrackControl {
 public:
  float min() const { return min_; }
  float max() const { return max_; }
  void SetMin(float min) { SetRange(min, max_); }
  void SetMax(float max) { SetRange(min_, max); }
  void SetRange(float min, float max);
  float normalizedValue() const { return InverseLerp(min_, max_, value()); }
  void SetNormalizedValue(float share) { SetValue(Lerp(min_, max_, share)); }
  /// Its image is filled if it has a `fill`; otherwise its anchors are moved.
  Ref<UiRect> fillRect() const { return fill_; }

 private:
  ENGINE_TYPE(Slider, TrackControl);
  float Limited(float value) const override;
  void ShowValue() override;
  void Follow(float share, bool landed) override { SetNormalizedValue(share); }
  Ref<UiRect> Rider() const override { return handleRect() ? handleRect() : fill_; }

  Ref<UiRect> fill_;
  float min_ = 0.f;
  float max_ = 1.f;
  bool wholeNumbers_ = false;
};

/// A position from 0 to 1, with a handle as long as the share that is in view. A vertical one has `direction: Up`.
class Scrollbar final : public TrackControl {
 public:
  float handleSize() const { return handleSize_; }
  void SetHandleSize(float share);

 private:
  ENGINE_TYPE(Scrollbar, TrackControl);
  float Limited(float value) const override { return Clamp01(value); }
  void ShowValue() override;
  void Follow(float share, bool landed) override;

  float handleSize_ = 0.2f;
  float grip_ = 0.f;  ///< From the handle's start to the finger, as a share of the track.
};

}  // namespace engine
