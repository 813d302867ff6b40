/*
 * Turns a scroll view into a pager. The page index is the goal: drags, the wheel and the actions
 * change only that, and `Coast` then eases the content towards it. The pages are laid out anew in
 * each late frame before the base class does its part, so added, removed or resized pages are
 * picked up without a notice.
 */
#include "engine/ui/controls/carousel.h"

#include "engine/core/reflection/describe.h"
#include "engine/scene/instantiate.h"

namespace engine {

ENGINE_DESCRIBE(Carousel) {
  FIELD(pageSize);
  FIELD(spacing);
  FIELD(snapTime);
  FIELD_AS(page_, "page");
  FIELD(onPageChanged);
  ACTION(GoToPage);
  ACTION(NextPage);
  ACTION(PreviousPage);
}

namespace {

/// A flick faster than this turns the page however short it was, in canvas units a second.
constexpr float kFlickSpeed = 400.f;

}  // namespace

Carousel::Carousel() {
  horizontal = true;
  vertical = false;
}

std::vector<Ref<UiRect>> Carousel::Pages() const {
  std::vector<Ref<UiRect>> pages;
  for (const Ref<SceneObject>& child : content()->object()->Children()) {
    // Asks for the child's own switch, so the pages still count while the carousel itself is
    // hidden.
    if (child->IsActiveSelf()) pages.push_back(UiRect::Of(child));
  }
  return pages;
}

Ref<SceneObject> Carousel::AddPage(Ref<SceneObject> original) {
  const Ref<SceneObject> added = Instantiate(original, content()->object());
  // The original may be an inactive template, whose clone would otherwise not count as a page.
  added->SetActive(true);
  PlacePages();
  return added;
}

void Carousel::GoToPage(int index) {
  const int before = page();
  page_ = index;
  // Reading it back through `page()` clamps it: with 3 pages, 7 is stored as 2. The event is
  // raised only if the clamped page differs, so asking for more at the last page is silent.
  page_ = page();
  if (page_ != before) onPageChanged.Raise(page());
}

void Carousel::JumpToPage(int index) {
  GoToPage(index);
  PlacePages();
  // Without this, speed left from a drag would carry the content off the page again.
  StopMovement();
  Center(static_cast<float>(page()));
}

// With no pages, both directions end at index 0 through the clamp in `GoToPage`.
void Carousel::NextPage() { GoToPage(page() + 1 < PageCount() ? page() + 1 : 0); }
void Carousel::PreviousPage() { GoToPage(page() > 0 ? page() - 1 : PageCount() - 1); }

void Carousel::OnBeginDrag(const PointerEvent& event) {
  Base::OnBeginDrag(event);
  dragStart_ = Centered();
}

void Carousel::OnEndDrag(const PointerEvent& event) {
  // Read before the base class handles the event, which can end the drag. Only an end that really
  // stops a drag may turn the page.
  const bool wasDragging = IsDragging();
  Base::OnEndDrag(event);
  if (!wasDragging || IsDragging()) return;
  int nearest = RoundToInt(Centered());
  // The content moves left as the page number rises, so a flick that carries on the drag's way has
  // the opposite sign to the pages covered. From page 1 to 1.2 at speed -600, the nearest page is
  // still 1, and the flick makes it 2. A drag that already reached another page gets no extra one.
  const bool flicked = std::abs(velocity.x) > kFlickSpeed && (Centered() - dragStart_) * velocity.x < 0.f;
  if (flicked && nearest == RoundToInt(dragStart_)) nearest += velocity.x < 0.f ? 1 : -1;
  GoToPage(nearest);
}

void Carousel::OnWheel(const PointerEvent& event) {
  const float turn = event.wheel.x - event.wheel.y;
  if (!locked && !IsDragging() && turn != 0.f) GoToPage(page() + (turn > 0.f ? 1 : -1));
}

void Carousel::OnLateFrame() {
  if (!content()) return;
  PlacePages();
  Base::OnLateFrame();
}

void Carousel::Coast(float seconds) {
  const float position = content()->anchoredPosition().x;
  const float goal = -static_cast<float>(page()) * Step();
  float next = SmoothDamp(position, goal, velocity.x, snapTime, seconds);
  // Easing only creeps up on its goal, so the last half unit is jumped.
  if (std::abs(next - goal) < 0.5f) {
    next = goal;
    StopMovement();
  }
  content()->SetAnchoredPosition({next, 0.f});
}

Vec2 Carousel::PageSize() const {
  const Vec2 view = viewport()->size();
  return {pageSize.x > 0.f ? pageSize.x : view.x, pageSize.y > 0.f ? pageSize.y : view.y};
}

void Carousel::PlacePages() {
  // The content starts at the viewport's left edge when the first page is in the centre.
  const std::vector<Ref<UiRect>> pages = Pages();
  const Vec2 view = viewport()->size();
  const Vec2 left(0.f, 0.5f);
  UiRect& strip = *content();
  strip.SetAnchors(left, left);
  strip.SetPivot(left);
  // With a view of 400, a step of 300 and 3 pages, the strip is 1000 wide and the centres lie at
  // 200, 500 and 800. Moving it by -300 brings page 1 to 200, the middle of the view.
  strip.SetSizeDelta({view.x + Step() * std::max(static_cast<float>(pages.size()) - 1.f, 0.f), view.y});
  float center = view.x / 2.f;
  for (const Ref<UiRect>& each : pages) {
    each->SetAnchors(left, left);
    each->SetSizeDelta(PageSize());
    // An anchored position places the pivot, so this shifts it to keep the page's middle on
    // `center` whatever its pivot.
    each->SetAnchoredPosition(Vec2(center, 0.f) + (each->pivot() - 0.5f) * PageSize());
    center += Step();
  }
  // After a change of step the old offset would stand for another page, so the content goes
  // straight to the current one. The first layout does too, as `placedStep_` starts at 0.
  if (std::exchange(placedStep_, Step()) != Step()) Center(static_cast<float>(page()));
}

float Carousel::Centered() const { return Step() > 0.f ? -content()->anchoredPosition().x / Step() : 0.f; }

void Carousel::Center(float page) { content()->SetAnchoredPosition({-page * Step(), 0.f}); }

}  // namespace engine
