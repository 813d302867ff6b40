/*
 * Shows a list of rows of varying height with objects only for the rows near the viewport. Drags,
 * coasting and scroll requests just change one scroll offset, which grows downwards from the top
 * of the list. The frame step turns that offset into rows: it walks the items from the top, builds
 * or parks row objects, holds the offset to the content and places the rows. The handler must be
 * set before a frame runs with items in the list.
 */
#include "game/framework/lists/recycle_list_view.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_rect.h"

namespace qz {

ENGINE_DESCRIBE(RecycleListView) {
  FIELD(topRecycleDelayOffset);
  FIELD(botRecycleDelayOffset);
}

Ref<Canvas> RecycleListView::canvas() {
  if (!_canvas) _canvas = GetInParents<Canvas>();
  return _canvas;
}

Ref<UiRect> RecycleListView::selfRect() {
  if (!_selfRectTf) _selfRectTf = UiRect::Of(object());
  return _selfRectTf;
}

void RecycleListView::AppendData(const std::vector<Data>& data) {
  for (const Data& each : data) items.push_back({.data = each});
}

void RecycleListView::InsertAt(int index, Data data) {
  items.insert(items.begin() + Clamp(index, 0, ItemCount()), ViewItem{.data = std::move(data)});
}

void RecycleListView::ClearData() {
  for (ViewItem& item : items) CacheHolder(item);
  items.clear();
  _position = 0.f;
}

// Compares pointers, so equal contents in two objects are two rows, and data added twice gives its
// first row.
int RecycleListView::IndexOf(const Data& data) const {
  const auto at = std::ranges::find(items, data, &ViewItem::data);
  return at == items.end() ? -1 : static_cast<int>(at - items.begin());
}

void RecycleListView::ScrollTo(const Data& data) {
  const int index = IndexOf(data);
  if (index < 0) return;
  targetScroll = index;
  autoScroll = true;
}

void RecycleListView::SetPositionTO(const Data& data) {
  const int index = IndexOf(data);
  if (index < 0) return;
  // Marks the row as the first in view, so that OnFrame adds to the offset what the rows above
  // gain once built. Rows never measured count as 1 below: with heights 40, 40 and unmeasured
  // above it, row 3 gets 41 + 41 + 1 = 83.
  LastFirstItemInVP = index;
  float position = 0.f;
  for (int i = 0; i < index; ++i) position += items[size_t(i)].Height();
  _position = position;
}

std::vector<Ref<SceneObject>> RecycleListView::GetAllView() const {
  std::vector<Ref<SceneObject>> views;
  for (const ViewItem& item : items) {
    if (item.rectTf && std::ranges::find(views, item.rectTf->object()) == views.end()) {
      views.push_back(item.rectTf->object());
    }
  }
  return views;
}

void RecycleListView::OnBeginDrag(const PointerEvent& event) {
  if (!IsEnabled()) return;
  const Vec2 n = Length(event.delta) < 0.00001f ? Vec2(0.f) : event.delta / Length(event.delta);
  // Takes a drag that runs more than 30 degrees from the horizontal: a delta of (3, 4) gives 0.8
  // and is taken, (2, 1) gives about 0.45 and is not.
  isDragging = std::abs(n.y) > 0.5f && !autoScroll;
  if (isDragging) {
    endDragVelocity = 0.f;
  } else if (emitDragEvents && beginDragHandler) {
    beginDragHandler->OnBeginDrag(event);
  }
}

void RecycleListView::OnDrag(const PointerEvent& event) {
  if (emitDragEvents && dragHandler && !isDragging) dragHandler->OnDrag(event);
  if (!isDragging) return;
  const Ref<Canvas> on = canvas();
  const float d = event.delta.y / (on ? on->ScaleFactor() : 1.f);
  _position += d;
  endDragVelocity = d;
}

void RecycleListView::OnEndDrag(const PointerEvent& event) {
  // Tested before the flag is cleared, or the list's own drags would be handed on too.
  if (emitDragEvents && endDragHandler && !isDragging) endDragHandler->OnEndDrag(event);
  isDragging = false;
}

// With the offset at 100, a viewport of 300 and no margins, a row at 60 of height 41 ends at 101
// and counts, while one at 401 gives -301 and does not.
bool RecycleListView::InView(float top, float height) const {
  const float d = _position - top;
  const float viewport = _selfRectTf ? _selfRectTf->height() : 0.f;
  return d - height <= topRecycleDelayOffset && d >= -viewport - botRecycleDelayOffset;
}

void RecycleListView::Measure(ViewItem& item) {
  if (item.rectTf) item.height = item.rectTf->height();
}

// The reference holds until another new template grows the cache.
std::vector<Ref<SceneObject>>& RecycleListView::CacheOf(Ref<SceneObject> template_) {
  const auto at =
      std::ranges::find(cache, template_, &std::pair<Ref<SceneObject>, std::vector<Ref<SceneObject>>>::first);
  if (at != cache.end()) return at->second;
  return cache.emplace_back(template_, std::vector<Ref<SceneObject>>()).second;
}

void RecycleListView::GetHolder(ViewItem& item) {
  const Ref<SceneObject> template_ = recursiveListViewHandler->GetTemplate(item.data);
  std::vector<Ref<SceneObject>>& parked = CacheOf(template_);
  std::erase_if(parked, [](const Ref<SceneObject>& each) { return !each; });
  Ref<SceneObject> row;
  if (!parked.empty()) {
    row = parked.back();
    parked.pop_back();
    row->SetActive(true);
  } else {
    row = Instantiate(template_, object());
  }
  item.rectTf = UiRect::Of(row);
}

void RecycleListView::CacheHolder(ViewItem& item) {
  if (!recursiveListViewHandler) return;
  std::vector<Ref<SceneObject>>& parked = CacheOf(recursiveListViewHandler->GetTemplate(item.data));
  if (!item.rectTf) return;
  const Ref<SceneObject> row = item.rectTf->object();
  item.rectTf = nullptr;
  row->SetActive(false);
  parked.push_back(row);
}

void RecycleListView::OnFrame() {
  if (items.empty()) return;
  const float delta = Time::Delta();
  if (!isDragging && !autoScroll) {
    // The speed is a distance per frame, taken from the last drag movement. At 60 frames a second
    // it loses 1 each frame, so a speed of 3 moves the list by 2, then 1, then stops.
    const float s = std::abs(endDragVelocity) - 60.f * delta;
    if (s > 0.f) {
      endDragVelocity = std::copysign(s, endDragVelocity);
      _position += endDragVelocity;
    } else {
      endDragVelocity = 0.f;
    }
  }
  if (_position < 0.f) {
    _position = 0.f;
    endDragVelocity = 0.f;
  }
  const float viewport = selfRect()->height();

  float o = 0.f;
  int lastInView = -1, firstInView = -1;
  for (size_t i = 0; i < items.size(); ++i) {
    ViewItem& item = items[i];
    Measure(item);
    if (InView(item, o) && !item.rectTf) {
      GetHolder(item);
      recursiveListViewHandler->UpdateView(item.data, item.rectTf->object());
      RebuildLayoutNow(item.rectTf);
      RebuildLayoutNow(item.rectTf);
      const float oldHeight = item.Height();
      Measure(item);
      // A row above the former first row in view pushes the others down when it grows, say from 1
      // to 81; adding those 80 to the offset keeps the visible rows still.
      if (static_cast<int>(i) < LastFirstItemInVP) _position += item.Height() - oldHeight;
      if (i > 0 && !InView(items[i - 1], items[i - 1].localPos)) CacheHolder(items[i - 1]);
    }
    const bool inView = InView(item, o);
    if (inView) {
      lastInView = static_cast<int>(i);
      if (firstInView < 0) firstInView = static_cast<int>(i);
    }
    item.localPos = o;
    if (!inView) CacheHolder(item);
    o += item.Height();
  }

  // The content ends above the bottom of the viewport, so the list goes back to its end, or to 0
  // when it is shorter than the viewport.
  if (lastInView == ItemCount() - 1 && _position - o > -viewport) {
    _position = std::max(o - viewport, 0.f);
    endDragVelocity = 0.f;
    autoScroll = false;
  }
  // Placed by the corrected offset: a row at 120 with the offset at 100 stands at -20, below the
  // top edge.
  for (ViewItem& item : items) {
    if (item.rectTf) item.rectTf->SetAnchoredPosition({item.rectTf->anchoredPosition().x, _position - item.localPos});
  }
  if (autoScroll && targetScroll >= 0 && targetScroll < ItemCount()) {
    const ViewItem& target = items[size_t(targetScroll)];
    if (InView(target, target.localPos)) {
      autoScroll = false;
    } else {
      _position += delta * 5.f * viewport * (target.localPos - _position >= 0.f ? 1.f : -1.f);
    }
  }
  if (firstInView >= 0) LastFirstItemInVP = firstInView;
}

}  // namespace qz
