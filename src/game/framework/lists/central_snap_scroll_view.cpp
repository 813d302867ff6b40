/*
 * Runs a ring of items from one number, `position_`: drags, coasting, snaps and jumps change it
 * and then call `UpdateViewPosition`, which places the items and works out which is central.
 * Releasing a drag starts `EndDragSnapCR`, which ends by starting `SnapToIndexCR`. `snapCR` holds
 * the routine under way, so that a new drag or `ScrollToItem` can stop it.
 */
#include "game/framework/lists/central_snap_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/helpers/number_helpers.h"

namespace qz {

ENGINE_DESCRIBE(CentralSnapScrollView) {
  FIELD(OnIndexChanged);
  FIELD(spacing);
  FIELD(zeroSpacing);
  FIELD(snapTime);
  FIELD(inertia);
  FIELD(autoInit);
  FIELD(IsBlock);
  ACTION(ScrollToItem);
  ACTION(SetPosition);
}

namespace {

// The second remainder makes negative values wrap too: -2 of 5 gives 3, where `%` alone gives -2.
int Wrap(int value, int count) { return ((value % count) + count) % count; }

}  // namespace

void CentralSnapScrollView::OnStart() {
  if (!autoInit) return;
  std::vector<Ref<UiRect>> children;
  for (const Ref<SceneObject>& child : object()->Children()) children.push_back(child->Get<UiRect>());
  Init(std::move(children));
}

void CentralSnapScrollView::Init(std::vector<Ref<UiRect>> elements) {
  childElements = elements;
  displayList_ = elements;
  viewList_ = std::move(elements);
  position_ = 0.f;
  UpdateViewPosition();
}

Ref<Canvas> CentralSnapScrollView::canvas() {
  if (!_canvas) _canvas = GetInParents<Canvas>();
  return _canvas;
}

void CentralSnapScrollView::UpdateViewPosition() {
  if (displayList_.empty()) return;
  viewList_.clear();
  const int n = static_cast<int>(displayList_.size());
  const float L = spacing * float(n - 1), P = spacing * float(n);
  if (position_ < -L) position_ += P * std::abs(position_ / L);
  if (position_ > L) position_ -= P * std::abs(position_ / L);
  const double a = double(position_) - double(L) / 2.0;
  const double k = RoundHalfEven(a / double(L));
  // The leftmost view index, chosen so that the items lie about evenly round the centre: 5 items
  // at spacing 300 and position 0 give a = -600 and first = -2, hence x from -600 to 600.
  const int first = static_cast<int>(RoundHalfEven((a - k) / double(spacing)));
  const int q = first / n;
  const int offset = n * std::max(0, 1 - q);

  std::optional<float> nearestX;
  for (int j = 0; j < n; ++j) {
    const int i = first + j;
    const float x = spacing * float(i) - position_;
    // `x` grows from item to item, so comparing it without its sign is enough: negative values
    // replace one another, and a positive one wins only if it is nearer. On a tie the left item
    // stays.
    if (!nearestX || x < std::abs(*nearestX)) {
      nearestX = x;
      zeroPaddingIndex = i;
    }
    const Ref<UiRect>& item = displayList_[size_t(Wrap(i + offset, n))];
    viewList_.push_back(item);
    if (item) item->SetAnchoredPosition({x, item->anchoredPosition().y});
  }

  // With both spacings 300, the item at x = 0 is 900 wide. One at 300 has t = 1, moves to 600 and
  // is 300 wide, so the two just touch at 450. Halfway, at 150, it moves to 300 and is 600 wide.
  const float centralWidth = spacing + 2.f * zeroSpacing;
  for (const Ref<UiRect>& item : displayList_) {
    if (!item) continue;
    // Reads the plain place that the loop above wrote, so the widening must come second.
    const float x = item->anchoredPosition().x;
    const float t = Clamp01(std::abs(x) / spacing);
    item->SetAnchors({0.5f, item->anchorMin().y}, {0.5f, item->anchorMax().y});
    item->SetAnchoredPosition({x + (x >= 0.f ? 1.f : -1.f) * t * zeroSpacing, item->anchoredPosition().y});
    item->SetSizeDelta({centralWidth + t * (spacing - centralWidth), item->sizeDelta().y});
  }

  currentCentralViewIndex = zeroPaddingIndex;
  const int central = Wrap(zeroPaddingIndex + offset, n);
  // Both indices are up to date before the events go out, and listeners hear only of a change of
  // item, not of each layout.
  if (central != currentCentralIndex_) {
    currentCentralIndex_ = central;
    OnIndexChanged.Raise();
    IndexPositionChanged.Raise();
  }
}

std::optional<int> CentralSnapScrollView::TargetOf(Ref<UiRect> item) const {
  const auto at = std::ranges::find(viewList_, item);
  if (!item || at == viewList_.end() || displayList_.empty()) return std::nullopt;
  const auto central = std::ranges::find(viewList_, displayList_[size_t(currentCentralIndex_)]);
  // Counts places from the central item: with the centre at place 2 and view index 0, the item at
  // place 4 has view index 2.
  return static_cast<int>(at - viewList_.begin()) - static_cast<int>(central - viewList_.begin()) +
         currentCentralViewIndex;
}

void CentralSnapScrollView::ScrollToItem(Ref<UiRect> item) {
  if (IsBlock) return;
  const std::optional<int> target = TargetOf(item);
  if (!target) return;
  snapCR.Stop();
  snapCR = Start(SnapToIndexCR(*target));
}

void CentralSnapScrollView::SetPosition(Ref<UiRect> item) {
  const std::optional<int> target = TargetOf(item);
  if (!target) return;
  position_ = spacing * float(*target);
  UpdateViewPosition();
}

float CentralSnapScrollView::GetDragDelta(const PointerEvent& event) {
  const Ref<Canvas> on = canvas();
  // Pointer movement becomes canvas units: 30 at a scale of 2 moves the items by 15.
  return event.delta.x / (on ? on->ScaleFactor() : 1.f);
}

void CentralSnapScrollView::OnBeginDrag(const PointerEvent&) { snapCR.Stop(); }

void CentralSnapScrollView::OnDrag(const PointerEvent& event) {
  if (IsBlock) return;
  const float d = GetDragDelta(event);
  // Units per drag event, reversed because `position_` grows as the items move left;
  // `EndDragSnapCR` takes it as units per frame.
  velocity = -d;
  position_ -= d;
  UpdateViewPosition();
}

void CentralSnapScrollView::OnEndDrag(const PointerEvent&) { snapCR = Start(EndDragSnapCR()); }

Routine CentralSnapScrollView::EndDragSnapCR() {
  float speed = std::abs(velocity);
  const float direction = velocity >= 0.f ? 1.f : -1.f;
  while (speed > 0.f) {
    co_await NextFrame();
    // From a speed of 20 with inertia 100, a frame of 1/60 s takes off 1.67, so coasting lasts
    // about 12 frames.
    speed -= Time::Delta() * inertia;
    const float before = position_;
    position_ += speed * direction;
    UpdateViewPosition();
    if (position_ == before) break;
  }
  // Stored in `snapCR` so that the next drag can stop the snap as well.
  snapCR = Start(SnapToIndexCR(currentCentralViewIndex));
}

Routine CentralSnapScrollView::SnapToIndexCR(int index) {
  const float a = spacing * float(index) - position_;
  const float distance = std::abs(a), direction = a >= 0.f ? 1.f : -1.f;
  // Constant speed: 150 units in 0.2 s is 750 a second. Without a snap time the speed is so high
  // that the cap on `step` normally completes the move in one frame.
  const float speed = snapTime > 0.f ? distance / snapTime : distance * 1e6f;
  for (float moved = 0.f; moved < distance;) {
    co_await NextFrame();
    const float step = std::min(Time::Delta() * speed, distance - moved);
    position_ += step * direction;
    // Progress is counted apart from `position_`, which the layout may shift round the ring during
    // the move.
    moved += step;
    UpdateViewPosition();
  }
}

}  // namespace qz
