/*
 * Checks which of several sources a variable reads from and writes to as its conditions change,
 * including caching and the case in which nothing can be chosen.
 */
#include "game/framework/values/conditional_variable.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

TEST(ConditionalVariable, WritesGoWhereTheConditionPointsAndConstantsStayPut) {
  int stored = 1;
  bool useStored = true;
  // True leads to stored, false to the constant 9, which has no setter.
  ConditionalVariable<int> value({[&] { return stored; }, [&](int n) { stored = n; }}, 9, [&] { return useStored; });
  value.SetValue(5);
  EXPECT_EQ(value.Value(), 5);
  useStored = false;
  value.SetValue(6);
  EXPECT_EQ(value.Value(), 9) << "a constant ignores writes";
  EXPECT_EQ(stored, 5);

  int heard = 0;
  const ConditionalVariable<int> unconditional({3, [&](int n) { heard = n; }}, 4, nullptr);
  unconditional.SetValue(8);
  EXPECT_EQ(unconditional.Value(), 3) << "without a condition the true variable counts";
  EXPECT_EQ(heard, 8) << "and a constant with a setter hands the write on";
}

TEST(QueryVariable, TakesTheFirstThatHoldsAndFreezesTheLatestChoiceWhenCached) {
  bool first = false, second = true;
  QueryVariableBuilder<int> builder;
  // Conditions are asked in the order they were added, and 9 is the answer when neither holds.
  builder.AddConditional(1, [&] { return first; }).AddConditional(2, [&] { return second; }).Fallback(9);
  auto& query = builder.QueryVariable();
  EXPECT_EQ(query.Value(), 2);
  first = true;
  EXPECT_EQ(query.Value(), 1) << "the earlier of two that hold";

  builder.StaticCache(true);
  // Without the cache this would give 9; ClearCache below brings exactly that.
  first = second = false;
  EXPECT_EQ(query.Value(), 1) << "switching the cache on later keeps the latest choice";
  query.SetValue(7);
  EXPECT_EQ(query.Value(), 1);
  query.ClearCache();
  EXPECT_EQ(query.Value(), 9);
}

TEST(QueryVariable, WithNothingToChooseItFailsRatherThanInventAValue) {
  // No fallback is given and the only condition is false.
  QueryVariable<int> query(std::nullopt, {{1, 1, [] { return false; }}});
  EXPECT_THROW(query.Value(), std::logic_error);
}

}  // namespace
}  // namespace qz
