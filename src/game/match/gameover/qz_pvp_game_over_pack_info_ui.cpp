/*
 * Runs the popup for a box on the end screen, passing presses of its own buttons on to the end
 * screen's originals instead of opening the box itself. Show keeps the pack and those originals,
 * lets OnOpenNowOfferStateChanged pick the visible buttons, fills the labels through InitView and
 * then plays the panel in. While the open-now offer runs, Show skips the popup and clicks the
 * offer button. A later change of the offer's state refreshes the buttons through the same method,
 * again from the originals stored by the last Show.
 */
#include "game/match/gameover/qz_pvp_game_over_pack_info_ui.h"

#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/helpers/ui/text_helpers.h"
#include "game/framework/motion/vorovi.h"
#include "game/framework/visibility/animations/canvas_group_visibility.h"
#include "game/packs/dock/pack_dock_open_by_gem_button.h"
#include "game/packs/model/gacha_pack.h"
#include "game/packs/model/pack_extension_methods.h"
#include "game/shop/ads/rv_button_behavior.h"
#include "game/shop/offers/hooks/open_now_offer_manager.h"

namespace qz {

ENGINE_DESCRIBE(QZPvPGameOverPackInfoUI) {
  // Show and Hide use this reference without a null test, so it has to be set. The references
  // below may stay empty, and their part of the popup is then skipped.
  REQUIRED(canvasGroupVisibility);
  FIELD(thumbnailImg);
  FIELD(nameTxt);
  FIELD(closeBtn);
  FIELD(openByGemBtn);
  FIELD(openByAdsBtn);
  FIELD(openNowBtn);
  FIELD(coinRangeAmountTxt);
  FIELD(gemRangeAmountTxt);
  FIELD(cardRangeAmountTxt);
  FIELD(gemAmountOfOpenNowBtnTxt);
  FIELD(originalGemAmountOfOpenNowBtnTxt);
  FIELD(rarityGuaranteedCardInfoDictionary);
  FIELD(guaranteedGroup);
  FIELD(showPanelVORovi);
  FIELD(openNowOfferManager);
  ACTION(Hide);
  ACTION(OnOpenByGemBtnClicked);
  ACTION(OnOpenByAdsBtnClicked);
  ACTION(OnOpenByIAPBtnClicked);
}

void QZPvPGameOverPackInfoUI::OnCreate() {
  if (closeBtn) closeBtn->onClick.Add(this, &QZPvPGameOverPackInfoUI::Hide);
  if (openByGemBtn) openByGemBtn->onClick.Add(this, &QZPvPGameOverPackInfoUI::OnOpenByGemBtnClicked);
  if (openByAdsBtn) openByAdsBtn->onClick.Add(this, &QZPvPGameOverPackInfoUI::OnOpenByAdsBtnClicked);
  if (openNowBtn) openNowBtn->onClick.Add(this, &QZPvPGameOverPackInfoUI::OnOpenByIAPBtnClicked);
  if (openNowOfferManager) {
    openNowOfferManager->OnLimitedStateChanged.Add(this, &QZPvPGameOverPackInfoUI::OnOpenNowOfferStateChanged);
    openNowOfferManager->OnPermanentStateChanged.Add(this, &QZPvPGameOverPackInfoUI::OnOpenNowOfferStateChanged);
  }
}

void QZPvPGameOverPackInfoUI::OnDestroy() {
  // The handlers sit in the offer manager's events, not in this popup, so they have to be taken
  // off before the popup goes. Without a manager OnCreate added none.
  if (!openNowOfferManager) return;
  openNowOfferManager->OnLimitedStateChanged.RemoveAll(this);
  openNowOfferManager->OnPermanentStateChanged.RemoveAll(this);
}

// Without a manager the offer counts as not running, which leaves the popup on its gem, ad and
// close buttons.
bool QZPvPGameOverPackInfoUI::IsApplyingOpenNow() const {
  return openNowOfferManager && openNowOfferManager->IsApplyingOpenNow();
}

void QZPvPGameOverPackInfoUI::Show(Ref<GachaPack> pack, Ref<PackDockOpenByGemButton> gemButton,
                                   Ref<RVButtonBehavior> adsButton, Ref<engine::Button> offerButton) {
  // While the open-now offer runs, the box opens through it at once.
  if (IsApplyingOpenNow()) {
    if (offerButton) offerButton->Click();
    return;
  }
  // Set after the early return above, so a Show that merely clicks the offer button does not
  // report a popup.
  m_IsPopup = true;
  gachaPack = pack;
  originalOpenByGemBtn = gemButton;
  originalOpenByAdsBtn = adsButton;
  originalOpenByIAPBtn = offerButton;
  // Has to follow the assignments above: outside the offer it copies the active state of the
  // originals, and would otherwise read those of the previous box.
  OnOpenNowOfferStateChanged();
  InitView();
  canvasGroupVisibility->Show();
  if (showPanelVORovi) {
    showPanelVORovi->SetToStart();
    showPanelVORovi->Play();
  }
}

void QZPvPGameOverPackInfoUI::OnOpenNowOfferStateChanged() {
  if (IsApplyingOpenNow()) {
    // The close button goes as well, which leaves the open-now button as the way on while the
    // offer runs.
    for (const auto& button : {openByGemBtn, openByAdsBtn, closeBtn}) {
      if (button) button->object()->SetActive(false);
    }
    if (openNowBtn) openNowBtn->object()->SetActive(true);
    return;
  }
  // Mirrors the end screen: the gem choice appears if Show received a gem button and that button's
  // object is active now. A null original hides its counterpart here, and the ad button below
  // follows the same rule.
  if (openByGemBtn)
    openByGemBtn->object()->SetActive(originalOpenByGemBtn && originalOpenByGemBtn->object()->IsActive());
  if (openByAdsBtn)
    openByAdsBtn->object()->SetActive(originalOpenByAdsBtn && originalOpenByAdsBtn->object()->IsActive());
  if (closeBtn) closeBtn->object()->SetActive(true);
  if (openNowBtn) openNowBtn->object()->SetActive(false);
}

void QZPvPGameOverPackInfoUI::Hide() {
  m_IsPopup = false;
  canvasGroupVisibility->Hide();
  if (showPanelVORovi) showPanelVORovi->InversePlay();
}

void QZPvPGameOverPackInfoUI::OnOpenByGemBtnClicked() {
  // The board's own button lies under this popup, which takes its touches: its click is run, not pressed.
  if (originalOpenByGemBtn)
    if (const auto button = originalOpenByGemBtn->object()->Get<engine::Button>()) button->onClick.Raise();
}

void QZPvPGameOverPackInfoUI::OnOpenByAdsBtnClicked() {
  if (originalOpenByAdsBtn) originalOpenByAdsBtn->HandleButtonClicked();
}

void QZPvPGameOverPackInfoUI::OnOpenByIAPBtnClicked() {
  // Both events go out before the click, so the source named in the second one tells the offer's
  // state at the press, whatever the click changes.
  if (gachaPack) GameEventHandler::Invoke(LogFirebaseEventCode::BoxOpen, gachaPack, std::string("free"));
  GameEventHandler::Invoke(DesignEvent::OpenBox, std::string("Standard"),
                           std::string(IsApplyingOpenNow() ? "OpenNowOffer" : "BoxSlot"));
  if (originalOpenByIAPBtn) originalOpenByIAPBtn->Click();
}

void QZPvPGameOverPackInfoUI::InitView() {
  if (gachaPack) {
    if (thumbnailImg) thumbnailImg->SetSprite(QZExtensionMethods::GetOriginalPackThumbnail(gachaPack));
    if (nameTxt) nameTxt->SetText(QZExtensionMethods::GetOriginalPackName(gachaPack));
    if (cardRangeAmountTxt)
      cardRangeAmountTxt->SetText(fmt::format("{}", QZExtensionMethods::GetOriginalPackCardCount(gachaPack)));
    bool anyGuaranteed = false;
    for (auto& [rarity, info] : rarityGuaranteedCardInfoDictionary) {
      // A count of 0 hides the rarity's group and leaves its text alone. With counts 0, 2 and 1,
      // two groups show "x2" and "x1" and the outer group appears; with zeros throughout, the
      // outer group is hidden too.
      const int count = QZExtensionMethods::GetOriginalPackGuaranteedCardsCount(gachaPack, rarity);
      if (info.groupGO) info.groupGO->SetActive(count > 0);
      if (count > 0 && info.rarityCardAmountTxt) info.rarityCardAmountTxt->SetText(fmt::format("x{}", count));
      anyGuaranteed |= count > 0;
    }
    if (guaranteedGroup) guaranteedGroup->SetActive(anyGuaranteed);
    // By default nearbyint takes halves to the even neighbour, so a range of 10.5 to 21.5 is
    // formatted from 10 and 22.
    const auto range = [](std::pair<float, float> r) {
      return ToRoundedText(static_cast<int>(std::nearbyint(r.first))) + " - " +
             ToRoundedText(static_cast<int>(std::nearbyint(r.second)));
    };
    if (coinRangeAmountTxt)
      coinRangeAmountTxt->SetText(range(QZExtensionMethods::GetOriginalPackMoneyAmountRange(gachaPack)));
    if (gemRangeAmountTxt)
      gemRangeAmountTxt->SetText(range(QZExtensionMethods::GetOriginalPackGemAmountRange(gachaPack)));
  }
  // Copies the label as it reads at this moment; a later change of the original reaches the popup
  // at the next InitView.
  if (gemAmountOfOpenNowBtnTxt && originalGemAmountOfOpenNowBtnTxt)
    gemAmountOfOpenNowBtnTxt->SetText(originalGemAmountOfOpenNowBtnTxt->text());
}

}  // namespace qz
