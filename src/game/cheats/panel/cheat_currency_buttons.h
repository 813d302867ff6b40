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

/// Adds 10,000 gems.
class CheatGemsButton : public Component {
 public:
  static constexpr float kAmount = 10000;
  void Add();

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CheatGemsButton, Component);

  Ref<engine::Button> button;
  Ref<CurrencySO> gemSO;
};

/// Adds 1,000,000 coins.
class CheatMoneyButton : public Component {
 public:
  static constexpr float kAmount = 1000000;
  void Add();

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CheatMoneyButton, Component);

  Ref<engine::Button> button;
  Ref<CurrencySO> moneySO;
};

/// Adds 50 medals.
class CheatMedalsButton : public Component {
 public:
  static constexpr float kAmount = 50;
  void Add();

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CheatMedalsButton, Component);

  Ref<engine::Button> button;
  Ref<CurrencySO> medalSO;
};

/// Adds 10 event tickets, past the refill's cap.
class CheatAddEventTicket : public Component {
 public:
  static constexpr float kAmount = 10;
  void Add();

 protected:
  void OnCreate() override;

 private:
  ENGINE_TYPE(CheatAddEventTicket, Component);

  Ref<engine::Button> button;
  Ref<CurrencySO> eventTicketSO;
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
