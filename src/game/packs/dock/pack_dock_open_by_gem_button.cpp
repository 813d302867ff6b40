/*
 * Sells the immediate opening of a pack for gems and keeps the price label current. Setup and
 * SetupSlot choose between two modes, told apart by whether the slot index is negative, and each
 * clears the other's subject. A click checks the balance, then a docked pack is left to the dock,
 * which takes the gems itself, while a bare pack is paid for and opened here in one transaction.
 */
#include "game/packs/dock/pack_dock_open_by_gem_button.h"

#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/analytics/analytics_events.h"
#include "game/economy/currency_manager.h"
#include "game/economy/wallet.h"
#include "game/foundation/events/game_event_handler.h"
#include "game/packs/dock/pack_dock_manager.h"

namespace qz {

ENGINE_DESCRIBE(PackDockOpenByGemButton) {
  REQUIRED(button);
  FIELD(priceLabel);
  FIELD(source);
  ACTION(OpenNow);
}

void PackDockOpenByGemButton::OnCreate() { button->onClick.Add(this, &PackDockOpenByGemButton::OnButtonClicked); }

void PackDockOpenByGemButton::Setup(Ref<GachaPack> pack) {
  m_Pack = pack;
  m_SlotIndex = -1;
  // No price has been shown yet for the new subject, so the OnFrame below writes the label even
  // when the price is 0.
  shownPrice_ = -1;
  OnFrame();
}

void PackDockOpenByGemButton::SetupSlot(int slotIndex) {
  m_Pack = nullptr;
  m_SlotIndex = slotIndex;
  shownPrice_ = -1;
  OnFrame();
}

// A docked pack is looked up each time, so this follows the slot when its pack is replaced or
// opened.
Ref<GachaPack> PackDockOpenByGemButton::pack() const {
  if (m_SlotIndex < 0) return m_Pack;
  const auto dock = PackDockManager::Instance();
  return dock ? dock->GetSlot(m_SlotIndex).pack : nullptr;
}

int PackDockOpenByGemButton::Price() {
  if (m_SlotIndex < 0) return m_Pack ? m_Pack->OpenNowGemPrice() : 0;
  const auto dock = PackDockManager::Instance();
  return dock ? dock->OpenNowGemPrice(m_SlotIndex) : 0;
}

const std::string& PackDockOpenByGemButton::priceText() const {
  // Gives the returned reference something lasting to point to when there is no label.
  static const std::string kNone;
  return priceLabel ? priceLabel->text() : kNone;
}

void PackDockOpenByGemButton::OnFrame() {
  const int price = Price();
  // The price is asked for every frame, but the text is set only when the number differs.
  if (price == shownPrice_) return;
  shownPrice_ = price;
  if (priceLabel) priceLabel->SetText(fmt::format("{}", price));
}

void PackDockOpenByGemButton::OpenNow() {
  if (m_SlotIndex >= 0) {
    // Goes through the dock so that the slot is emptied as well; OnOpenNow is not raised for it.
    if (const auto dock = PackDockManager::Instance()) dock->OpenByProgression(m_SlotIndex);
    return;
  }
  if (!m_Pack) return;
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, nullptr, GachaPackList{m_Pack}, nullptr);
  OnOpenNow.Raise();
}

void PackDockOpenByGemButton::OnButtonClicked() {
  const auto currencies = CurrencyManager::Instance();
  const int price = Price();
  // A missing pack or currency manager ends here too, with the same event as too few gems.
  if (!pack() || !currencies || !currencies->IsAffordable(CurrencyType::Premium, static_cast<float>(price))) {
    OnNotEnoughGemClicked.Raise();
    return;
  }
  if (m_SlotIndex >= 0) {
    const auto dock = PackDockManager::Instance();
    // No gems are taken on this side, or a docked pack would be paid for twice.
    if (!dock || !dock->OpenNowByGem(m_SlotIndex, source)) return;
  } else {
    // The gems and the pack's contents reach the disk in one commit.
    Wallet::Transaction buy(ResourceLocation::OpenBoxNow, m_Pack->GetDisplayName());
    buy.Spend(CurrencyType::Premium, static_cast<float>(price)).Then([this] {
      // Opening inside the transaction ties the pack's contents to the payment; the hook follows
      // once the opening has been announced.
      OpenNow();
      OnBarePackBought(m_Pack);
    });
    if (!buy.Commit()) return;
  }
  OnEnoughGemClicked.Raise();
}

ENGINE_DESCRIBE(QZPackDockOpenByGemButton) {}

void QZPackDockOpenByGemButton::OnBarePackBought(Ref<GachaPack> pack) {
  GameEventHandler::Invoke(LogFirebaseEventCode::BoxOpen, pack, std::string("gems"));
}

}  // namespace qz
