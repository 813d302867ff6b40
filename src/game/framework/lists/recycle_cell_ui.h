#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class ScrollView;
class UiRect;
}  // namespace engine

namespace qz {

/// A long vertical list in a scroll view, shown with a fixed ring of `poolAmount` copies of one row: when a row comes
/// into view, a copy moves to it and `OnUpdateCell` fills it. Fixed cells may stand between rows; spacer sections keep
/// the content as tall as the whole list. The content needs a column layout; the pool must be larger than the number
/// of rows in view at once.
class RecycleCellUI : public Component {
 public:
  /// A cell already in the content that stands before row `index`.
  struct InsertedCell {
    ENGINE_RECORD(InsertedCell);
    Ref<UiRect> cell;
    int index = 0;
  };

  /// Builds the list from scratch, also when called again.
  void Init(Ref<SceneObject> rowTemplate, int amount, std::vector<InsertedCell> inserted = {});
  /// The centre of a row in the content, the index held to the last row.
  Vec2 GetCellPos(int index) const;
  const std::vector<float>& cellPositions() const { return cellPosList; }
  const std::vector<Ref<SceneObject>>& sectionObjects() const { return sections; }

  Event<Ref<UiRect>, int> OnUpdateCell;  ///< A row copy and the row it now shows.

 private:
  ENGINE_TYPE(RecycleCellUI, Component);
  void OnScroll(Vec2 position);
  void PrepareCells();
  void UpdateVisibleCells();
  void UpdateCell(int index, float y);

  int poolAmount = 10;
  Ref<ScrollView> scrollRect;
  Ref<SceneObject> sectionTemplate;
  std::vector<Ref<SceneObject>> sections;
  std::vector<Ref<UiRect>> cells;
  std::vector<float> cellPosList;
  float cellHeight = 0.f;
  bool reverseArrangement = false;
  float previousScrollPosition = 0.f;
};

}  // namespace qz
