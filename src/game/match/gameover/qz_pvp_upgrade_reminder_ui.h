#pragma once

#include "game/foundation/events/event_params.h"
#include "game/foundation/prelude.h"

namespace engine {
class Button;
class LayoutItem;
}  // namespace engine

namespace qz {

class PPrefIntVariable;
class QZPartManagerSO;
class VORoviBase;

/// After a lost match, tells the player that parts can be upgraded, or that none can yet, with a button that leaves
/// the match straight for the upgrade view of the main screen.
class QZPvPUpgradeReminderUI : public Component {
 public:
  void OnFinalRoundCompleted(const EventParams& parameters);
  bool IsAtLeastOnePartUpgradeable() const { return FirstUpgradeableParts() != nullptr; }
  /// The first of `partsManagers` that lists a part with the cards for its next level.
  Ref<QZPartManagerSO> FirstUpgradeableParts() const;
  void OnUpgradeNowBtnClicked();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_TYPE(QZPvPUpgradeReminderUI, Component);
  Routine PulseWhenScaledIn();

  Ref<VORoviBase> pulseAnimation;
  Ref<SceneObject> hasButtonGroup;
  Ref<SceneObject> noButtonGroup;
  std::vector<Ref<QZPartManagerSO>> partsManagers;
  Ref<engine::Button> upgradeNowBtn;
  Ref<PPrefIntVariable> firstArenaScriptedGachaPacksIndex;
  Ref<LayoutItem> layoutElement;
};

}  // namespace qz
