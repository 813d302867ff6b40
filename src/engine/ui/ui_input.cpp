/*
 * Turns the frame's input events into presses, clicks, drags and wheel turns on scene objects. In
 * the input phase the canvases are fitted to the screen, then the events go in order to a per-run
 * dispatcher, which holds one gesture per finger from its press to its release or cancel. A
 * gesture chooses who takes the press, the click and the drag by walking up from the topmost
 * object hit, and keeps to that choice except where a drag starts.
 */
#include "engine/ui/ui_input.h"

#include "engine/core/guard.h"
#include "engine/core/phases.h"
#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_content.h"
#include "engine/ui/pointer_event.h"

namespace engine {
namespace {

/// How far a finger may wander before it drags, as a share of the screen's height.
constexpr float kDragThreshold = 0.011f;

// The clip is tested in the layer's plane, not in the element's own space, so a turned element is
// still cut upright.
bool IsHit(const CanvasLayer& layer, const CanvasItem& item, Vec2 screen) {
  const std::optional<Vec2> local = item.element->rect()->ScreenToLocal(screen);
  if (!local || !item.element->HitArea()->Contains(*local)) return false;
  return !item.clip || item.clip->Contains(MultiplyPoint(layer.ToPlane(*item.element), {*local, 0.f}));
}

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(Ref<SceneObject> object) {
  if (!object) return {};
  std::vector<Ref<Handler>> handlers = object->GetAll<Handler>();
  // Checked afresh for each event, so a handler that has stopped running since the press hears
  // nothing more.
  std::erase_if(handlers, [](const Ref<Handler>& handler) { return !handler.template As<Component>()->IsRunning(); });
  return handlers;
}

/// The object, or the nearest above it, that has a running handler of this kind.
template <class Handler>
Ref<SceneObject> Taker(Ref<SceneObject> object) {
  while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
  return object;
}

template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  // The list is fixed before the first call, and each handler is tested again just before its own,
  // since an earlier one may change the scene.
  for (const Ref<Handler>& handler : HandlersOn<Handler>(object)) {
    if (handler) Guard([&] { (*handler.*method)(event); });
  }
}

/// One finger, from its press to its release.
class Gesture {
 public:
  // All takers are chosen before the first event goes out, so what a press handler changes cannot
  // alter them. With a slider that takes only presses inside a clickable panel, the panel is not
  // under the slider and loses the click.
  explicit Gesture(const InputEvent& press)
      : event_{.finger = press.finger,
               .position = press.position,
               .pressPosition = press.position,
               .hit = UiInput::HitAt(press.position)},
        pressed_(Taker<PressHandler>(event_.hit)),
        clicked_(Taker<ClickHandler>(event_.hit)),
        dragged_(Taker<DragHandler>(event_.hit)) {
    // A control that takes the press keeps the click from whatever lies around it.
    if (pressed_ && clicked_ && !clicked_->IsUnder(pressed_)) clicked_ = nullptr;
    Send(pressed_, &PressHandler::OnPointerDown, event_);
    Send(dragged_, &DragHandler::OnPrepareDrag, event_);
  }

  int finger() const { return event_.finger; }

  void MoveTo(Vec2 position) {
    if (position == event_.position) return;
    event_.delta = position - event_.position;
    event_.position = position;
    if (!pressed_ && !clicked_ && !dragged_) TakeUp();
    if (!dragging_ && IsFarEnough()) BeginDrag();
    if (dragging_) Send(dragged_, &DragHandler::OnDrag, event_);
  }

  void End(bool completed) {
    event_.delta = {};
    // Settled before `OnPointerUp`, whose handlers may move or hide what lies under the finger.
    // Sliding off and back still clicks.
    const bool clicks = completed && clicked_ && Taker<ClickHandler>(UiInput::HitAt(event_.position)) == clicked_;
    Send(pressed_, &PressHandler::OnPointerUp, event_);
    if (clicks) Send(clicked_, &ClickHandler::OnPointerClick, event_);
    if (dragging_) Send(dragged_, &DragHandler::OnEndDrag, event_);
  }

 private:
  Vec2 Travel() const { return event_.position - event_.pressPosition; }

  /// A finger that came down where nothing took it goes to a stick that has come under it since, as if it came down
  /// there now: a thumb held through a countdown drives as soon as the stick is there. Nothing else takes it up, so
  /// a finger never slides onto a button and clicks it.
  void TakeUp() {
    const Ref<SceneObject> hit = UiInput::HitAt(event_.position);
    const Ref<SceneObject> stick = Taker<DragHandler>(hit);
    const auto takesAtOnce = [](const Ref<DragHandler>& handler) { return handler->DragsAtOnce(); };
    if (std::ranges::none_of(HandlersOn<DragHandler>(stick), takesAtOnce)) return;
    event_.hit = hit;
    // Travel restarts here, so the way covered earlier does not count when the drag begins in this
    // same move.
    event_.pressPosition = event_.position;
    event_.delta = {};
    dragged_ = stick;
    if (Taker<PressHandler>(hit) == stick) pressed_ = stick;
    Send(pressed_, &PressHandler::OnPointerDown, event_);
    Send(dragged_, &DragHandler::OnPrepareDrag, event_);
  }

