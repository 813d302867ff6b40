/*
 * Keeps a popup's close button locked from the start of its show animation until a delay after the
 * animation has ended.
 */
#include "game/skills/ui/popup_interactable_delay.h"

#include <cmath>
#include <limits>

#include "engine/ui/controls/button.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"

namespace qz {

ENGINE_DESCRIBE(PopupInteractableDelay) {
  REQUIRED(m_CloseButton);
  FIELD(m_CanvasGroupVisibility);
}

void PopupInteractableDelay::OnCreate() {
  // Falls back to the component on the same object. If there is none, nothing is subscribed and
  // the button is never locked.
  if (!m_CanvasGroupVisibility) m_CanvasGroupVisibility = object()->Get<CanvasGroupVisibility>();
  if (!m_CanvasGroupVisibility) return;
  m_CanvasGroupVisibility->GetOnStartShowEvent().Subscribe(this, &PopupInteractableDelay::OnStartShow);
  m_CanvasGroupVisibility->GetOnEndShowEvent().Subscribe(this, &PopupInteractableDelay::OnEndShow);
}

void PopupInteractableDelay::OnStartShow() { m_CloseButton->SetInteractable(false); }

void PopupInteractableDelay::OnEndShow() {
  // A zero delay frees the button within this call, without starting a routine.
  if (std::abs(k_DelayTime) <= std::numeric_limits<float>::epsilon()) {
    m_CloseButton->SetInteractable(true);
  } else {
    Start(FreeLater());
  }
}

Routine PopupInteractableDelay::FreeLater() {
  co_await Seconds(k_DelayTime);
  m_CloseButton->SetInteractable(true);
}

}  // namespace qz
