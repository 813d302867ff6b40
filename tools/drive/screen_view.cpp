/*
 * Turns the live canvases into lists of what shows and what can be pressed, cut to the screen. The
 * constructor stores the visible graphics and their texts once, while `Tappables`, `Find` and
 * `Obstacle` also ask the canvases and `UiInput` at the time of the call. After frames have run,
 * build a new view, or the stored half and the live half speak of different moments. Both halves
 * go through `ForEachOnScreen` and `ShownBounds`, which keep the order from front to back and drop
 * what is out of sight.
 */
#include "drive/screen_view.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_content.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/ui_input.h"

namespace qz::drive {
namespace {

// Compared with the product of three alphas, so 0.5 * 0.5 * 0.3 = 0.075 counts as unseen although
// no single factor is that faint.
constexpr float kFaintestAlpha = 0.1f;

/// None when nothing of it is on the screen.
std::optional<Rect> ShownBounds(const UiRect& rect, const std::optional<Rect>& clip) {
  const Vec3 scale = rect.object()->WorldScale();
  // This has to come before the padding, which would give even a collapsed rect a width and height
  // of 0.02 and so make it count as shown.
  if (scale.x == 0.f || scale.y == 0.f) return std::nullopt;
  // Padded, so that a text which hangs on a point still counts.
  const Rect own = rect.ScreenBounds();
  Rect bounds = Rect::FromMinMax(own.Min() - 0.01f, own.Max() + 0.01f);
  bounds = bounds.Intersection(Rect::FromMinMax({}, Screen::Size()));
  if (clip) bounds = bounds.Intersection(*clip);
  return bounds.width > 0.f && bounds.height > 0.f ? std::optional(bounds) : std::nullopt;
}

/// Calls `visit(item, bounds)` from front to back.
template <class Visit>
void ForEachOnScreen(CanvasQuery query, Visit visit) {
  for (const CanvasSpace space : {CanvasSpace::Screen, CanvasSpace::World}) {
    const std::vector<CanvasLayer> layers = CollectLayers(space, query);
    // Walking backwards yields front to back only because layers and their items are collected
    // from back to front.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
      for (auto item = layer->items.rbegin(); item != layer->items.rend(); ++item) {
        // Bounds on a world canvas are cut to the screen alone.
        const std::optional<Rect> clip = space == CanvasSpace::Screen ? item->clip : std::nullopt;
        if (const auto bounds = ShownBounds(*item->element->rect(), clip)) visit(*item, *bounds);
      }
    }
  }
}

// A handler that is not running does not count, so `FingerTaker` goes on past it to a parent.
bool TakesFingers(const SceneObject& object) {
  return std::ranges::any_of(object.components(), [](const std::unique_ptr<Component>& each) {
    return each->IsRunning() &&
           (Cast<PressHandler>(each.get()) || Cast<ClickHandler>(each.get()) || Cast<DragHandler>(each.get()));
  });
}

Ref<SceneObject> FingerTaker(Ref<SceneObject> object) {
  while (object && !TakesFingers(*object)) object = object->Parent();
  return object;
}

Ref<SceneObject> ControlAround(Ref<SceneObject> object) {
  for (const Ref<Control>& control : object->GetAllInParents<Control>()) {
    if (control->IsRunning()) return control->object();
  }
  return nullptr;
}

// Compares the object only; bounds and text may differ.
bool Holds(const std::vector<Sight>& sights, Ref<SceneObject> object) {
  return std::ranges::count(sights, object, &Sight::object) > 0;
}

/// Counts the objects that come before `target`, depth first; true once it is reached.
bool CountUpTo(Ref<SceneObject> from, Ref<SceneObject> target, int& count) {
  if (from == target) return true;
  // For a root A with children B and D, where B has a child C, reaching D counts A, B and C and
  // leaves 3. A miss leaves the whole subtree counted, so the next root goes on from there.
  ++count;
  return std::ranges::any_of(from->Children(), [&](Ref<SceneObject> child) { return CountUpTo(child, target, count); });
}

}  // namespace

bool Matches(std::string_view text, std::string_view pattern) {
  const size_t star = pattern.find('*');
  if (star == std::string_view::npos) return text == pattern;
  if (!text.starts_with(pattern.substr(0, star))) return false;
  // The end of the text is tried too, so a star can stand for nothing. "Level 12" against "Level
  // *" tries the rests "12", "2" and "", and the last one equals the empty rest of the pattern.
  // Further stars are handled by the recursion.
  for (size_t rest = star; rest <= text.size(); ++rest) {
    if (Matches(text.substr(rest), pattern.substr(star + 1))) return true;
  }
  return false;
}

