/*
 * Exercises the dictionary, the stack and queue, the array helpers and the object pools, with an
 * eye on order and on empty input. The container tests compare contents and expected log errors.
 * The pool tests pass callbacks that each append one letter to the shared trace, so a single
 * string shows when items are created, taken, released and destroyed.
 */
#include "game/foundation/collections/linked_containers.h"
#include "game/foundation/collections/serialized_dictionary.h"
#include "game/foundation/foundation_test.h"
#include "game/foundation/pools/dictionary_object_pool.h"
#include "game/foundation/pools/object_pool.h"

namespace qz {
namespace {

using CollectionTest = FoundationTest;

TEST_F(CollectionTest, ADictionaryReusesThePlaceFreedLast) {
  auto table = ReadValue<SerializedDictionary<std::string, int>>(DataNode::Parse("{a: 1, b: 2, c: 3, d: 4}", "table"));
  // Removing a frees place 0 and removing c frees place 2; the pair is matched by its key, as its
  // value 99 is not the stored 3. Then x takes place 2, y takes place 0 and z is appended, which
  // gives y, b, x, d, z.
  table.Remove("a");
  table.Remove(decltype(table)::Pair("c", 99));
  for (const char* key : {"x", "y", "z"}) table.Add(key, 0);
  table.Set("b", 5);
  EXPECT_EQ(table.Keys(), (std::vector<std::string>{"y", "b", "x", "d", "z"}));
  EXPECT_EQ(ReadValue<decltype(table)>(WriteValue(table)).Values(), (std::vector{0, 5, 0, 4, 0}));
  // Indexing throws for a missing key, while the helper returns the fallback it is given.
  EXPECT_ANY_THROW(table["a"]);
  EXPECT_EQ(DictionaryHelper::Get(table, "a", 7), 7);

  // Five entries copied from index 1 on need six places. The copy is refused with a logged error
  // before anything is written.
  std::vector<std::pair<std::string, int>> tooShort(5);
  table.CopyTo(tooShort, 1);
  ExpectError("too little room");
  EXPECT_EQ(tooShort[1].first, "");
}

TEST_F(CollectionTest, StackAndQueueWalkOldestFirstAndSurviveBeingEmpty) {
  Stack<int> stack;
  Queue<int> queue;
  // Popping an empty stack returns the default value and logs two errors, one for the read and one
  // for the removal.
  EXPECT_EQ(stack.Pop(), 0);
  ExpectError("Cannot read");
  ExpectError("Cannot remove");
  for (const int item : {1, 2, 3}) {
    stack.Push(item);
    queue.Enqueue(item);
  }
  EXPECT_EQ(stack.Pop(), 3);
  EXPECT_EQ(queue.Dequeue(), 1);
  EXPECT_EQ(stack.ToArray(), (std::vector{1, 2}));
  EXPECT_EQ(queue.Peek(), 2);
  // A change to the queue makes a running walk invalid, and its next step throws.
  auto walk = queue.begin();
  queue.Dequeue();
  EXPECT_THROW(++walk, std::logic_error);
}

TEST_F(CollectionTest, ArrayHelpersReachEveryCellAndDrawNothingForNothing) {
  std::vector<std::vector<int>> grid{{1, 2}, {3}};
  EXPECT_EQ(ArrayHelper::FillAll(grid, 9), (std::vector<std::vector<int>>{{9, 9}, {9}}));
  ArrayHelper::Swap(grid, 0, 1);
  EXPECT_EQ(grid[0].size(), 1u);

  // This copy of the generator stays behind as a reference. If picking from an empty list drew a
  // number, the two would now give different bits.
  RandomSource before = Random();
  EXPECT_EQ(ArrayHelper::GetRandom(std::vector<int>()), 0);
  EXPECT_EQ(Random().NextBits(), before.NextBits());
}

class PoolTest : public FoundationTest {
 protected:
  auto Mark(const char* mark) {
    return [this, mark](Ref<SceneObject>) { trace += mark; };
  }
  Ref<GameObjectPoolSO> MakePool() {
    return Author<GameObjectPoolSO>("pool", "{is: GameObjectPoolSO, m_PrewarmCount: 2, m_PrefabObject: {name: Bolt}}");
  }
};

TEST_F(PoolTest, RefillsInBatchesAndHandsOutTheOldest) {
  const auto pool = MakePool();
  const auto anchor = SceneObject::Create("Anchor");
  EXPECT_THROW(pool->Get(), std::logic_error);
  pool->InitializePool(anchor, Mark("c"), Mark("t"), Mark("r"), Mark("d"));
  // A second initialization adds nothing to the trace.
  pool->InitializePool(nullptr);
  const auto first = pool->Get();
  pool->Release(first);
  const auto second = pool->Get();
  EXPECT_EQ(pool->Get(), first);
  pool->Get();
  pool->Clear();
  RunFrames();
  // Filling the pool gives crcr, one created and released item at a time. Taking, returning, and
  // taking twice gives trtt; the fourth Get finds the pool empty and adds a batch, crcrt. Clear
  // destroys the one item left, d, so 4 - 1 = 3 remain under the anchor.
  EXPECT_EQ(trace, "crcrtrttcrcrtd");
  EXPECT_EQ(anchor->ChildCount(), 3);
  EXPECT_NE(second, first);
}

TEST_F(PoolTest, NeverHandsOutWhatWentWithItsScene) {
  const auto pool = MakePool();
  const auto anchor = SceneObject::Create("Anchor");
  pool->InitializePool(anchor);
  // The prewarmed items are destroyed along with the anchor, so Get has to pass over them and
  // still return a live object.
  DestroyNow(anchor);
  EXPECT_TRUE(pool->Get());
}

class TestNamedPool : public DictionaryObjectPoolSO<std::string, SceneObject> {
  ENGINE_TYPE(TestNamedPool, DictionaryObjectPoolSO<std::string, SceneObject>);
  // Fills one key in advance; the gem queue comes into being when that key is first asked for.
  void RefillAllPool() override { RefillPool("coin"); }
  Ref<SceneObject> InstantiateMethod(const std::string& key) override { return SceneObject::Create(key); }
  void DestroyMethod(const std::string&, Ref<SceneObject> item) override { DestroyNow(item); }
};
ENGINE_DESCRIBE(TestNamedPool) {}

TEST_F(PoolTest, KeepsOneQueueForEachKey) {
  const auto pool = CreateAsset<TestNamedPool>();
  pool->InitializePool(nullptr);
  EXPECT_EQ(pool->Count("gem"), 0);
  const auto gem = pool->Get("gem");
  EXPECT_EQ(gem->name(), "gem");
  EXPECT_EQ(pool->countAll(), 19);
  pool->Clear("coin");
  EXPECT_EQ(pool->dictionaryCount(), 1);
  pool->Clear();
  // Clear destroys what lies in the pool, not what was handed out, so the gem is the one root
  // left.
  EXPECT_EQ(Scenes::Active()->Roots(), std::vector{gem});
}

}  // namespace
}  // namespace qz
