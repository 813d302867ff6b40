#include "game/cheats/panel/cheat_currency_buttons.h"

#include "engine/ui/controls/button.h"
#include "game/economy/currency_so.h"
#include "game/economy/wallet.h"
#include "game/foundation/ranges/range_progress_so.h"

namespace qz {

bool GiveByCheat(const Ref<CurrencySO>& currency, float amount, std::string itemId) {
  if (!currency) return false;
  Wallet::Transaction tx(ResourceLocation::Cheat, std::move(itemId));
  return tx.Acquire(currency, amount).Unreported().Commit();
}

// Every button of this family binds when it is created.
#define QZ_CHEAT_BIND(Type, field) \
  void Type::OnCreate() { field->onClick.Add(this, &Type::Add); }

ENGINE_DESCRIBE(CheatCurrencyButton) {
  REQUIRED(button);
  REQUIRED(currencySO);
  FIELD(amount);
  ACTION(Add);
}
QZ_CHEAT_BIND(CheatCurrencyButton, button)
void CheatCurrencyButton::Add() { GiveByCheat(currencySO, amount, "Cheat_" + EnumName(currencySO->currencyType)); }

ENGINE_DESCRIBE(CheatGemsButton) {
  REQUIRED(button);
  REQUIRED(gemSO);
  ACTION(Add);
}
QZ_CHEAT_BIND(CheatGemsButton, button)
void CheatGemsButton::Add() { GiveByCheat(gemSO, kAmount, "Cheat_Gems"); }

ENGINE_DESCRIBE(CheatMoneyButton) {
  REQUIRED(button);
  REQUIRED(moneySO);
  ACTION(Add);
}
QZ_CHEAT_BIND(CheatMoneyButton, button)
void CheatMoneyButton::Add() { GiveByCheat(moneySO, kAmount, "Cheat_Coins"); }

ENGINE_DESCRIBE(CheatMedalsButton) {
  REQUIRED(button);
  REQUIRED(medalSO);
  ACTION(Add);
}
QZ_CHEAT_BIND(CheatMedalsButton, button)
void CheatMedalsButton::Add() { GiveByCheat(medalSO, kAmount, "Cheat_Medals"); }

ENGINE_DESCRIBE(CheatAddEventTicket) {
  REQUIRED(button);
  REQUIRED(eventTicketSO);
  ACTION(Add);
}
QZ_CHEAT_BIND(CheatAddEventTicket, button)
void CheatAddEventTicket::Add() { GiveByCheat(eventTicketSO, kAmount, "Cheat_EventTickets"); }

ENGINE_DESCRIBE(CheatBattleModeTicket) {
  REQUIRED(m_Button);
  REQUIRED(m_TicketCountProgressVariable);
  ACTION(Add);
}
QZ_CHEAT_BIND(CheatBattleModeTicket, m_Button)
void CheatBattleModeTicket::Add() {
  const auto& progress = m_TicketCountProgressVariable->rangeProgress();
  const float now = progress->value();
  const float added = std::clamp(now + 1, progress->minValue(), progress->maxValue()) - now;
  if (added <= 0) return;  // At the cap already.
  // The count is the ticket balance itself, so the ticket comes through the wallet.
  if (const auto currency = m_TicketCountProgressVariable->persistentValue().As<CurrencySO>()) {
    GiveByCheat(currency, added, "Cheat_BattleTicket");
  } else {
    m_TicketCountProgressVariable->persistentValue()->SetValue(now + added);
  }
}

#undef QZ_CHEAT_BIND

}  // namespace qz
