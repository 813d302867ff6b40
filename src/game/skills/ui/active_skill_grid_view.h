#pragma once

#include "game/foundation/events/event_params.h"
#include "game/items/list/item_list_view.h"

namespace engine {
class Text;
}

namespace qz {

class ActiveSkillInfoPopup;
class IntVariable;
class PPrefFloatVariable;

/// The build screen's skills tab: a card for every skill, behind a trophy lock. A tap opens the skill's popup.
class ActiveSkillGridView : public ItemListView {
 public:
  void SelectItem(Ref<ItemCell> itemCell, bool isForceSelect) override;
  /// For the lessons: every card but those listed stops taking taps.
  void DisableAllButtons(const std::vector<Ref<ItemCell>>& excluded);
  void EnableAllButtons();
  void HandleOnTabButtonChange(const EventParams& parameters);
  Ref<ActiveSkillInfoPopup> skillInfoPopup();
  bool isLocked() const { return m_LockPanelGO && m_LockPanelGO->IsActiveSelf(); }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(ActiveSkillGridView, ItemListView);
  void OnCreate() override;
  void RefreshCells() { UpdateView(); }

  Ref<Text> m_UnlockAtText;  ///< Authored with "{value}" for the trophies needed.
  Ref<IntVariable> m_RequiredTrophiesToUnlockActiveSkillVar;
  Ref<PPrefFloatVariable> m_HighestAchievedTrophyVar;
  Ref<SceneObject> m_LockPanelGO;
  Ref<ActiveSkillInfoPopup> m_SkillInfoPopup;
};

}  // namespace qz
