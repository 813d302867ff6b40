#pragma once

#include <vector>

#include "engine/ui/controls/scroll_view.h"

namespace engine {

/// A horizontal scroll view that comes to rest with one page in its centre. The active children of `content` are the
/// pages; it places them itself, so the content needs no layout.
class Carousel final : public ScrollView {
 public:
  Carousel();

  std::vector<Ref<UiRect>> Pages() const;
  int PageCount() const { return static_cast<int>(Pages().size()); }
  /// Clones `original` as the last page, and answers the clone.
  Ref<SceneObject> AddPage(Ref<SceneObject> original);

  /// The page it rests on or is heading for.
  int page() const { return Clamp(page_, 0, std::max(PageCount() - 1, 0)); }
  /// The index is held within the pages.
  void GoToPage(int index);
  void JumpToPage(int index);
  /// After the last page comes the first.
  void NextPage();
  void PreviousPage();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  Vec2 pageSize;  ///< Along an axis where this is 0, pages are as large as the viewport.
  float spacing = 0.f;
  float snapTime = 0.12f;  ///< Roughly the seconds it takes to settle.
  ActionList<int> onPageChanged;

 private:
  ENGINE_TYPE(Carousel, ScrollView);
  void OnLateFrame() override;
  void Coast(float seconds) override;

  Vec2 PageSize() const;
  float Step() const { return PageSize().x + spacing; }
  void PlacePages();
  /// Which page is in the centre, with a fraction.
  float Centered() const;
  void Center(float page);

  int page_ = 0;
  float placedStep_ = 0.f;
  float dragStart_ = 0.f;
};

}  // namespace engine
