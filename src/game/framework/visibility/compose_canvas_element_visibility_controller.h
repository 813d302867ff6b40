#pragma once

#include <optional>

#include "game/foundation/prelude.h"
#include "game/framework/visibility/ui_visibility_controller.h"

namespace qz {

/// Drives the controllers found on a list of objects as one; many screens derive from it. Its events are those of
/// the first controller found.
class ComposeCanvasElementVisibilityController : public Component, public IUIVisibilityController {
 public:
  void Show() override;
  void Hide() override;
  void ShowImmediately() override;
  void HideImmediately() override;
  SubscriptionEvent& GetOnStartShowEvent() override;
  SubscriptionEvent& GetOnEndShowEvent() override;
  SubscriptionEvent& GetOnStartHideEvent() override;
  SubscriptionEvent& GetOnEndHideEvent() override;

  /// Gathered on first use, in list and component order, leaving out this one; objects listed later are not seen.
  const std::vector<Ref<IUIVisibilityController>>& uiVisibilityControllers();

 protected:
  std::vector<Ref<SceneObject>> visibilityControllers;

 private:
  ENGINE_TYPE(ComposeCanvasElementVisibilityController, Component);
  void ForEach(void (IUIVisibilityController::*operation)());
  SubscriptionEvent& FirstEvent(SubscriptionEvent& (IUIVisibilityController::*getter)(), SubscriptionEvent& fallback);

  std::optional<std::vector<Ref<IUIVisibilityController>>> _UIVisibilityControllers;
  VisibilityEvents none_;  ///< Answered, and never raised, when there is no controller.
};

}  // namespace qz
