/*
 * Tests conditions and takes their price. Conditions form a tree whose inner nodes are And or Or
 * and whose leaves ask for things such as currency, cards or watched videos. To pay, a transaction
 * is passed down the tree, the nodes that apply add their price, and one commit settles them
 * together. Leaves about an item need it, authored or given by SetDefaultItem, before they are
 * tested.
 */
#include "game/items/requirements.h"

#include "engine/storage/preferences.h"
#include "game/economy/currency_manager.h"
#include "game/items/item_so.h"

namespace qz {

ENGINE_DESCRIBE(Requirement) {}

// Walks down recursively: a null root or a composite without children gives no leaves, and a plain
// requirement gives itself.
Requirements Requirement::GetAvailableLeafRequirements(const std::shared_ptr<Requirement>& root) {
  if (!root) return {};
  const auto* composite = Cast<CompositeRequirement>(root.get());
  if (!composite) return {root};
  if (composite->requirements().empty()) return {};
  if (composite->op() == CompositeRequirement::Operator::Or) {
    const auto met = composite->FirstMetChild();
    return GetAvailableLeafRequirements(met ? met : composite->requirements().front());
  }
  Requirements leaves;
  for (const auto& child : composite->requirements()) {
    std::ranges::copy(GetAvailableLeafRequirements(child), std::back_inserter(leaves));
  }
  return leaves;
}

bool AreAllMet(const Requirements& requirements) {
  return std::ranges::all_of(requirements, &Requirement::IsMeetRequirement);
}

void AddPricesTo(const Requirements& requirements, Wallet::Transaction& transaction) {
  for (const auto& requirement : requirements) requirement->AddPriceTo(transaction);
}

bool Requirement::PayAlone() {
  Wallet::Transaction payment(ResourceLocation::None, "");
  AddPriceTo(payment);
  return payment.Commit();
}

ENGINE_DESCRIBE(CompositeRequirement) {
  FIELD(m_Operator);
  REQUIRED(m_Requirements);
}

std::shared_ptr<Requirement> CompositeRequirement::FirstMetChild() const {
  // The cast to the base class passes every non-null child, so the first met one in list order
  // wins.
  return FindRequirement<Requirement>(m_Requirements, &Requirement::IsMeetRequirement);
}

bool CompositeRequirement::IsMeetRequirement() const {
  // Without children, an And is met and an Or is not.
  return m_Operator == Operator::And ? AreAllMet(m_Requirements) : FirstMetChild() != nullptr;
}

void CompositeRequirement::AddPriceTo(Wallet::Transaction& transaction) {
  if (m_Operator == Operator::And) {
    AddPricesTo(m_Requirements, transaction);
  } else if (const auto met = FirstMetChild()) {
    // Chosen now, while the price is added; a later child is not charged even if it is met as
    // well.
    met->AddPriceTo(transaction);
  } else if (!m_Requirements.empty()) {
    // None is met: the first child's price is refused, as it would be alone.
    m_Requirements.front()->AddPriceTo(transaction);
  }
}

void CompositeRequirement::SetDefaultItem(Ref<ItemSO> item) {
  for (const auto& child : m_Requirements) child->SetDefaultItem(item);
}

ENGINE_DESCRIBE(Requirement_Currency) {
  FIELD_AS(requiredAmountOfCurrency, "m_RequiredAmountOfCurrency");
  FIELD_AS(currencyType, "m_CurrencyType");
}

Ref<CurrencySO> Requirement_Currency::currencySO() const {
  const auto manager = CurrencyManager::Instance();
  return manager ? manager->GetCurrencySO(currencyType) : nullptr;
}

float Requirement_Currency::currentAmountOfCurrency() const {
  const auto currency = currencySO();
  return currency ? currency->value() : 0.f;
}

bool Requirement_Currency::IsMeetRequirement() const {
  const auto currency = currencySO();
  // Without a currency it is not met, even for an amount of 0.
  return currency && currency->IsAffordable(requiredAmountOfCurrency);
}

void Requirement_Currency::AddPriceTo(Wallet::Transaction& transaction) {
  const Ref<CurrencySO> currency = currencySO();
  if (!currency) {
    transaction.Spend(currencyType, requiredAmountOfCurrency);  // refused: nothing holds the currency
    return;
  }
  transaction.Spend(currency, requiredAmountOfCurrency,
                    resourceLocationProvider ? &*resourceLocationProvider : nullptr);
}

ENGINE_DESCRIBE(Requirement_GachaCard) {
  FIELD_AS(requiredNumOfCards, "m_RequiredNumOfCards");
  FIELD_AS(gachaItemSO, "m_GachaItemSO");
}

int Requirement_GachaCard::currentNumOfCards() const { return gachaItemSO->GetNumOfCards(); }

void Requirement_GachaCard::SetDefaultItem(Ref<ItemSO> item) {
  if (!gachaItemSO) gachaItemSO = item;
}

ENGINE_DESCRIBE(Requirement_RewardedAd) {
  FIELD_AS(requiredRewardedAd, "m_RequiredRewardedAd");
  FIELD_AS(itemSO, "m_ItemSO");
}

// The item's guid is the only part that varies, so requirements on the same item share one count.
std::string Requirement_RewardedAd::ProgressKey() const { return "RewardedAdProgress_" + itemSO->guid(); }

// A damaged count reads within its range.
int Requirement_RewardedAd::progressRewardedAd() const {
  // The inner max keeps the range in order if the required number is negative. With 3 required, a
  // saved 7 reads as 3 and a saved -2 as 0.
  return Clamp(Preferences::GetInt(ProgressKey()), 0, std::max(0, requiredRewardedAd));
}

void Requirement_RewardedAd::SetProgressRewardedAd(int watched) {
  Preferences::SetInt(ProgressKey(), Clamp(watched, 0, requiredRewardedAd));
}

void Requirement_RewardedAd::AddPriceTo(Wallet::Transaction& transaction) {
  // The test runs when the price is added, not when the transaction commits.
  transaction.RefuseUnless(IsMeetRequirement(), "the videos are not watched yet");
  // Writes the full count rather than subtracting, so the requirement stays met after payment.
  transaction.Then(
      [self = Ref<Requirement_RewardedAd>(this)] { self->SetProgressRewardedAd(self->requiredRewardedAd); });
}

void Requirement_RewardedAd::SetDefaultItem(Ref<ItemSO> item) {
  if (!itemSO) itemSO = item;
}

ENGINE_DESCRIBE(Requirement_Empty) {}

}  // namespace qz
