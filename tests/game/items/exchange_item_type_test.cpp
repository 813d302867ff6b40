/*
 * Checks that part types map to exchange types by kind, that Front keeps the number 1, and that
 * Wheels share Body's exchange type.
 */
#include "game/items/exchange_item_type.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

TEST(ExchangeItemTypeTest, WheelsAreExchangedAsBodies) {
  EXPECT_EQ(QZExtensionMethods::ToExchangeItemType(QZPartType::Upper), ExchangeItemType::Upper);
  EXPECT_EQ(static_cast<int>(QZExtensionMethods::ToExchangeItemType(QZPartType::Front)), 1);
  EXPECT_EQ(QZExtensionMethods::ToExchangeItemType(QZPartType::Wheels), ExchangeItemType::Body);
}

}  // namespace
}  // namespace qz
