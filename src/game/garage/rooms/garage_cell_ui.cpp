/*
 * Draws one garage room as a cell and carries out its purchase. Load picks the room, hides the
 * cell if the player's medals fall short, and otherwise refreshes each piece from the room's
 * current state. A room is bought with currency in OnBuy or earned by videos in OnRewardGranted;
 * both own it through a wallet transaction, announce it and call Load again, so the cell is
 * redrawn as owned. Picking a cell for preview changes only a local flag and the outline.
 */
#include "game/garage/rooms/garage_cell_ui.h"

#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/foundation/widgets/looks/greying.h"
#include "game/framework/sound/sound_manager.h"
#include "game/garage/garage_events.h"
#include "game/garage/rooms/garage_so.h"
#include "game/progression/trophy_road/arena_variables.h"
#include "game/shop/offers/ultimate/qz_ultimate_pack_popup.h"

namespace qz {

ENGINE_DESCRIBE(GarageCellUI) {
  FIELD(m_SelectSound);
  FIELD(m_UnlockSound);
  FIELD(m_Avatar);
  FIELD(m_BannerSpecial);
  FIELD(m_SpecialBuyButton);
  FIELD(m_BuyButton);
  FIELD(m_BuyText);
  FIELD(m_RVText);
  FIELD(m_NameGarge);
  FIELD(m_OutlineNameGarge);
  FIELD(m_PreviewButton);
  FIELD(m_OwnedPanel);
  FIELD(m_OutLineSelected);
  FIELD(m_GrayscaleBuyButton);
  FIELD(m_RVButtonBehavior);
  FIELD(m_GarageManagerSO);
  FIELD(m_GarageSO);
  ACTION(OnBuy);
  ACTION(OnClickPreview);
}

void GarageCellUI::OnCreate() {
  m_BuyText.Init();
  if (m_PreviewButton) m_PreviewButton->onClick.Add(this, &GarageCellUI::OnClickPreview);
  if (m_BuyButton) m_BuyButton->onClick.Add(this, &GarageCellUI::OnBuy);
  // Both buy buttons share one handler, which tells the cases apart by the room's buy type and not
  // by the button pressed.
  if (m_SpecialBuyButton) m_SpecialBuyButton->onClick.Add(this, &GarageCellUI::OnBuy);
  if (m_RVButtonBehavior) m_RVButtonBehavior->OnRewardGranted.Add(this, &GarageCellUI::OnRewardGranted);
}

// Gives -1 without a manager or for a room not in its list.
int GarageCellUI::Index() const { return m_GarageManagerSO ? m_GarageManagerSO->IndexOf(m_GarageSO) : -1; }

CurrencyType GarageCellUI::GetCurrencyType() const {
  // Only gems map to the premium currency; every other buy type, even one not paid in currency,
  // gives the standard one.
  return m_GarageSO && m_GarageSO->buyType() == BuyType::Gem ? CurrencyType::Premium : CurrencyType::Standard;
}

float GarageCellUI::GetAmountCurrentCurrency() const {
  const auto currencies = CurrencyManager::Instance();
  const Ref<CurrencySO> currency = currencies ? currencies->GetCurrencySO(GetCurrencyType()) : nullptr;
  // A currency that cannot be found counts as a balance of 0, so any room with a price above 0 is
  // then out of reach.
  return currency ? currency->value() : 0.f;
}

bool GarageCellUI::IsEnoughAmount() const {
  // True means short: 300 against a price of 500 gives true, 500 against 500 gives false. Without
  // a room it is false.
  return m_GarageSO && GetAmountCurrentCurrency() < static_cast<float>(m_GarageSO->PriceCondition());
}

void GarageCellUI::Load(Ref<GarageSO> garageSO) {
  // The first room wins: one set on the cell or by an earlier call is kept, and the argument is
  // ignored. That is why the handlers can call Load again with the cell's own room.
  if (!m_GarageSO && garageSO) m_GarageSO = garageSO;
  if (!m_GarageSO) {
    LogError("GarageCell Is Null");
    return;
  }
  // A room below its medals stays out of the row until the screen is built again.
  if (m_GarageManagerSO && m_GarageManagerSO->HighestTrophyroad() &&
      m_GarageManagerSO->HighestTrophyroad()->value() < static_cast<float>(m_GarageSO->IsTrophyRoadDisplayed())) {
    object()->SetActive(false);
    return;
  }
  UpdateAvatar();
  UpdateButtons();
  UpdateOwnedPanel();
  UpdateOutline();
  UpdateGarageName();
  UpdateBuyButtonText();
}

void GarageCellUI::UpdateAvatar() {
  if (m_Avatar) m_Avatar->SetSprite(m_GarageSO->Avatar());
  if (!m_BannerSpecial) return;
  // Hidden first, so a cell redrawn after its purchase loses the banner, as does one whose buy
  // type has no picture.
  m_BannerSpecial->object()->SetActive(false);
  if (m_GarageSO->IsOwned() || !m_GarageManagerSO) return;
  const auto& banners = m_GarageManagerSO->BannerSpecial();
  if (const auto found = banners.find(m_GarageSO->buyType()); found != banners.end()) {
    m_BannerSpecial->SetSprite(found->second);
    m_BannerSpecial->object()->SetActive(true);
  }
}

void GarageCellUI::UpdateButtons() {
  // At most one of the three buttons shows, as each needs a different buy type, and an owned room
  // shows none.
  const bool owned = m_GarageSO->IsOwned();
  const BuyType type = m_GarageSO->buyType();
  if (m_RVButtonBehavior) m_RVButtonBehavior->object()->SetActive(!owned && type == BuyType::Ads);
  if (m_BuyButton) m_BuyButton->object()->SetActive(!owned && (type == BuyType::Coin || type == BuyType::Gem));
  if (m_SpecialBuyButton) m_SpecialBuyButton->object()->SetActive(!owned && type == BuyType::Transformer_King);
}

void GarageCellUI::UpdateOwnedPanel() {
  if (m_OwnedPanel) m_OwnedPanel->SetActive(m_GarageSO->IsOwned());
}

void GarageCellUI::UpdateOutline() {
  if (!m_OutLineSelected) return;
  // An owned room is outlined by its stored selection, one not owned by the passing preview flag.
  m_OutLineSelected->SetActive(m_GarageSO->IsOwned() ? m_GarageSO->IsSelected() : m_IsPreviewSelecting);
}

void GarageCellUI::UpdateGarageName() {
  if (m_NameGarge) m_NameGarge->SetText(m_GarageSO->NameGarage());
  if (m_OutlineNameGarge) m_OutlineNameGarge->SetText(m_GarageSO->NameGarage());
}

void GarageCellUI::UpdateBuyButtonText() {
  const BuyType type = m_GarageSO->buyType();
  if (type == BuyType::Coin || type == BuyType::Gem) {
    if (m_BuyText.isInitialized()) {
      // Filled from the untouched template each time, so a redraw still finds its placeholders. A
      // template "{value} {currencytype}" at 500 gems becomes "500 Gem".
      std::string text = ReplaceAll(m_BuyText.blueprintText(), "{value}", std::to_string(m_GarageSO->PriceCondition()));
      m_BuyText.SetText(ReplaceAll(text, "{currencytype}", type == BuyType::Gem ? "Gem" : "Coin"));
    }
    // Greyed when the balance is short, in line with what the method returns.
    if (m_GrayscaleBuyButton) m_GrayscaleBuyButton->SetGrayscale(IsEnoughAmount());
  } else if (type == BuyType::Ads && m_RVText) {
    // For a video room the price is the number shown as the goal: two watched at a price of 5
    // reads "AD 2/5".
    m_RVText->SetText(fmt::format("AD {}/{}", m_GarageSO->AdsWatchedCount(), m_GarageSO->PriceCondition()));
  }
}

void GarageCellUI::PreviewSelect() {
  // The flag outlives a redraw, so a cell that is not owned keeps its outline when Load runs
  // again.
  m_IsPreviewSelecting = true;
  if (m_OutLineSelected) m_OutLineSelected->SetActive(true);
}

void GarageCellUI::PreviewUnSelect() {
  m_IsPreviewSelecting = false;
  if (m_OutLineSelected) m_OutLineSelected->SetActive(false);
}

void GarageCellUI::OnClickPreview() {
  // The last argument is false for a mere look and true where the room has just become owned.
  GameEventHandler::Invoke(GarageEvent::PreviewGarage, Ref<GarageCellUI>(this), false);
  if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlaySFX(m_SelectSound, 1.f);
}

void GarageCellUI::OnBuy() {
  if (!m_GarageSO || m_GarageSO->IsOwned()) return;
  const BuyType type = m_GarageSO->buyType();
  if (type == BuyType::Ads || type == BuyType::Transformer_King) {
    // These two types are not paid for here: the buy type itself is sent as the event code, the
    // popup gets its chance, and no transaction is opened.
    GameEventHandler::Invoke(EnumValue(type));
    if (const auto popup = QZUltimatePackPopup::Instance()) popup->TryShowIfCan();
    return;
  }
  // The price and the room are paid in one commit, once ever; a refused one changes nothing.
  const Ref<GarageSO> room = m_GarageSO;
  Wallet::Transaction buy(ResourceLocation::UnlockSkin, std::to_string(Index()));
  buy.Spend(GetCurrencyType(), static_cast<float>(room->PriceCondition()));
  // The step holds the room itself and not the cell, so it does not depend on the cell still being
  // there.
  buy.Then([room] { room->Own(); });
  buy.Claim(room->ClaimKey());
  if (!buy.Commit()) return;
  // Announced only after the commit has gone through, so listeners find the room already owned.
  GameEventHandler::Invoke(GarageEvent::PreviewGarage, Ref<GarageCellUI>(this), true);
  Load(m_GarageSO);
}

void GarageCellUI::OnRewardGranted(RewardGrantedEventData) {
  if (!m_GarageSO || m_GarageSO->IsOwned()) return;
  // The count joins the video's own commit, and so does the room once the last video is in.
  const Ref<GarageSO> room = m_GarageSO;
  room->WatchedAds(1);
  // Read back after the count is raised, so the event reports this video too: with 2 stored
  // before, it sends 3.
  const int watched = room->AdsWatchedCount();
  GameEventHandler::Invoke(MonetizationEventCode::BuyGarage, Index(), watched);
  if (room->IsEnoughAds()) {
    Wallet::Transaction own(ResourceLocation::RV, std::to_string(Index()));
    // Nothing is spent here, since the videos were the price.
    own.Then([room] { room->Own(); }).Claim(room->ClaimKey());
    if (own.Commit()) {
      GameEventHandler::Invoke(GarageEvent::PreviewGarage, Ref<GarageCellUI>(this), true);
      if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlaySFX(m_UnlockSound, 1.f);
    }
  }
  // Runs whether or not the room was won, because the counter on the button has changed in either
  // case.
  Load(m_GarageSO);
}

}  // namespace qz