  bool IsFarEnough() const {
    const auto handlers = HandlersOn<DragHandler>(dragged_);
    if (handlers.empty()) return false;
    // On a screen 1000 pixels high the drag starts after 11.
    return Length(Travel()) >= kDragThreshold * Screen::Size().y ||
           std::ranges::any_of(handlers, [](const auto& handler) { return handler->DragsAtOnce(); });
  }

  void BeginDrag() {
    const auto wants = [&](const Ref<DragHandler>& handler) { return handler->WantsDrag(Travel()); };
    // Looks upward for the first object that wants this direction: a sideways pull on a vertical
    // list can pass to a pager around it. If none wants it, the nearest taker drags all the same.
    for (Ref<SceneObject> each = dragged_; each; each = each->Parent()) {
      if (std::ranges::none_of(HandlersOn<DragHandler>(each), wants)) continue;
      dragged_ = each;
      break;
    }
    dragging_ = true;
    if (clicked_ != dragged_) clicked_ = nullptr;
    // Cleared as it is sent, so `End` does not release the same press twice.
    if (pressed_ != dragged_) Send(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event_);
    Send(dragged_, &DragHandler::OnBeginDrag, event_);
  }

  // Must be declared before the takers, whose initialisers read its `hit`.
  PointerEvent event_;
  Ref<SceneObject> pressed_, clicked_, dragged_;
  bool dragging_ = false;
};

/// The fingers that the interface follows.
struct Dispatcher {
  std::vector<Gesture> gestures;
  Ref<Scene> disabledIn;

  void Take(const InputEvent& input) {
    using Kind = InputEvent::Kind;
    // A press may reallocate the vector and so invalidate this iterator; that branch does not use
    // it.
    const auto gesture = std::ranges::find(gestures, input.finger, &Gesture::finger);
    if (input.kind == Kind::Press) {
      gestures.emplace_back(input);
    } else if (input.kind == Kind::Wheel) {
      const PointerEvent event{.position = input.position, .wheel = input.wheel, .hit = UiInput::HitAt(input.position)};
      Send(Taker<WheelHandler>(event.hit), &WheelHandler::OnWheel, event);
    } else if (gesture == gestures.end()) {
      return;
    } else if (input.kind == Kind::Move) {
      gesture->MoveTo(input.position);
    } else if (input.kind == Kind::Release || input.kind == Kind::Cancel) {
      // A release can bring a new position, so a drag gets its last `OnDrag` before `OnEndDrag`.
      gesture->MoveTo(input.position);
      gesture->End(input.kind == Kind::Release);
      gestures.erase(gesture);
    }
  }
};

void DispatchPointers() {
  Canvas::FitAllToScreen();
  Dispatcher& dispatcher = PerRun<Dispatcher>();
  for (const InputEvent& input : Input::Events()) {
    // Asked for each event, because a handler may switch the interface off partway through the
    // list.
    if (UiInput::IsEnabled()) dispatcher.Take(input);
  }
  if (UiInput::IsEnabled()) return;
  for (Gesture& gesture : std::exchange(dispatcher.gestures, {})) gesture.End(false);
}

ENGINE_PHASE_HOOK(Phase::Input, 0, DispatchPointers);

}  // namespace

bool UiInput::IsEnabled() { return !PerRun<Dispatcher>().disabledIn; }

// Holds the scene rather than a flag, so unloading it switches the interface on again.
void UiInput::SetEnabled(bool enabled) { PerRun<Dispatcher>().disabledIn = enabled ? nullptr : Scenes::Active(); }

Ref<SceneObject> UiInput::HitAt(Vec2 screen) {
  const std::vector<Ref<SceneObject>> hits = AllHitsAt(screen);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Ref<SceneObject>> UiInput::AllHitsAt(Vec2 screen) {
  std::vector<Ref<SceneObject>> hits;
  for (const CanvasSpace space : {CanvasSpace::World, CanvasSpace::Screen}) {
    for (const CanvasLayer& layer : CollectLayers(space, CanvasQuery::Hittable)) {
      for (const CanvasItem& item : layer.items) {
        if (IsHit(layer, item, screen)) hits.push_back(item.element->object());
      }
    }
  }
  // Only neighbours are merged, as when one object has several items in a row: A, B, B, C becomes
  // C, B, A.
  hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
  std::ranges::reverse(hits);
  return hits;
}

bool UiInput::IsFingerOverUi(int finger) {
  return std::ranges::any_of(Input::Touches(),
                             [&](const Touch& touch) { return touch.finger == finger && HitAt(touch.position); });
}

}  // namespace engine
