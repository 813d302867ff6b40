/*
 * Spreads the elements evenly over the scrollbar's range from 0 to 1 and brings the scrollbar to
 * one of those stops. A pointer release starts a delay, after which Snap picks the nearest stop,
 * moves there and fades and scales the elements to match. The stops and the canvas groups run
 * parallel to the element list, so a new list has to go through Initialize. A second component
 * pages a carousel on a timer.
 */
#include "game/foundation/widgets/scrolling/snappable_scroll_view.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/carousel.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/helpers/number_helpers.h"

namespace qz {

ENGINE_DESCRIBE(SnappableScrollView) {
  FIELD(OnSnapped);
  FIELD(elements).Note("In scroll order: the first at the scrollbar's 0, the last at 1.");
  REQUIRED(scrollbar);
  FIELD(snapDuration);
  FIELD(unfocusScale);
  FIELD(focusScale);
  FIELD(snapDelay);
  FIELD(highlightFocusedItem);
  ACTION(SmoothSnap);
  ACTION(DelayThenSnap);
  ACTION(SetSnapControlEnabled);
}

ENGINE_DESCRIBE(AutoMoveNextScrollSnap) {
  FIELD(timeToMoveNext);
  REQUIRED(horizontalScrollSnap);
}

void SnappableScrollView::SetElements(std::vector<Ref<UiRect>> list) {
  elements = std::move(list);
  Initialize();
}

void SnappableScrollView::Initialize() {
  m_SnapValues.clear();
  elementCanvasGroups.clear();
  const size_t n = elements.size();
  for (size_t i = 0; i < n; ++i) {
    // Five elements stand at 0, 0.25, 0.5, 0.75 and 1. A single one is set to 0 to avoid dividing
    // 0 by 0.
    m_SnapValues.push_back(n == 1 ? 0.f : float(i) / float(n - 1));
    elementCanvasGroups.push_back(elements[i]->object()->GetOrAdd<UiGroup>());
  }
  // At duration 0 this also raises OnSnapped, so listeners hear from it on creation and after each
  // SetElements.
  Snap(0.f);
}

int SnappableScrollView::CurrentSnapIndex() const {
  int index = -1;
  FindClosest(m_SnapValues, scrollbar->value(), index);
  return index;
}

Tween SnappableScrollView::MoveScrollbar(float target, float duration) {
  const float start = scrollbar->value();
  t = 0.f;
  return tween::Value(this, 0.f, 1.f, duration, [this, start, target](float value) {
    setT(value);
    scrollbar->SetValue(start + (target - start) * Clamp01(t));
  });
}

void SnappableScrollView::Snap(float duration) {
  int index = -1;
  const float nearest = FindClosest(m_SnapValues, scrollbar->value(), index);
  t = 0.f;
  if (duration <= 0.f) {
    scrollbar->SetValue(nearest);
    OnSnapped.Raise(index);
  } else {
    // The index is fixed when the move starts, and the event reports that element. Focus below
    // runs alongside the move rather than after it.
    MoveScrollbar(nearest, duration).OnComplete(this, [this, index] { OnSnapped.Raise(index); });
  }
  Focus(index, duration);
}

void SnappableScrollView::SnapAt(int snapIndex, float duration) {
  // With no elements the upper bound of the clamp would be -1. With five, index 9 is held to 4 and
  // the target is 1.
  if (m_SnapValues.empty()) return;
  const int index = Clamp(snapIndex, 0, static_cast<int>(m_SnapValues.size()) - 1);
  const float target = m_SnapValues.size() == 1 ? 0.f : float(index) / float(m_SnapValues.size() - 1);
  MoveScrollbar(target, duration);
  Focus(index, duration);
}

void SnappableScrollView::Focus(int index, float duration) {
  if (!highlightFocusedItem) return;
  for (size_t k = 0; k < elementCanvasGroups.size(); ++k) {
    const Ref<UiGroup>& group = elementCanvasGroups[k];
    const bool focused = static_cast<int>(k) == index;
    const float alpha = focused ? 1.f : 0.1f, scale = focused ? focusScale : unfocusScale;
    group->SetInteractable(focused);
    // Ends earlier fades and scalings first, so that they do not keep writing over the new alpha
    // and scale.
    tween::Kill(group);
    tween::Kill(elements[k]->object());
    if (duration <= 0.f) {
      group->SetAlpha(alpha);
      elements[k]->object()->SetLocalScale(Vec3(scale));
    } else {
      tween::Fade(group, alpha, duration);
      tween::Scale(elements[k]->object(), scale, duration);
    }
  }
}

void SnappableScrollView::OnFrame() {
  if (Input::PointerReleased()) DelayThenSnap();
}

void SnappableScrollView::DelayThenSnap() {
  // Restarts the wait: with a delay of 0.5 seconds, releases at 0 and 0.2 lead to one snap at 0.7.
  m_PendingSnap.Stop();
  m_PendingSnap = After(snapDelay, [this] { SmoothSnap(); });
}

void SnappableScrollView::SetSnapControlEnabled(bool isEnabled) {
  SetEnabled(isEnabled);
  if (isEnabled) {
    Snap(snapDuration);
  } else {
    StopSnapDelayCoroutine();
  }
}

void AutoMoveNextScrollSnap::OnEnable() {
  // Keeps a single paging loop running, however often the component is enabled.
  m_Routine.Stop();
  m_Routine = Start(CR_AutoMoveNext());
}

Routine AutoMoveNextScrollSnap::CR_AutoMoveNext() {
  while (true) {
    co_await Seconds(timeToMoveNext);
    // A skipped page is not made up for: at 5 seconds, a drag at the 10 second mark puts the next
    // try at 15.
    if (!horizontalScrollSnap->IsDragging()) horizontalScrollSnap->NextPage();
  }
}

}  // namespace qz
