/*
 * Switches the currency bar on and off with the panel that holds it, taking the first state from
 * the panel's opacity.
 */
#include "game/home/shell/main_currency_ui_activator.h"

#include "engine/ui/ui_group.h"
#include "game/economy/display/main_currency_ui.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"

namespace qz {

ENGINE_DESCRIBE(MainCurrencyUIActivator) {
  REQUIRED(canvasGroupVisibility);
  REQUIRED(canvasGroup);
  REQUIRED(mainCurrencyUI);
}

void MainCurrencyUIActivator::OnStart() {
  // A panel still fading in at the first frame starts with the bar off.
  mainCurrencyUI->SetEnabled(canvasGroup->alpha() == 1.f);
  // Both events mark the start of a fade, so the bar stops as hiding begins and already works
  // while the panel appears.
  canvasGroupVisibility->GetOnStartHideEvent().Subscribe(this, &MainCurrencyUIActivator::Disable);
  canvasGroupVisibility->GetOnStartShowEvent().Subscribe(this, &MainCurrencyUIActivator::Enable);
}

void MainCurrencyUIActivator::Enable() { mainCurrencyUI->SetEnabled(true); }
void MainCurrencyUIActivator::Disable() { mainCurrencyUI->SetEnabled(false); }

}  // namespace qz
