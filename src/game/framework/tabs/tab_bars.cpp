/*
 * Drives three pieces of tab UI: a button row that changes only with its owner's consent, panels
 * that slide sideways, and a tab whose picture changes scale. The row switches at once, while the
 * slide and the timed scaling run as routines over several frames. The three share no state, so
 * their owner has to keep them in step.
 */
#include "game/framework/tabs/tab_bars.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"

namespace qz {

ENGINE_DESCRIBE(TabbarController::TabButton) {
  REQUIRED(btn);
  FIELD(bg);
}

ENGINE_DESCRIBE(TabbarController) {
  FIELD(TabIndexChanged);
  FIELD(tabButtons);
  ACTION(ChangeTab);
}

ENGINE_DESCRIBE(Tabview) {
  FIELD(rectTransforms);
  FIELD(snappingTime);
  ACTION(ChangeTab);
}

ENGINE_DESCRIBE(MainTabUnit) {
  FIELD(normalScale);
  FIELD(highlightScale);
  REQUIRED(imgContainer);
  FIELD(button).Note("For the screen that owns the tab.");
  FIELD(title).Note("For the screen that owns the tab.");
  FIELD(activeIcon);
  FIELD(inActiveIcon);
  FIELD(color).Note("For the screen that owns the tab.");
  ACTION(ChangeStateImmediately);
}

void TabbarController::OnCreate() {
  for (int i = 0; i < static_cast<int>(tabButtons.size()); ++i) {
    tabButtons[size_t(i)].btn->onClick.Add(this, [this, i] {
      ChangeTab(i);
      // Raised after the change, so listeners that read currentTab get the new index, or the old
      // one if the change was refused.
      TabButtonClicked.Raise(i);
    });
  }
}

void TabbarController::ChangeTab(int newIndex) {
  if (newIndex == currentIndex) return;
  // Until Init has supplied the function, every change is refused.
  if (!ChangeTabIndex || !ChangeTabIndex(newIndex)) return;
  currentIndex = newIndex;
  for (int i = 0; i < static_cast<int>(tabButtons.size()); ++i) {
    if (const Ref<Image>& bg = tabButtons[size_t(i)].bg) bg->object()->SetActive(i == newIndex);
  }
  TabIndexChanged.Raise();
}

void Tabview::ChangeTab(int tab) {
  if (rectTransforms.empty()) return;
  // With three panels, tab 7 becomes 2 and tab -1 becomes 0.
  const int target = Clamp(tab, 0, GetTabCount() - 1);
  // currentTab names the old tab until the slide is nearly over, so this test can't tell that a
  // slide to the same target is under way.
  if (target == currentTab) return;
  animaitonIsRunning = true;
  Start(SlideThenFinish(currentTab, target));
}

Routine Tabview::SlideThenFinish(int from, int to) {
  co_await Slide(from, to);
  animaitonIsRunning = false;
}

Routine Tabview::Slide(int from, int to) {
  const bool rightToLeft = from < to;
  const Ref<UiRect> current = rectTransforms[size_t(from)], next = rectTransforms[size_t(to)];
  next->object()->MoveToFirst();
  current->object()->MoveToLast();
  const float w = UiRect::Of(object())->width();
  const Vec2 currentStart(0.f, current->anchoredPosition().y);
  // With a width of 1000, going from tab 0 to tab 2 starts the next panel at x 1000 and shifts
  // both by -1000: the current one ends at -1000, the next at 0.
  const Vec2 nextStart(rightToLeft ? w : -w, next->anchoredPosition().y);
  const Vec2 shift(rightToLeft ? -w : w, 0.f);
  current->SetAnchoredPosition(currentStart);
  next->SetAnchoredPosition(nextStart);
  co_await NextFrame();
  const auto moveTowards = [](Vec2 from, Vec2 to, float most) {
    const Vec2 way = to - from;
    const float length = Length(way);
    // The early return also avoids dividing by a zero length.
    return length <= most ? to : from + way / length * most;
  };
  // A snapping time of zero or less skips the loop, and with it the division; the placements below
  // then do the whole move.
  for (float t = 0.f; t < snappingTime;) {
    const float delta = Time::Delta();
    t += delta;
    // At width 1000 and 0.2 seconds, a frame of 0.02 seconds moves the panels by 100.
    const float most = w * delta / snappingTime;
    current->SetAnchoredPosition(moveTowards(current->anchoredPosition(), currentStart + shift, most));
    next->SetAnchoredPosition(moveTowards(next->anchoredPosition(), nextStart + shift, most));
    co_await NextFrame();
  }
  current->SetAnchoredPosition(currentStart + shift);
  next->SetAnchoredPosition(nextStart + shift);
  next->object()->MoveToLast();
  currentTab = to;
  co_await NextFrame();
}

void MainTabUnit::ShowIcons(bool isActive) {
  if (activeIcon) activeIcon->object()->SetActive(isActive);
  if (inActiveIcon) inActiveIcon->object()->SetActive(!isActive);
}

void MainTabUnit::ChangeStateImmediately(bool isActive) {
  ShowIcons(isActive);
  imgContainer->SetLocalScale(isActive ? highlightScale : normalScale);
}

void MainTabUnit::ChangeState(bool isActive, float runTime) {
  if (!object()->IsActiveSelf()) return;
  // Two scalings at once would both write the container's scale.
  animationCR.Stop();
  animationCR = Start(Scale(isActive, runTime));
}

Routine MainTabUnit::Scale(bool isActive, float runTime) {
  const float speed = runTime > 0.f ? 1.f / runTime : 0.f;
  // Starts from the present scale, so an interrupted easing continues without a jump.
  const Vec3 start = imgContainer->LocalScale(), end = isActive ? highlightScale : normalScale;
  ShowIcons(isActive);
  for (float v = 0.f; v < 1.f;) {
    // Over 0.5 seconds, a frame of 0.1 adds 0.2, which takes a scale from 1 to 1.04 on its way to
    // 1.2. Without a positive run time, the first pass goes straight to the end.
    v = runTime > 0.f ? v + Time::Delta() * speed : 1.f;
    imgContainer->SetLocalScale(start + (end - start) * Clamp01(v));
    co_await NextFrame();
  }
}

}  // namespace qz
