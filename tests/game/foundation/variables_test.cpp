/*
 * Checks the observable variables: single values, typed references, untyped holders, lists and
 * dictionaries. Listeners append marks to a trace string while a test writes, and the trace is
 * then compared whole, so a missing, extra or misplaced report fails. The rule under test
 * throughout is that a write which changes nothing stays silent. Reads of a wrong type or a
 * missing key are expected to give an empty value.
 */
#include "engine/core/math/curve.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/variables/basic_variables.h"
#include "game/foundation/variables/dictionary_variable.h"
#include "game/foundation/variables/object_lists.h"
#include "game/foundation/variables/untyped_variables.h"
#include "game/foundation/variables/variable_references.h"
#include "game/items/item_so.h"
#include "game/items/item_variables.h"

namespace qz {
namespace {

// Gives the list template a concrete type name, which authored text needs for its `is:` field.
class TestNumbers : public ListVariable<int> {
  ENGINE_TYPE(TestNumbers, ListVariable<int>);
};
ENGINE_DESCRIBE(TestNumbers) {}

class TestPrices : public DictionaryVariable<std::string, int> {
  ENGINE_TYPE(TestPrices, DictionaryVariable<std::string, int>);
};
ENGINE_DESCRIBE(TestPrices) {}

using VariableTest = FoundationTest;

TEST_F(VariableTest, ReportsOnlyRealChanges) {
  const auto speed = Author<FloatVariable>("speed", "{is: FloatVariable, m_InitialValue: 2}");
  TraceChanges(*speed);
  // The first 2 equals the initial value. NaN counts as the same as NaN here, although == says
  // otherwise, and -0 as the same as 0, so two of the five writes are reported.
  for (const float value : {2.f, NAN, NAN, -0.f, 0.f}) speed->SetValue(value);
  // Going back from 0 to 2 adds nothing to the trace: a reset is silent.
  speed->ResetValue();
  EXPECT_EQ(trace, "2>nan nan>-0 ");
  EXPECT_EQ(speed->value(), 2.f);
}

// Writes `a`, `a` again, then `b`, and answers how many changes were reported and whether the last one was a to b.
template <class V>
std::string WriteTwice(Ref<V> variable, typename V::ValueType a, typename V::ValueType b) {
  std::string changes;
  Object owner;
  variable->onValueChanged.Add(&owner, [&](const auto& change) {
    // A first write that changes the value has an old value other than `a` and gives "? ". The
    // repeats add nothing, so four writes answer "? a>b ".
    changes += IsSameValue(change.oldValue, a) && IsSameValue(change.newValue, b) ? "a>b " : "? ";
  });
  variable->SetValue(a);
  variable->SetValue(a);
  variable->SetValue(b);
  variable->SetValue(b);
  return changes;
}

TEST_F(VariableTest, TypedReferencesStartEmptyAndReportOnlyChanges) {
  // The first write of each is from the empty value, so it reports "?" once; the repeat of a value reports nothing.
  EXPECT_EQ(WriteTwice(CreateAsset<BoolVariableReference>(), true, false), "? a>b ");
  EXPECT_EQ(WriteTwice(CreateAsset<IntVariableReference>(), 3, -3), "? a>b ");
  // Strings that differ in case alone are different values.
  EXPECT_EQ(WriteTwice(CreateAsset<StringVariableReference>(), "Saw", "saw"), "? a>b ");
  EXPECT_EQ(WriteTwice(CreateAsset<Vector3VariableReference>(), Vec3(1, 2, 3), Vec3(1, 2, 3.5f)), "? a>b ");
  // Alpha takes part in the comparison: nothing else differs between these two colours.
  EXPECT_EQ(WriteTwice(CreateAsset<ColorVariableReference>(), Color(1, 0, 0, 1), Color(1, 0, 0, 0.5f)), "? a>b ");

  const auto item = CreateAsset<ItemSO>(), other = CreateAsset<ItemSO>();
  EXPECT_EQ(WriteTwice(CreateAsset<ItemSOVariableReference>(), item, other), "? a>b ");
  EXPECT_EQ(WriteTwice(CreateAsset<ScriptableObjectVariableReference>(), Ref<Asset>(item), Ref<Asset>(other)),
            "? a>b ");
  const auto left = Spawn("name: Left"), right = Spawn("name: Right");
  EXPECT_EQ(WriteTwice(CreateAsset<GameObjectVariableReference>(), left, right), "? a>b ");
  // Curves are told apart by identity: an equal curve in another object is a change.
  const auto ramp = std::make_shared<Curve>(Curve::Linear());
  EXPECT_EQ(WriteTwice(CreateAsset<AnimationCurveVariableReference>(), ramp, std::make_shared<Curve>(*ramp)), "? a>b ");

  const auto empty = CreateAsset<IntVariableReference>();
  EXPECT_EQ(empty->value(), 0);
  // A new int reference already holds 0, so writing 0 is no change and the leading "? " is
  // missing.
  EXPECT_EQ(WriteTwice(empty, 0, 1), "a>b ");
}

TEST_F(VariableTest, AListOfObjectsHearsOfEachOne) {
  const auto list = CreateAsset<GameObjectListSO>();
  Trace(list->onItemAdded, "+");
  Trace(list->onItemRemoved, "-");
  const auto crate = Spawn("name: Crate");
  list->Add(crate);
  list->Add(Spawn("name: Barrel"));
  EXPECT_TRUE(list->Remove(crate));
  EXPECT_EQ(list->count(), 1);
  EXPECT_EQ(trace, "++-");
}

TEST_F(VariableTest, UntypedOnesCheckWhatTheyHandOut) {
  const auto any = CreateAsset<GenericVariableReference>();
  Trace(any->onValueChanged, "!");
  any->Set("text");
  any->SetValue("text");
  // The value held is a string. Asking for an int gives the int's empty value and logs an error
  // that names the type asked for.
  EXPECT_EQ(any->Get<int>(), 0);
  ExpectError("int");
  any->SetValue(4);
  // Three writes leave one mark, so not each call that stores a value is reported.
  EXPECT_EQ(trace, "!");

  const auto asset = CreateAsset<ScriptableObjectVariable>();
  asset->Set(any);
  EXPECT_EQ(asset->Get<GenericVariableReference>(), any);
  // A held asset of another type comes back as null, again with an error naming the requested
  // type.
  EXPECT_FALSE(asset->Get<BoolVariable>());
  ExpectError("BoolVariable");

  const auto bag = CreateAsset<HashtableBundleVariableReference>();
  bag->AddData("lives", 3);
  EXPECT_EQ(bag->GetData<int>("lives"), 3);
  bag->ClearAll();
  EXPECT_FALSE(bag->Contains("lives"));
}

TEST_F(VariableTest, AListWorksOnACopyAndReportsItems) {
  const auto list = Author<TestNumbers>("numbers", "{is: TestNumbers, m_InitialValue: [1, 2]}");
  // The count is read inside the listener to show when it runs: after its own item went in, but
  // before the rest of the range. Adding {1, 4} to two items therefore gives 1/3 and then 4/4, not
  // 4 both times.
  list->onItemAdded.Add(this, [&](int item) { trace += fmt::format("+{}/{} ", item, list->count()); });
  list->onItemRemoved.Add(this, [&](int item) { trace += fmt::format("-{} ", item); });
  Trace(list->onItemCleared, "cleared ");
  Trace(list->onValueChanged, "replaced ");

  list->AddRange({1, 4});
  // Removes the first match alone: [1, 2, 1, 4] becomes [2, 1, 4].
  EXPECT_TRUE(list->Remove(1));
  EXPECT_FALSE(list->Remove(9));
  // Index 3 is one past the end of three items. The call is ignored without a report, unlike the
  // subscript operator below, which throws.
  list->RemoveAt(3);
  // Writing back equal contents is not reported as a replacement.
  list->SetValue(list->value());
  EXPECT_EQ(list->value(), (std::vector{2, 1, 4}));
  EXPECT_EQ(list->FindLast([](int item) { return item % 2 == 0; }), 4);
  EXPECT_THROW((*list)[-1], std::out_of_range);
  list->SetValue({7});
  // Clearing has a report of its own. The 7 that goes is not reported as removed, nor the list as
  // replaced.
  list->Clear();
  EXPECT_EQ(trace, "+1/3 +4/4 -1 replaced cleared ");
  // The edits worked on a copy, so the authored list is still intact.
  EXPECT_EQ(list->initialValue(), (std::vector{1, 2}));
}

TEST_F(VariableTest, ADictionaryReportsOnlyNewAndRemovedKeys) {
  const auto prices = Author<TestPrices>("prices", "{is: TestPrices, m_InitialValue: {saw: 5}}");
  Trace(prices->onItemAdded, "+");
  prices->onItemRemoved.Add(this, [&](const TestPrices::Pair& pair) { trace += fmt::format("-{}", pair.second); });
  // Overwriting an existing key is silent, though the new value is kept: the later removal reports
  // 6, not the authored 5.
  prices->Set("saw", 6);
  prices->Set("axe", 7);
  // Unlike Set, Add refuses a key that is present, and it leaves no mark in the trace.
  EXPECT_ANY_THROW(prices->Add("axe", 8));
  EXPECT_TRUE(prices->Remove("saw"));
  EXPECT_FALSE(prices->Remove("saw"));
  // A missing key reads as the value type's empty value instead of throwing.
  EXPECT_EQ(prices->Get("saw"), 0);
  EXPECT_EQ(trace, "+-6");
}

TEST_F(VariableTest, ATypedCopyOfAnAssetListKeepsPositions) {
  const auto list = Author<ScriptableObjectListSO>(
      "mixed", "{is: ScriptableObjectListSO, m_InitialValue: [{is: BoolVariable}, {is: IntVariable}]}");
  const auto typed = list->GetGenericList<IntVariable>();
  ASSERT_EQ(typed.size(), 2u);
  // The bool variable does not fit the requested type and leaves a null in its place, so index 1
  // means the same asset in both lists. Callers have to check each element for null.
  EXPECT_TRUE(!typed[0] && typed[1]);
}

}  // namespace
}  // namespace qz
