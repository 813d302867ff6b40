#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class GridLayout;
class UiRect;
}  // namespace engine

namespace qz {

/// Sizes rectangles to hold the active cells of a grid as one column (fixed columns) or one row (fixed rows).
class GridResizer : public Component {
 public:
  struct ResizeInfo {
    ENGINE_RECORD(ResizeInfo);
    Ref<UiRect> rectTransform;
    float initSize = 0.f;  ///< Its length with no cells.
  };

  void UpdateSize();

 private:
  ENGINE_TYPE(GridResizer, Component);

  Ref<GridLayout> gridLayoutGroup;
  std::vector<ResizeInfo> resizeInfos;
};

/// Lays its active children out in centred rows of `fixedColumn`, at one scale; the last row is centred too.
class ScaleGridLayoutGroup : public Component {
 public:
  void UpdateView();
  Ref<UiRect> rectTransform();
  int FixedColumn() const { return fixedColumn; }
  float CellScale() const { return cellScale; }
  Vec2 Spacing() const { return spacing; }
  void SetFixedColumn(int columns) { fixedColumn = columns; }
  void SetCellScale(float scale) { cellScale = scale; }
  void SetSpacing(Vec2 value) { spacing = value; }

 private:
  ENGINE_TYPE(ScaleGridLayoutGroup, Component);

  std::vector<Ref<SceneObject>> cells;
  float cellScale = 1.f;
  Vec2 spacing{0.f};
  Vec2 startingPointOffset{0.f};
  int fixedColumn = 1;  ///< Cells a row.
  Ref<UiRect> m_RectTransform;
};

}  // namespace qz
