/*
 * Declares the popup that shows one skill at a time and lets the player equip it. Open it with
 * ShowDetails, which sets the skill before showing; UpdateView then only refreshes that skill. The
 * tutorial methods act on the skill already shown.
 */
#pragma once

#include <functional>

#include "game/framework/visibility/compose_canvas_element_visibility_controller.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace qz {

class ActiveSkillCardFreeOffer;
class ActiveSkillCardRVOffer;
class ActiveSkillCardUI;
class ActiveSkillSO;
class GrayscaleUI;
class ItemManagerSO;

/// A skill's details over the build screen: its card, name, description and cards, the equip button and the daily
/// offer of a free card for a video.
class ActiveSkillInfoPopup : public ComposeCanvasElementVisibilityController {
 public:
  void ShowDetails(Ref<ActiveSkillSO> skill);
  // Does nothing until a skill has been shown.
  void UpdateView();
  // Interactable and grayscale are separate, since a button can look grey and still take taps.
  void SetEquipButtonInteractable(bool interactable, bool grayscale, const std::string& text);
  // For the lessons.
  void DisableAllButtons();
  void EnableAllButtons();
  void StartTutorialClaimFreeSkillCard(std::function<void()> onClaimCompleted, std::function<void()> onEquipCompleted);
  void StartTutorialEquipSkillCard(std::function<void()> onCompleted);
  Ref<ActiveSkillCardFreeOffer> GetActiveSkillCardFreeOffer() const { return m_ActiveSkillCardFreeOffer; }
  Ref<Button> GetEquipButton() const { return m_EquipButton; }
  // Null until ShowDetails has run with a skill.
  Ref<ActiveSkillSO> skill() const;

 private:
  ENGINE_TYPE(ActiveSkillInfoPopup, ComposeCanvasElementVisibilityController);
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnEquipButtonClicked();
  void OnStartShow();
  void OnStartHide();
  void OnEndHide();
  void SetButtonsEnabled(bool enabled);

  Ref<Text> m_SkillNameText;
  // Also holds the shown skill; there is no separate field for it.
  Ref<ActiveSkillCardUI> m_ActiveSkillCardUI;
  Ref<Text> m_SkillDescriptionText;
  Ref<ActiveSkillCardRVOffer> m_ActiveSkillCardRVOffer;
  // Optional; without it the free claim lesson doesn't start.
  Ref<ActiveSkillCardFreeOffer> m_ActiveSkillCardFreeOffer;
  Ref<Button> m_EquipButton;
  Ref<GrayscaleUI> m_EquipGrayscaleUI;
  Ref<Text> m_EquipText;
  Color m_NormalCardQuantityTextColor{1.f, 1.f, 1.f, 1.f};
  Color m_ZeroCardQuantityTextColor{1.f, 0.f, 0.f, 1.f};
  Ref<Text> m_CardQuantityText;  ///< Authored with "{value}".
  Ref<ItemManagerSO> m_ActiveSkillManagerSO;
  // The authored count text, kept because the label itself is overwritten.
  std::string cardQuantityBlueprint;
};

}  // namespace qz
