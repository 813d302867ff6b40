/*
 * Three independent answers to a selection: run a visibility animation, give a haptic, or change
 * an outline image. None of them records whether it is selected, so a repeated call acts again.
 */
#include "game/home/dock/selection_responses.h"

#include "engine/ui/graphics/image.h"
#include "game/framework/haptics/haptic_manager.h"
#include "game/framework/visibility/animations/tweening_visibility_animation.h"

namespace qz {

ENGINE_DESCRIBE(AnimationSelectionResponse) { REQUIRED(m_TweeningVisibilityAnimation); }
ENGINE_DESCRIBE(HapticSelectionResponse) { FIELD(hapticType); }
ENGINE_DESCRIBE(OutlineImageSelectionResponse) {
  FIELD(m_Behaviour);
  FIELD(m_SelectColor);
  FIELD(m_DeselectColor);
  REQUIRED(m_OutlineImage);
}

void AnimationSelectionResponse::Select(bool isForceSelect) { m_TweeningVisibilityAnimation->Show(); }
void AnimationSelectionResponse::Deselect() { m_TweeningVisibilityAnimation->Hide(); }

void HapticSelectionResponse::Select(bool isForceSelect) {
  if (isForceSelect) return;
  // Without a haptic manager the selection goes on without a buzz.
  if (const auto haptics = HapticManager::Instance()) haptics->PlayFlashHaptic(hapticType);
}

void OutlineImageSelectionResponse::Select(bool isForceSelect) {
  // ChangeColor leaves the object's active state alone; with the default colours the outline stays
  // white and its alpha goes from 0 to 1. Deselect must branch the same way to undo it.
  if (m_Behaviour == OutlineSelectionBehaviour::ChangeColor)
    m_OutlineImage->SetColor(m_SelectColor);
  else
    m_OutlineImage->object()->SetActive(true);
}

void OutlineImageSelectionResponse::Deselect() {
  if (m_Behaviour == OutlineSelectionBehaviour::ChangeColor)
    m_OutlineImage->SetColor(m_DeselectColor);
  else
    m_OutlineImage->object()->SetActive(false);
}

}  // namespace qz
