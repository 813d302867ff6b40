#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/pointer_event.h"
#include "game/foundation/prelude.h"

namespace engine {
class Canvas;
class UiRect;
}  // namespace engine

namespace qz {

/// A vertical list over any number of data rows, with only the rows in view made. It scrolls itself (drag, coast,
/// scroll-to); rows may differ in height and template. A row object is made from its template when first needed,
/// parked when it leaves the view, and reused for another row of the same template. Row templates are anchored and
/// pivoted at their top edge.
class RecycleListView : public Component, public DragHandler {
 public:
  /// One row's data; the list tells rows apart by the identity of the data.
  using Data = std::shared_ptr<void>;

  /// What fills the rows.
  class IHandler {
   public:
    /// The template of the row for this data; rows of one template share their parked objects.
    virtual Ref<SceneObject> GetTemplate(const Data& data) = 0;
    virtual void UpdateView(const Data& data, Ref<SceneObject> row) = 0;

   protected:
    ~IHandler() = default;
  };

  struct ViewItem {
    Data data;
    float height = 0.f;  ///< As last measured.
    Ref<UiRect> rectTf;
    float localPos = 0.f;  ///< The heights of the rows above it.
    /// Rows stand 1 unit apart.
    float Height() const { return height + 1.f; }
  };

  /// Comes before any row.
  void Init(Ref<IHandler> handler) { recursiveListViewHandler = handler; }
  void AppendData(const std::vector<Data>& data);
  void InsertAt(int index, Data data);
  int ItemCount() const { return static_cast<int>(items.size()); }
  void ClearData();
  /// Scrolls until the row of this data is in view.
  void ScrollTo(const Data& data);
  /// Puts the row of this data at the top, by the heights measured so far.
  void SetPositionTO(const Data& data);
  std::vector<Ref<SceneObject>> GetAllView() const;

  float Position() const { return _position; }
  void SetPosition(float position) { _position = position; }
  const std::vector<ViewItem>& Items() const { return items; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  float topRecycleDelayOffset = 0.f;  ///< Rows this far above the top still count as in view.
  float botRecycleDelayOffset = 0.f;  ///< And this far below the bottom.
  bool emitDragEvents = false;        ///< Hands the drags it does not take to the handlers below.
  Ref<DragHandler> beginDragHandler;
  Ref<DragHandler> dragHandler;
  Ref<DragHandler> endDragHandler;

 private:
  ENGINE_TYPE(RecycleListView, Component);
  void OnFrame() override;
  Ref<Canvas> canvas();
  Ref<UiRect> selfRect();
  bool InView(float top, float height) const;
  bool InView(const ViewItem& item, float at) const { return InView(at, item.Height()); }
  void Measure(ViewItem& item);
  void GetHolder(ViewItem& item);
  void CacheHolder(ViewItem& item);
  int IndexOf(const Data& data) const;
  std::vector<Ref<SceneObject>>& CacheOf(Ref<SceneObject> template_);

  bool autoScroll = false;
  int targetScroll = -1;
  bool isDragging = true;  ///< True until the first drag ends, so the list does not coast before that.
  float endDragVelocity = 0.f;
  float _position = 0.f;
  Ref<Canvas> _canvas;
  Ref<UiRect> _selfRectTf;
  int LastFirstItemInVP = 0;
  std::vector<ViewItem> items;
  std::vector<std::pair<Ref<SceneObject>, std::vector<Ref<SceneObject>>>> cache;
  Ref<IHandler> recursiveListViewHandler;
};

}  // namespace qz
