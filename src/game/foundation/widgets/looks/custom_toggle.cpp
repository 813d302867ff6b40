/*
 * Runs three small behaviours: a switch that follows a toggle, a steady spin, and a sorting order
 * applied to a canvas. They share no state.
 */
#include "game/foundation/widgets/looks/custom_toggle.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"

namespace qz {

ENGINE_DESCRIBE(CustomToggle) {
  REQUIRED(m_UIHandleRectTransform);
  REQUIRED(m_Background);
  FIELD(m_BackgroundONColor);
  FIELD(m_BackgroundOFFColor);
  ACTION(OnSwitch);
}

ENGINE_DESCRIBE(AutoSpinAround) {
  FIELD(rotateDirection);
  FIELD(speed);
  ACTION(SetSpeed);
}

ENGINE_DESCRIBE(CanvasSortOrderUpdater) { FIELD(SortOrder); }

void CustomToggle::OnCreate() {
  m_Toggle = Get<Toggle>();
  // Must be read before the first `OnSwitch`, which works out both handle positions from it.
  m_HandlePosition = m_UIHandleRectTransform->anchoredPosition();
  if (!m_Toggle) return;
  m_Toggle->onChanged.Add(this, &CustomToggle::OnSwitch);
  // The authored look stands for off, so only a toggle that starts on needs a call here.
  if (m_Toggle->isOn()) OnSwitch(true);
}

void CustomToggle::OnSwitch(bool on) {
  // Both axes are mirrored about the anchor: a handle at (-20, 0) when off stands at (20, 0) when
  // on.
  m_UIHandleRectTransform->SetAnchoredPosition(on ? -m_HandlePosition : m_HandlePosition);
  m_Background->SetColor(on ? m_BackgroundONColor : m_BackgroundOFFColor);
}

// Scaling by the frame time keeps the turn rate the same at any frame rate.
void AutoSpinAround::OnFrame() { object()->Rotate(speed * Time::Delta() * rotateDirection); }

void CanvasSortOrderUpdater::OnEnable() {
  if (const Ref<Canvas> canvas = Get<Canvas>()) {
    canvas->SetOverridesSorting(true);
    canvas->SetSortingOrder(SortOrder);
  }
  // Comes last, as the component gives itself up here; enabling the object again later does not
  // set the order a second time.
  DestroyComponent(this);
}

}  // namespace qz
