/*
 * Switches an offer cell between its plain and promoted look by toggling a list of objects and
 * moving the reward text.
 */
#include "game/shop/screen/promoted_view_controller.h"

#include "engine/ui/ui_rect.h"

namespace qz {

ENGINE_DESCRIBE(PromotedViewController) {
  FIELD(promotedElements);
  FIELD(rewardTxt);
  FIELD(rewardTxtYPos);
}

void PromotedViewController::EnablePromotedView(bool isEnable) {
  for (const auto& element : promotedElements) {
    if (element) element->SetActive(isEnable);
  }
  if (!rewardTxt) return;
  const Vec2 at = rewardTxt->anchoredPosition();
  // Only the height changes: with rewardTxtYPos {10, 40} the text sits at 10 when plain and at 40
  // when promoted, and x stays.
  rewardTxt->SetAnchoredPosition({at.x, isEnable ? rewardTxtYPos.y : rewardTxtYPos.x});
}

}  // namespace qz
