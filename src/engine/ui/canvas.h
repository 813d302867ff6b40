#pragma once

#include <vector>

#include "engine/core/reflection/enum.h"
#include "engine/ui/ui_element.h"

namespace engine {

ENGINE_ENUM(CanvasSpace, Screen, World);

/// The root of an interface, or a part of one with its own switch and drawing order. Disabling it hides all below it
/// and lets fingers through, while the objects stay active.
///
/// A canvas under no other is a root. A root in screen space covers the screen, above all cameras; one in world space
/// is placed and scaled like any object, and faces -Z.
class Canvas final : public UiElement {
 public:
  /// The root canvases that are running, back to front.
  static std::vector<Ref<Canvas>> Roots();

  Ref<Canvas> Root() const;
  /// Its root's.
  CanvasSpace space() const { return Root()->space_; }
  /// Pixels for each canvas unit; 1 in the world.
  float ScaleFactor() const;

  /// Higher is drawn later and hit first. It counts for roots and for canvases that override sorting.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  /// Whether a nested canvas is sorted by its own order, among all canvases. That also lifts it out of masks above.
  bool overridesSorting() const { return overridesSorting_; }
  void SetOverridesSorting(bool overrides) { overridesSorting_ = overrides; }
  /// Off lets fingers through all below it, except canvases that override sorting.
  bool hitTesting() const { return hitTesting_; }
  void SetHitTesting(bool on) { hitTesting_ = on; }
  /// Whether a root in the world is drawn over what stands before it, as health bars are.
  bool showsThroughWalls() const { return showsThroughWalls_; }

  /// The screen size that a root is laid out for.
  Vec2 referenceSize() const { return referenceSize_; }
  void SetReferenceSize(Vec2 size);
  /// Whether the scale follows the screen's width (0), its height (1) or a blend. None keeps the whole reference size
  /// in view.
  std::optional<float> match() const { return match_; }
  void SetMatch(std::optional<float> match);

  Vec2 WorldToScreen(Vec3 world) const;
  /// The line of sight through a screen point; none for a world canvas without a camera.
  std::optional<Ray> ScreenRay(Vec2 screen) const;

  /// Makes every root in screen space cover the screen. The engine calls it each frame.
  static void FitAllToScreen();

 private:
  ENGINE_TYPE(Canvas, UiElement);

  /// What a root was last fitted to.
  struct Fit {
    Vec2 screenSize;
    float scale = 0.f;
    uint32_t poseVersion = 0;

    bool operator==(const Fit&) const = default;
  };

  void OnCreate() override;
  void OnDestroy() override;
  void OnParentChanged() override {
    above_ = nullptr;
    rootSince_ = kNotRoot;
  }
  /// Some canvas above it.
  Ref<Canvas> Above() const;
  bool IsRoot() const { return !Above(); }
  /// `ScaleFactor` of a root.
  float RootScaleFactor() const;
  void FitToScreen();

  CanvasSpace space_ = CanvasSpace::Screen;
  int sortingOrder_ = 0;
  bool overridesSorting_ = false;
  bool hitTesting_ = true;
  bool showsThroughWalls_ = false;
  Vec2 referenceSize_{1080.f, 1920.f};
  std::optional<float> match_;
  Fit fit_;
  mutable Ref<Canvas> above_;  ///< Saves searching for each of hundreds of nested canvases in every frame.
  static constexpr uint64_t kNotRoot = UINT64_MAX;
  mutable uint64_t rootSince_ = kNotRoot;  ///< The count of structure writes when it was last found to be a root.
};

}  // namespace engine