ScreenView::ScreenView() {
  ForEachOnScreen(CanvasQuery::Visible, [this](const CanvasItem& item, const Rect& bounds) {
    const Ref<Graphic> graphic = item.element.As<Graphic>();
    if (item.alpha * graphic->alpha() * graphic->tint().a < kFaintestAlpha) return;
    graphics_.push_back({graphic->object(), bounds});
    const Ref<Text> text = graphic.As<Text>();
    // A label broken as "Tap to\nplay" reads "Tap to play", so patterns need no line breaks. A
    // text of nothing but blanks stays a graphic only.
    const std::string words(text ? Trim(ReplaceAll(text->PlainText(), "\n", " ")) : "");
    if (!words.empty()) texts_.push_back({graphic->object(), bounds, words});
  });
}

bool ScreenView::ShowsText(std::string_view pattern) const {
  return std::ranges::any_of(texts_, [&](const Sight& sight) { return Matches(sight.text, pattern); });
}

std::vector<Sight> ScreenView::Tappables() const {
  std::vector<Sight> tappables;
  ForEachOnScreen(CanvasQuery::Hittable, [&](const CanvasItem& item, const Rect&) {
    const Ref<SceneObject> taker = FingerTaker(item.element->object());
    // Several graphics can lead to the same taker; the frontmost one that gives it bounds decides
    // its place in the list.
    if (!taker || !taker->Get<UiRect>() || Holds(tappables, taker)) return;
    const bool onScreen = taker->GetInParents<Canvas>()->space() == CanvasSpace::Screen;
    // Measures the taker rather than the graphic that was hit, but with the graphic's clip. If
    // nothing is left, a later graphic of the same taker may still bring it in.
    const auto bounds = ShownBounds(*taker->Get<UiRect>(), onScreen ? item.clip : std::nullopt);
    if (bounds) tappables.push_back({taker, *bounds});
  });
  return tappables;
}

std::vector<Sight> ScreenView::Find(std::string_view name) const {
  std::vector<Sight> found;
  for (const Sight& text : texts_) {
    if (Matches(text.text, name)) found.push_back(text);
  }

  // The slash put before both sides makes whole names match: "Shop/Buy" fits the path
  // "Canvas/Shop/Buy" and the path "Shop/Buy" itself, but not "Workshop/Buy".
  const std::string pathEnd = fmt::format("*/{}", name);
  const auto isNamed = [&](const SceneObject& object) {
    return name.find('/') == std::string_view::npos ? Matches(object.name(), name)
                                                    : Matches("/" + object.Path(), pathEnd);
  };
  for (const Sight& tappable : Tappables()) {
    if (isNamed(*tappable.object)) found.push_back(tappable);
  }
  // An object shows through whatever is drawn on or below it.
  for (const Sight& graphic : graphics_) {
    // Climbing from each graphic finds panels that draw nothing themselves. Siblings share their
    // ancestors, hence the check for what is already found.
    for (Ref<SceneObject> object = graphic.object; object; object = object->Parent()) {
      if (!object->Get<UiRect>() || !isNamed(*object) || Holds(found, object)) continue;
      if (const auto bounds = ShownBounds(*object->Get<UiRect>(), {})) found.push_back({object, *bounds});
    }
  }
  return found;
}

std::string ScreenView::Obstacle(const Sight& sight) const {
  if (!UiInput::IsEnabled()) return "input is switched off";
  const Ref<SceneObject> control = ControlAround(sight.object);
  const Ref<SceneObject> hit = UiInput::HitAt(sight.bounds.Center());
  // With nothing hit, a control has failed to catch the press, while a plain sight has nothing in
  // its way.
  if (!hit) return control ? "it lets fingers through" : "";

  // What is no part of a control, such as "tap to continue", may pass the press to something behind it.
  const bool reached =
      control ? ControlAround(hit) == control : hit->IsUnder(sight.object) || DepthOf(hit) < DepthOf(sight.object);
  // A control is reached only if the hit has the same nearest running control, so a button nested
  // in it counts as an obstacle.
  return reached ? "" : hit->Path() + " takes the press";
}

ScreenView::Depth ScreenView::DepthOf(Ref<SceneObject> object) {
  const std::vector<Ref<Canvas>> canvases = object->GetAllInParents<Canvas>();
  // The nearest canvas that overrides sorting decides, or else the outermost one. The object must
  // be under some canvas, since `back()` needs an entry.
  const auto lifted = std::ranges::find_if(canvases, [](Ref<Canvas> canvas) { return canvas->overridesSorting(); });
  const Ref<Canvas> sorter = lifted != canvases.end() ? *lifted : canvases.back();
  int place = 0;
  for (const Ref<Canvas>& root : Canvas::Roots()) {
    if (CountUpTo(root->object(), object, place)) break;
  }
  // Tuples compare from the left, so a world canvas of order 100 is still behind a screen canvas
  // of order 0. Place decides last, and a child comes after its parent.
  return {sorter->space() == CanvasSpace::Screen, sorter->sortingOrder(), place};
}

}  // namespace qz::drive
