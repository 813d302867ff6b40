#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
}

namespace qz {

class CurrencySO;
class RangePPrefFloatProgressSO;

/// Pays a developer an amount of one currency through the wallet, with no economy event: a cheat is not income. False
/// when the wallet refuses it.
bool GiveByCheat(const Ref<CurrencySO>& currency, float amount, std::string itemId);

/// Adds an authored amount of an authored currency.
class CheatCurrencyButton : public Component {
 public:
  void Add();

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CheatCurrencyButton, Component);

  Ref<engine::Button> button;
  Ref<CurrencySO> currencySO;
  float amount = 0;
};

/// A button that adds a fixed amount of one currency; its kinds differ in the amount and in their fields' names.
class CheatFixedCurrencyButton : public Component {
 public:
  void Add();

 protected:
  CheatFixedCurrencyButton(float amount, std::string itemId) : amount_(amount), itemId_(std::move(itemId)) {}
  void OnCreate() override;

  Ref<engine::Button> button;
  Ref<CurrencySO> currency;

 private:
  ENGINE_TYPE(CheatFixedCurrencyButton, Component);

  float amount_;
  std::string itemId_;
};

/// Adds 10,000 gems.
class CheatGemsButton : public CheatFixedCurrencyButton {
 public:
  static constexpr float kAmount = 10000;
  CheatGemsButton() : CheatFixedCurrencyButton(kAmount, "Cheat_Gems") {}

 private:
  ENGINE_TYPE(CheatGemsButton, CheatFixedCurrencyButton);
};

/// Adds 1,000,000 coins.
class CheatMoneyButton : public CheatFixedCurrencyButton {
 public:
  static constexpr float kAmount = 1000000;
  CheatMoneyButton() : CheatFixedCurrencyButton(kAmount, "Cheat_Coins") {}

 private:
  ENGINE_TYPE(CheatMoneyButton, CheatFixedCurrencyButton);
};

/// Adds 50 medals.
class CheatMedalsButton : public CheatFixedCurrencyButton {
 public:
  static constexpr float kAmount = 50;
  CheatMedalsButton() : CheatFixedCurrencyButton(kAmount, "Cheat_Medals") {}

 private:
  ENGINE_TYPE(CheatMedalsButton, CheatFixedCurrencyButton);
};

/// Adds 10 event tickets, past the refill's cap.
class CheatAddEventTicket : public CheatFixedCurrencyButton {
 public:
  static constexpr float kAmount = 10;
  CheatAddEventTicket() : CheatFixedCurrencyButton(kAmount, "Cheat_EventTickets") {}

 private:
  ENGINE_TYPE(CheatAddEventTicket, CheatFixedCurrencyButton);
};

/// Adds one battle ticket, never beyond the refill's cap.
class CheatBattleModeTicket : public Component {
 public:
  void Add();

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CheatBattleModeTicket, Component);

  Ref<engine::Button> m_Button;
  Ref<RangePPrefFloatProgressSO> m_TicketCountProgressVariable;
};

}  // namespace qz
