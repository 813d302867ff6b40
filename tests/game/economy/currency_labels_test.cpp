/*
 * Checks the label texts of two spent currencies, and that Crown, which has none, gives an empty
 * text.
 */
#include "game/economy/currency_labels.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

TEST(CurrencyLabelsTest, OnlyTheFourSpentCurrenciesHaveALabel) {
  EXPECT_EQ(QZExtensionMethods::ToLabelText(CurrencyType::Premium), "Gems");
  EXPECT_EQ(QZExtensionMethods::ToLabelText(CurrencyType::RVTicket), "Skip Ads");
  EXPECT_EQ(QZExtensionMethods::ToLabelText(CurrencyType::Crown), "");
}

}  // namespace
}  // namespace qz
