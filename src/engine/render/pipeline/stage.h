#pragma once

#include <vector>

#include "engine/core/objects/ref.h"
#include "engine/render/view.h"

namespace engine {

class Camera;
class Renderer;

/// The running renderers and cameras, in the order they were enabled. `PerRun` state.
class Stage {
 public:
  /// Those that have something to draw into, in drawing order.
  std::vector<Ref<Camera>> DrawingCameras() const;
  /// Tests the renderers that are heard against the cameras, and keeps the cameras' views for the rest.
  void UpdateVisibility();
  bool Sees(const Renderer& renderer) const;
  /// Tells the components of the renderer's object when this is a change.
  static void SetVisible(Renderer& renderer, bool visible);
  static bool CastsShadows(const Renderer& renderer);
  /// Called as renderers start and stop running.
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);

  std::vector<Ref<Renderer>> renderers;
  std::vector<Ref<Camera>> cameras;

 private:
  /// In view of any of them.
  static bool InView(const Renderer& renderer, const std::vector<View>& views);
  /// A component of its object overrides `OnBecameVisible` or `OnBecameInvisible`.
  static bool Listens(const Renderer& renderer);
  /// Sorts the renderers again into those that are heard and those that are not.
  void FindHeard();

  std::vector<View> lastViews_;  ///< Those of the last `UpdateVisibility`.
  /// Those of `renderers` that are heard, in the same order; few of them are. Kept until a component that listens joins
  /// or leaves a live object, as finding them cost more than testing them.
  std::vector<Ref<Renderer>> heard_;
  uint64_t heardAtChange_ = ~uint64_t{0};  ///< The world's count of listeners' changes when `heard_` was found.
};

}  // namespace engine
