#pragma once

#include <utility>
#include <vector>

#include "game/foundation/prelude.h"
#include "game/tutorial/lifted_canvas.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace qz {

class ActiveSkillGridView;
class ActiveSkillInfoPopup;
class CharacterTabButton;
class FTUEMainScene;
class GearTabButton;
class GearTabSelection;
class ItemCell;
struct ClickedEventData;

/// The lesson of active skills, once the medals reach them: the build entry, the first skill card, its free card
/// claimed and the skill equipped, with one hand moving from each to the next above the main screen's blocker.
class ActiveSkillFTUERun : public Component {
 public:
  /// Where the hand stands from the middle of each target, in canvas units: its finger on the target's lower right,
  /// clear of the name and the label.
  /// Seconds of an idle home screen before the lesson begins.
  static constexpr float kIdleSeconds = 0.3f;
  static constexpr Vec2 kCardHand{120.f, -110.f};
  static constexpr Vec2 kClaimHand{420.f, -70.f};
  static constexpr Vec2 kEquipHand{250.f, -40.f};

  void Begin(Ref<FTUEMainScene> director);
  Ref<SceneObject> Hand() const { return tutorialHand; }

 private:
  ENGINE_TYPE(ActiveSkillFTUERun, Component);
  Routine Run();
  void Highlight(const std::vector<std::pair<Ref<SceneObject>, int>>& objects);
  void RemoveHighlights();
  void PointHand(const Ref<SceneObject>& target, Vec2 position);
  void OnEntryClicked();
  void OnCardClicked(const ClickedEventData& data);
  void OnClaimed();
  void OnEquipped();
  static void ShowNoAdsOffer(bool shown);
  Ref<GearTabButton> SkillsTab() const;

  Ref<FTUEMainScene> director_;
  Ref<SceneObject> tutorialHand;
  std::vector<LiftedCanvas> highlights_;  ///< The first is the director's.
  Ref<CharacterTabButton> button;
  Ref<Button> entryButton_;
  Ref<GearTabSelection> gearTabSelection;
  Ref<GearTabButton> skillsTab_;
  Ref<ActiveSkillGridView> activeSkillGridView;
  Ref<ActiveSkillInfoPopup> activeSkillInfoPopup;
  Ref<ItemCell> highlightActiveSkillCard;
  bool entered_ = false;
};

}  // namespace qz
