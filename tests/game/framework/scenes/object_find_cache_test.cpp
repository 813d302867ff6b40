/*
 * Checks a static lookup for one component type, which searches at most once a frame until
 * something registers and answers from the registrations afterwards.
 */
#include "game/framework/scenes/object_find_cache.h"
#include "game/foundation/foundation_test.h"

namespace qz {
namespace {

class TestFound : public Component {
  ENGINE_TYPE(TestFound, Component);
};
ENGINE_DESCRIBE(TestFound) {}

using Cache = ObjectFindCache<TestFound>;
using ObjectFindCacheTest = FoundationTest;

TEST_F(ObjectFindCacheTest, WithoutRegistrationsItSearchesAtMostOnceAFrame) {
  EXPECT_FALSE(Cache::Get());
  const auto found = Spawn("components: [TestFound]")->Get<TestFound>();
  EXPECT_FALSE(Cache::Get()) << "a search that found nothing holds for the frame";
  RunFrames();
  EXPECT_EQ(Cache::Get(), found);
  ASSERT_TRUE(Cache::GetAll());
  EXPECT_EQ(*Cache::GetAll(), std::vector{found});
}

TEST_F(ObjectFindCacheTest, OnceOneRegistersOnlyRegistrationsCountOutsideCreation) {
  const auto hidden = Spawn("components: [TestFound]")->Get<TestFound>();
  const auto registered = Spawn("components: [TestFound]")->Get<TestFound>();
  Cache::Add(registered);
  registered->object()->SetActive(false);
  EXPECT_EQ(Cache::Get(), registered) << "an inactive registration still counts by default";
  // The hidden component was never registered, so only a real search can have found it.
  EXPECT_EQ(Cache::Get(true), hidden) << "but not when only active ones may, and then it searches";
  ASSERT_TRUE(Cache::GetAll(true));

  DestroyNow(registered->object());
  // Losing the last registration does not bring back the plain search: the hidden component still
  // exists but is not found, unless the second argument says that the caller is still being
  // created.
  EXPECT_FALSE(Cache::Get());
  EXPECT_FALSE(Cache::GetAll()) << "none rather than an empty list";
  EXPECT_EQ(Cache::Get(false, true), hidden) << "a caller in its creation still finds it";
}

}  // namespace
}  // namespace qz
