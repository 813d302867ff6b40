/*
 * Collects the layouts that changed and redoes them together, at the latest in the Present phase,
 * after the canvases are fitted to the screen. A changed rectangle is traced up to the outermost
 * layout it belongs to, and that root is queued once. A flush arranges each root from the top
 * down, and layouts marked meanwhile go into a further round.
 */
#include "engine/ui/layout/layout.h"

#include "engine/core/guard.h"
#include "engine/core/phases.h"
#include "engine/core/run_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/layout/size_fitter.h"

namespace engine {
namespace {

/// Layouts can resize others, which then go again. More rounds than this mean that two feed each other.
constexpr int kMaxRounds = 16;

// A component that is present but not running counts as none.
template <class T>
T* Running(const SceneObject& object) {
  const Ref<T> component = object.Get<T>();
  return component && component->IsRunning() ? component.get() : nullptr;
}

// The fitter goes first, since the group shares out the size that it sets. Children follow their
// parent, whose arranging gives them their own room.
void Arrange(const SceneObject& object, UiAxis axis) {
  if (SizeFitter* fitter = Running<SizeFitter>(object)) fitter->Apply(axis);
  LayoutGroup* group = Running<LayoutGroup>(object);
  if (!group) return;
  group->Arrange(axis);
  for (const Ref<SceneObject>& child : object.Children()) Arrange(*child, axis);
}

void PresentInterface() {
  Canvas::FitAllToScreen();
  FlushLayout();
}

ENGINE_PHASE_HOOK(Phase::Present, -100, PresentInterface);

}  // namespace

/// The outermost rectangles of the layouts that changed.
class LayoutQueue {
 public:
  void Add(UiRect& changed) {
    // The climb ends below the first parent without a running group, so a change deep in nested
    // layouts redoes all those that its size may affect.
    Ref<SceneObject> top = changed.object();
    while (top->Parent() && Running<LayoutGroup>(*top->Parent())) top = top->Parent();
    if (!Running<LayoutGroup>(*top) && !Running<SizeFitter>(*top)) return;
    const Ref<UiRect> root = top->Get<UiRect>();
    if (root && !std::exchange(root->layoutQueued_, true)) roots_.push_back(root);
  }

  void Flush() {
    // A flush asked for from within a flush returns at once; the outer one picks up whatever was
    // marked.
    if (roots_.empty() || std::exchange(flushing_, true)) return;
    for (int round = 0; round < kMaxRounds && !roots_.empty(); ++round) {
      // The list is swapped for an empty one, so roots added while arranging wait for the next
      // round instead of changing the list being walked. Those left after the last round stay
      // queued for the next flush.
      for (const Ref<UiRect>& root : std::exchange(roots_, {})) {
        if (!root) continue;
        Guard([&] {
          // Widths are settled through the whole tree before heights, because a height may depend
          // on a width, as in a grid that wraps.
          Arrange(*root->object(), kHorizontal);
          Arrange(*root->object(), kVertical);
        });
        root->layoutQueued_ = false;  // Only now, so that its own resizing did not queue it again.
      }
    }
    flushing_ = false;
  }

 private:
  std::vector<Ref<UiRect>> roots_;
  bool flushing_ = false;
};

void MarkLayoutDirty(UiRect& rect) { PerRun<LayoutQueue>().Add(rect); }

void FlushLayout() { PerRun<LayoutQueue>().Flush(); }

void RebuildLayoutNow(Ref<UiRect> rect) {
  MarkLayoutDirty(*rect);
  FlushLayout();
}

// Takes the largest request of the enabled elements, with negative values meaning none. A
// preferred length from an item also caps the others' minimum: 80 and 120 with an item preferring
// 50 become 50 and 50. If the item also sets a minimum of 70, both end at 70.
LayoutSize MeasureRect(const UiRect& rect, UiAxis axis) {
  LayoutSize size, overrides;
  for (const Ref<UiElement>& element : rect.GetAll<UiElement>()) {
    if (!element->IsEnabled()) continue;
    LayoutSize& into = element.As<LayoutItem>() ? overrides : size;
    const LayoutSize asked = element->Measure(axis);
    into = {std::max(into.min, asked.min), std::max(into.preferred, asked.preferred),
            std::max(into.flexible, asked.flexible)};
  }
  if (overrides.preferred >= 0.f) {
    size.preferred = overrides.preferred;
    size.min = std::min(size.min, size.preferred);
  }
  if (overrides.min >= 0.f) size.min = overrides.min;
  if (overrides.flexible >= 0.f) size.flexible = overrides.flexible;
  size.preferred = std::max(size.preferred, size.min);
  return size;
}

}  // namespace engine
