#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/prelude.h"

namespace qz {

/// A tutorial's overlay: a full-screen image that stops every finger, with chosen objects lifted above it so that only
/// they are seen clearly and pressed, and a hand that points at the target. Releasing puts every object back.
class ForceClickUI : public Component {
 public:
  /// One object to lift, and how it was before.
  struct Data {
    Data() = default;
    explicit Data(Ref<SceneObject> targetObject, bool clickable = false)
        : targetObject(std::move(targetObject)), clickable(clickable) {}

    Ref<SceneObject> targetObject;
    bool clickable = false;  ///< It must take presses.
    bool defaultHasCanvas = false;
    bool defaultHasGraphicRayCaster = false;  ///< Its canvas took fingers.
    int defaultSortOrderValue = 0;
    bool defaultOverrideSorting = false;
  };
  struct ForceClickHandData {
    Vec2 position;
    bool isFlip = false;
  };

  bool IsActive() const { return image && image->IsEnabled(); }
  /// Ignored while the overlay is on. The first entry sorts just above the overlay, each later one above the last.
  void ForceClick(std::vector<Data> data, std::optional<ForceClickHandData> forceClickHandData = std::nullopt,
                  bool isPauseGame = true);
  void DisableForceClick();
  bool WasPaused() const { return wasPaused; }

 private:
  ENGINE_TYPE(ForceClickUI, Component);
  void OnCreate() override;

  Ref<UiRect> forceClickHand;
  Ref<Canvas> canvas;
  std::optional<std::vector<Data>> currentForce;
  Ref<Image> image;
  Ref<Animator> player;  ///< Switched off while the overlay is on.
  bool wasPaused = false;
};

}  // namespace qz
