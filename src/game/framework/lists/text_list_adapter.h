#pragma once

#include <string>
#include <vector>

#include "game/framework/lists/recycle_list_view.h"

namespace engine {
class UiRect;
}

namespace qz {

/// Fills a recycling list on its object, of either kind, with rows that each show one text of a list: the simple case
/// of a list of labels. The row's first text, at any depth, gets the entry.
class TextListAdapter : public Component, public RecycleListView::IHandler {
 public:
  Ref<SceneObject> GetTemplate(const RecycleListView::Data& data) override { return rowTemplate; }
  void UpdateView(const RecycleListView::Data& data, Ref<SceneObject> row) override;

 private:
  ENGINE_TYPE(TextListAdapter, Component);
  void OnStart() override;
  void FillCell(Ref<UiRect> cell, int index);

  Ref<SceneObject> rowTemplate;
  std::vector<std::string> texts;
};

}  // namespace qz
