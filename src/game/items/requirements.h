#pragma once

#include "game/economy/currency_type.h"
#include "game/economy/resource_location_provider.h"
#include "game/items/requirement.h"

namespace qz {

class CurrencySO;

/// All, or any, of its children. An `Or` pays with the first child that is met.
class CompositeRequirement : public Requirement {
 public:
  ENGINE_NESTED_ENUM(Operator, And, Or);

  CompositeRequirement() = default;
  CompositeRequirement(Operator op, Requirements requirements)
      : m_Operator(op), m_Requirements(std::move(requirements)) {}

  Operator op() const { return m_Operator; }
  const Requirements& requirements() const { return m_Requirements; }
  std::shared_ptr<Requirement> FirstMetChild() const;

  bool IsMeetRequirement() const override;
  /// Of an `Or`, the first met child's.
  void AddPriceTo(Wallet::Transaction& transaction) override;
  void SetDefaultItem(Ref<ItemSO> item) override;

 private:
  ENGINE_TYPE(CompositeRequirement, Requirement);

  Operator m_Operator = Operator::And;
  Requirements m_Requirements;
};

/// An amount of a currency.
class Requirement_Currency : public Requirement {
 public:
  /// Empty without a currency manager, and then the requirement is never met.
  Ref<CurrencySO> currencySO() const;
  float currentAmountOfCurrency() const;

  bool IsMeetRequirement() const override;
  void AddPriceTo(Wallet::Transaction& transaction) override;

  float requiredAmountOfCurrency = 0;
  CurrencyType currencyType = CurrencyType::Standard;
  /// Without one, the payment raises no economy event.
  std::optional<ResourceLocationProvider> resourceLocationProvider;

 private:
  ENGINE_TYPE(Requirement_Currency, Requirement);
};

/// A number of an item's cards.
class Requirement_GachaCard : public Requirement {
 public:
  int currentNumOfCards() const;

  bool IsMeetRequirement() const override { return currentNumOfCards() >= requiredNumOfCards; }
  void AddPriceTo(Wallet::Transaction& transaction) override {
    transaction.SpendCards(gachaItemSO, requiredNumOfCards);
  }
  void SetDefaultItem(Ref<ItemSO> item) override;

  int requiredNumOfCards = 0;
  Ref<ItemSO> gachaItemSO;

 private:
  ENGINE_TYPE(Requirement_GachaCard, Requirement);
};

/// A number of videos watched for an item. The count is saved, and paying does not use it up.
class Requirement_RewardedAd : public Requirement {
 public:
  int progressRewardedAd() const;
  /// Held between 0 and the required number.
  void SetProgressRewardedAd(int watched);

  bool IsMeetRequirement() const override { return progressRewardedAd() >= requiredRewardedAd; }
  void AddPriceTo(Wallet::Transaction& transaction) override;
  void SetDefaultItem(Ref<ItemSO> item) override;

  int requiredRewardedAd = 1;
  Ref<ItemSO> itemSO;

 private:
  ENGINE_TYPE(Requirement_RewardedAd, Requirement);
  std::string ProgressKey() const;
};

/// Always met, and free.
class Requirement_Empty : public Requirement {
 public:
  bool IsMeetRequirement() const override { return true; }
  void AddPriceTo(Wallet::Transaction&) override {}

 private:
  ENGINE_TYPE(Requirement_Empty, Requirement);
};

}  // namespace qz
