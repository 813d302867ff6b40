/*
 * Pays out currency when a cheat button is pressed. Each component hooks its Add to its button on
 * creation, and the payment goes through GiveByCheat, which opens a wallet transaction and commits
 * it unreported. The battle ticket differs: it first works out how much still fits under the cap,
 * and writes the variable directly when that is not a currency.
 */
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

ENGINE_DESCRIBE(CheatFixedCurrencyButton) {
  REQUIRED(button);
  ACTION(Add);
}
// The gems, money, medals and event ticket kinds inherit this binding and Add, so each supplies
// only its amount, item id and field name.
QZ_CHEAT_BIND(CheatFixedCurrencyButton, button)
void CheatFixedCurrencyButton::Add() { GiveByCheat(currency, amount_, itemId_); }

// Each kind names its currency as its own field.
ENGINE_DESCRIBE(CheatGemsButton) { builder.template Field<&Self::currency>("gemSO", true); }
ENGINE_DESCRIBE(CheatMoneyButton) { builder.template Field<&Self::currency>("moneySO", true); }
ENGINE_DESCRIBE(CheatMedalsButton) { builder.template Field<&Self::currency>("medalSO", true); }
ENGINE_DESCRIBE(CheatAddEventTicket) { builder.template Field<&Self::currency>("eventTicketSO", true); }

ENGINE_DESCRIBE(CheatBattleModeTicket) {
  REQUIRED(m_Button);
  REQUIRED(m_TicketCountProgressVariable);
  ACTION(Add);
}
QZ_CHEAT_BIND(CheatBattleModeTicket, m_Button)
void CheatBattleModeTicket::Add() {
  const auto& progress = m_TicketCountProgressVariable->rangeProgress();
  const float now = progress->value();
  // The target is clamped, not the step, so the result is the room left: with a cap of 5, a count
  // of 4 gives 1 and a count of 4.5 gives 0.5. A count above the cap gives a negative step, which
  // the check below turns away so that no tickets are taken.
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
