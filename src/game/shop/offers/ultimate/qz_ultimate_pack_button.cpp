/*
 * Shows the offer's discount and time left on the main screen and passes clicks on to the popup.
 * The popup pushes both through UpdateView and UpdateTime once OnStart has handed it this button.
 */
#include "game/shop/offers/ultimate/qz_ultimate_pack_button.h"

#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/framework/visibility/hidden_group.h"
#include "game/shop/iap/iap_product_so.h"
#include "game/shop/offers/ultimate/qz_ultimate_pack_popup.h"

namespace qz {

ENGINE_DESCRIBE(QZUltimatePackButton) {
  FIELD(_button);
  FIELD(_remainTimeText);
  FIELD(_remainTimeGO);
  FIELD(_discountText);
  FIELD(_discountGO);
}

void QZUltimatePackButton::OnCreate() { HideGroupUntilShown(object()); }

void QZUltimatePackButton::OnStart() {
  // The popup answers by filling the view and setting this object's active state, so no first
  // refresh is needed here.
  if (const auto popup = QZUltimatePackPopup::Instance()) popup->ConnectButton(this);
  if (_button) _button->onClick.Add(this, &QZUltimatePackButton::OnClick);
}

void QZUltimatePackButton::OnClick() {
  if (const auto popup = QZUltimatePackPopup::Instance()) popup->TryShowIfCan();
}

void QZUltimatePackButton::UpdateView(Ref<IAPProductSO> product, bool isDiscount, bool isShowRemainTime) {
  // A rate of 30 reads "-30%". The text is written even without a discount, since isDiscount only
  // switches _discountGO.
  if (_discountText && product) _discountText->SetText(FormatText("-{0}%", product->discountRate));
  if (_discountGO) _discountGO->SetActive(isDiscount);
  if (_remainTimeGO) _remainTimeGO->SetActive(isShowRemainTime);
}

void QZUltimatePackButton::UpdateTime(const std::string& time) {
  if (_remainTimeText) _remainTimeText->SetText(time);
}

}  // namespace qz
