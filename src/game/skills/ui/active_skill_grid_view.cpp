/*
 * Builds the grid of skill cards, keeps it current and links it to the tabs and the info popup.
 * Skill events redraw the cells, and a tab change shows or hides the whole view. A tap goes
 * through SelectItem, which opens the popup for that card and then clears the selection. The view
 * puts itself in ObjectFindCache when created and takes itself out when destroyed.
 */
#include "game/skills/ui/active_skill_grid_view.h"

#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/variables/ppref_variables.h"
#include "game/framework/scenes/object_find_cache.h"
#include "game/garage/garage_events.h"
#include "game/garage/tabs/gear_tab_button.h"
#include "game/items/list/item_cell.h"
#include "game/skills/active_skill_manager_so.h"
#include "game/skills/skills_events.h"
#include "game/skills/ui/active_skill_card_ui.h"
#include "game/skills/ui/active_skill_info_popup.h"

namespace qz {

ENGINE_DESCRIBE(ActiveSkillGridView) {
  FIELD(m_UnlockAtText);
  REQUIRED(m_RequiredTrophiesToUnlockActiveSkillVar);
  REQUIRED(m_HighestAchievedTrophyVar);
  FIELD(m_LockPanelGO);
  FIELD(m_SkillInfoPopup);
}

void ActiveSkillGridView::OnCreate() {
  GenerateView(false);
  ObjectFindCache<ActiveSkillGridView>::Add(this);
}

void ActiveSkillGridView::OnStart() {
  ItemListView::OnStart();
  GameEventHandler::AddActionEvent(ActiveSkillManagementEventCode::OnSkillUsed, this,
                                   &ActiveSkillGridView::RefreshCells);
  GameEventHandler::AddActionEvent(ActiveSkillManagementEventCode::OnSkillCardChanged, this,
                                   &ActiveSkillGridView::RefreshCells);
  GameEventHandler::AddActionEvent(CharacterUIEventCode::OnTabButtonChange, this,
                                   &ActiveSkillGridView::HandleOnTabButtonChange);
  // The lock is worked out once, here. Reaching the requirement exactly unlocks: with 300
  // required, 299 shows the panel and 300 hides it.
  const int required = m_RequiredTrophiesToUnlockActiveSkillVar->value();
  // The panel first: its text takes its term only once it is first active, which would undo the number.
  if (m_LockPanelGO) m_LockPanelGO->SetActive(m_HighestAchievedTrophyVar->value() < static_cast<float>(required));
  if (m_UnlockAtText) {
    std::string text = m_UnlockAtText->text();
    // A text without the placeholder is left as authored.
    if (const size_t at = text.find("{value}"); at != std::string::npos)
      text.replace(at, 7, fmt::format("{}", required));
    m_UnlockAtText->SetText(text);
  }
}

void ActiveSkillGridView::OnDestroy() {
  ItemListView::OnDestroy();
  GameEventHandler::RemoveActionEvent(ActiveSkillManagementEventCode::OnSkillUsed, this);
  GameEventHandler::RemoveActionEvent(ActiveSkillManagementEventCode::OnSkillCardChanged, this);
  GameEventHandler::RemoveActionEvent(CharacterUIEventCode::OnTabButtonChange, this);
  ObjectFindCache<ActiveSkillGridView>::Remove(this);
}

Ref<ActiveSkillInfoPopup> ActiveSkillGridView::skillInfoPopup() {
  // The popup deactivates its own object while hidden, so a search that skipped inactive objects
  // would miss it. A failed search is not remembered and runs again on the next call.
  if (!m_SkillInfoPopup) m_SkillInfoPopup = FindInScenes<ActiveSkillInfoPopup>(Inactive::Include);
  return m_SkillInfoPopup;
}

void ActiveSkillGridView::HandleOnTabButtonChange(const EventParams& parameters) {
  const Ref<GearTabButton> tab = parameters.Find<GearTabButton>(0);
  // The tab is recognised by the type of its item manager. A missing tab, or one with another
  // manager, hides the grid.
  const bool skills = tab && tab->ItemManagerSO().As<ActiveSkillManagerSO>();
  if (skills) {
    ShowImmediately();
  } else {
    HideImmediately();
  }
}

void ActiveSkillGridView::SelectItem(Ref<ItemCell> itemCell, bool isForceSelect) {
  // A forced selection comes from code rather than a tap, so it must not open the popup.
  if (!isForceSelect && itemCell) {
    const Ref<ActiveSkillCardUI> card = itemCell.As<ActiveSkillCardUI>();
    if (const Ref<ActiveSkillInfoPopup> popup = skillInfoPopup(); popup && card)
      popup->ShowDetails(card->activeSkillSO());
  }
  ItemListView::SelectItem(itemCell, isForceSelect);
  m_CurrentSelectedCell = nullptr;  // The same card can be tapped again.
}

// Excluded cards are skipped, not switched on: one that was already disabled stays so.
// EnableAllButtons later enables every card, whatever its state was before.
void ActiveSkillGridView::DisableAllButtons(const std::vector<Ref<ItemCell>>& excluded) {
  for (const Ref<ItemCell>& cell : itemCells()) {
    const Ref<ActiveSkillCardUI> card = cell.As<ActiveSkillCardUI>();
    if (!card || std::ranges::find(excluded, cell) != excluded.end()) continue;
    if (card->button()) card->button()->SetEnabled(false);
  }
}

void ActiveSkillGridView::EnableAllButtons() {
  for (const Ref<ItemCell>& cell : itemCells()) {
    const Ref<ActiveSkillCardUI> card = cell.As<ActiveSkillCardUI>();
    if (card && card->button()) card->button()->SetEnabled(true);
  }
}

}  // namespace qz
