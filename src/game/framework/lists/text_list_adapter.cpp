/*
 * Feeds its texts, once at start, to either kind of list component found on its object. One list
 * asks for its rows through the handler interface, the other through its cell event.
 */
#include "game/framework/lists/text_list_adapter.h"

#include "engine/text/text.h"
#include "engine/ui/ui_rect.h"
#include "game/framework/lists/recycle_cell_ui.h"

namespace qz {

ENGINE_DESCRIBE(TextListAdapter) {
  REQUIRED(rowTemplate);
  FIELD(texts);
}

namespace {

void ShowText(Ref<SceneObject> row, const std::string& text) {
  if (const Ref<Text> label = row->GetInChildren<Text>(Inactive::Include)) label->SetText(text);
}

}  // namespace

void TextListAdapter::OnStart() {
  if (const Ref<RecycleListView> list = Get<RecycleListView>()) {
    list->Init(Ref<RecycleListView::IHandler>(this));
    // Each row gets its own copy of the text, so two equal texts stay two rows; UpdateView casts
    // the data back to this same type.
    std::vector<RecycleListView::Data> rows;
    for (const std::string& text : texts) rows.push_back(std::make_shared<std::string>(text));
    list->AppendData(rows);
  }
  if (const Ref<RecycleCellUI> cells = Get<RecycleCellUI>()) {
    // Subscribed before Init, so that a row filled during it gets its text.
    cells->OnUpdateCell.Add(this, &TextListAdapter::FillCell);
    cells->Init(rowTemplate, static_cast<int>(texts.size()));
  }
}

void TextListAdapter::UpdateView(const RecycleListView::Data& data, Ref<SceneObject> row) {
  ShowText(row, *static_cast<const std::string*>(data.get()));
}

void TextListAdapter::FillCell(Ref<UiRect> cell, int index) {
  if (index >= 0 && index < static_cast<int>(texts.size())) ShowText(cell->object(), texts[size_t(index)]);
}

}  // namespace qz
