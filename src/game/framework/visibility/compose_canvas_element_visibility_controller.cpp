/*
 * Passes a show or hide on to a list of controllers gathered once from the listed objects. The
 * four operations go through ForEach(), which reaches each controller in turn, while the four
 * event getters go through FirstEvent(), which asks the front one. With controllers A and B, the
 * end of a show is therefore A's end, even if B is still moving.
 */
#include "game/framework/visibility/compose_canvas_element_visibility_controller.h"

namespace qz {

ENGINE_DESCRIBE(ComposeCanvasElementVisibilityController) {
  FIELD(visibilityControllers);
  ACTION(Show);
  ACTION(Hide);
  ACTION(ShowImmediately);
  ACTION(HideImmediately);
}

const std::vector<Ref<IUIVisibilityController>>& ComposeCanvasElementVisibilityController::uiVisibilityControllers() {
  if (_UIVisibilityControllers) return *_UIVisibilityControllers;
  // The optional is filled before the walk, so a list that turns out empty also counts as gathered
  // and is not searched for again.
  auto& gathered = _UIVisibilityControllers.emplace();
  for (const Ref<SceneObject>& holder : visibilityControllers) {
    if (!holder) continue;
    // One object may hold several controllers: a first object with A and B and a second with C
    // give A, B, C. The order matters, since the front one supplies the events.
    for (const Ref<IUIVisibilityController>& controller : holder->GetAll<IUIVisibilityController>()) {
      // This component may sit on one of its own listed objects; kept in the list, it would call
      // itself without end.
      if (controller.get() != this) gathered.push_back(controller);
    }
  }
  return gathered;
}

void ComposeCanvasElementVisibilityController::ForEach(void (IUIVisibilityController::*operation)()) {
  // Copied: a controller may be destroyed, or this list first built, while it is walked.
  const std::vector<Ref<IUIVisibilityController>> controllers = uiVisibilityControllers();
  for (const Ref<IUIVisibilityController>& controller : controllers) {
    if (controller) ((*controller).*operation)();
  }
}

void ComposeCanvasElementVisibilityController::Show() { ForEach(&IUIVisibilityController::Show); }
void ComposeCanvasElementVisibilityController::Hide() { ForEach(&IUIVisibilityController::Hide); }
void ComposeCanvasElementVisibilityController::ShowImmediately() { ForEach(&IUIVisibilityController::ShowImmediately); }
void ComposeCanvasElementVisibilityController::HideImmediately() { ForEach(&IUIVisibilityController::HideImmediately); }

SubscriptionEvent& ComposeCanvasElementVisibilityController::FirstEvent(
    SubscriptionEvent& (IUIVisibilityController::*getter)(), SubscriptionEvent& fallback) {
  const auto& controllers = uiVisibilityControllers();
  // A front controller that is gone leads to the fallback and not to the next in line. The getter
  // is called through a member pointer, so one body serves the four events.
  return controllers.empty() || !controllers.front() ? fallback : ((*controllers.front()).*getter)();
}

SubscriptionEvent& ComposeCanvasElementVisibilityController::GetOnStartShowEvent() {
  return FirstEvent(&IUIVisibilityController::GetOnStartShowEvent, none_.onStartShow);
}
SubscriptionEvent& ComposeCanvasElementVisibilityController::GetOnEndShowEvent() {
  return FirstEvent(&IUIVisibilityController::GetOnEndShowEvent, none_.onEndShow);
}
SubscriptionEvent& ComposeCanvasElementVisibilityController::GetOnStartHideEvent() {
  return FirstEvent(&IUIVisibilityController::GetOnStartHideEvent, none_.onStartHide);
}
SubscriptionEvent& ComposeCanvasElementVisibilityController::GetOnEndHideEvent() {
  return FirstEvent(&IUIVisibilityController::GetOnEndHideEvent, none_.onEndHide);
}

}  // namespace qz
