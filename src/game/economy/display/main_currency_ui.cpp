/*
 * Finds where a currency's icon stands on the screen, and passes Show and Hide on to an optional
 * visibility component.
 */
#include "game/economy/display/main_currency_ui.h"

#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"

namespace qz {

ENGINE_DESCRIBE(MainCurrencyUI) {
  FIELD(isWorldSpace);
  FIELD(currencyIcons);
  FIELD(m_CanvasGroupVisibility);
  ACTION(Show);
  ACTION(Hide);
}

std::optional<Vec3> MainCurrencyUI::GetIconPostion(CurrencyType currencyType) const {
  const Ref<UiRect>* icon = currencyIcons.Find(currencyType);
  // Covers both a currency without an entry and an entry left unset.
  if (!icon || !*icon) return std::nullopt;
  const Vec3 position = (*icon)->WorldCenter();
  if (!isWorldSpace) return position;
  // A bar in the world needs the main camera to project its position; without one the answer is
  // empty.
  const Ref<Camera> camera = Camera::Main();
  return camera ? std::optional(camera->WorldToScreen(position)) : std::nullopt;
}

void MainCurrencyUI::Show() {
  if (m_CanvasGroupVisibility) m_CanvasGroupVisibility->Show();
}

void MainCurrencyUI::Hide() {
  if (m_CanvasGroupVisibility) m_CanvasGroupVisibility->Hide();
}

}  // namespace qz
