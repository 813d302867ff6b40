#include "game/economy/currency_labels.h"
#include "game/items/exchange_item_type.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

TEST(CurrencyLabelsTest, OnlyTheFourSpentCurrenciesHaveALabel) {
  EXPECT_EQ(QZExtensionMethods::ToLabelText(CurrencyType::Premium), "Gems");
  EXPECT_EQ(QZExtensionMethods::ToLabelText(CurrencyType::RVTicket), "Skip Ads");
  EXPECT_EQ(QZExtensionMethods::ToLabelText(CurrencyType::Crown), "");
}

TEST(CurrencyLabelsTest, WheelsAreExchangedAsBodies) {
  EXPECT_EQ(QZExtensionMethods::ToExchangeItemType(QZPartType::Upper), ExchangeItemType::Upper);
  EXPECT_EQ(static_cast<int>(QZExtensionMethods::ToExchangeItemType(QZPartType::Front)), 1);
  EXPECT_EQ(QZExtensionMethods::ToExchangeItemType(QZPartType::Wheels), ExchangeItemType::Body);
}

}  // namespace
}  // namespace qz
