/*
 * Checks which object holds the role of the single instance when there are several, or none, for a
 * component, a stack of components and an asset. The test types add next to no code, so what is
 * seen here comes from their base classes. Tests spawn or load candidates and compare the holder
 * after each change.
 */
#include "game/foundation/singleton.h"
#include "game/foundation/foundation_test.h"

namespace qz {
namespace {

class TestService : public Singleton<TestService> {
 public:
  bool isSetUp = false;

 private:
  ENGINE_TYPE(TestService, Singleton<TestService>);
  // Shows that the set-up has run, even for an instance that was found before its own creation.
  void OnCreateInstance() override { isSetUp = true; }
};
ENGINE_DESCRIBE(TestService) {}

// Asks for the service while being created itself. It stands before the service in the scene
// below, so the service has to be found by a search.
class TestEarlyCaller : public Component {
  ENGINE_TYPE(TestEarlyCaller, Component);
  void OnCreate() override { EXPECT_TRUE(TestService::Instance()); }
};
ENGINE_DESCRIBE(TestEarlyCaller) {}

class TestBar : public StackSingleton<TestBar> {
  ENGINE_TYPE(TestBar, StackSingleton<TestBar>);
};
ENGINE_DESCRIBE(TestBar) {}

class TestSettingsSO : public SingletonSO<TestSettingsSO> {
  ENGINE_TYPE(TestSettingsSO, SingletonSO<TestSettingsSO>);
};
ENGINE_DESCRIBE(TestSettingsSO) {}

using SingletonTest = FoundationTest;

TEST_F(SingletonTest, ADuplicateIsDestroyedUnlessItMayTakeOver) {
  EXPECT_FALSE(TestService::Instance());
  const auto first = Spawn("components: [TestService]");
  // A refused duplicate takes its object with it, so Spawn has nothing to return.
  EXPECT_FALSE(Spawn("components: [TestService]"));
  EXPECT_TRUE(WasLogged("Destroy duplicate singleton qz::"));
  EXPECT_EQ(TestService::Instance()->object(), first);

  const auto newer = Spawn("components: [{TestService: {m_DuplicateAllow: true}}]");
  EXPECT_EQ(TestService::Instance()->object(), newer);
  // The first one was not destroyed by the takeover and gets the role back.
  DestroyNow(newer);
  EXPECT_EQ(TestService::Instance()->object(), first);
}

TEST_F(SingletonTest, OneFoundBeforeItsCreationIsStillTheFirstAndIsKeptAlive) {
  WriteContent("scenes/Services.yaml", R"(
children:
  - components: [TestEarlyCaller]
  - components: [{TestService: {m_KeepAlive: true}}])");
  Scenes::LoadNow("Services");
  const auto service = TestService::Instance();
  ASSERT_TRUE(service);
  EXPECT_TRUE(service->isSetUp);
  // The kept service outlives the change of scene and meets the copy that the scene brings along.
  // Only the old one may remain.
  Scenes::LoadNow("Services");
  EXPECT_EQ(FindAllInScenes<TestService>(), std::vector{service});
}

TEST_F(SingletonTest, TheStackHandsTheRoleOnlyToEnabledOnes) {
  const auto a = Spawn("components: [TestBar]"), b = Spawn("components: [TestBar]"), c = Spawn("components: [TestBar]");
  b->SetActive(false);
  EXPECT_EQ(TestBar::Instance()->object(), c);
  // The role skips b, which is newer than a but switched off. When the last one is switched off
  // too, it keeps the role, so callers still get an instance.
  c->SetActive(false);
  EXPECT_EQ(TestBar::Instance()->object(), a);
  a->SetActive(false);
  EXPECT_EQ(TestBar::Instance()->object(), a);
}

TEST_F(SingletonTest, AMissingAssetIsLookedForAgain) {
  EXPECT_FALSE(TestSettingsSO::Instance());
  ExpectError("TestSettingsSO");
  WriteContent("data/test/settings.yaml", "is: TestSettingsSO");
  // The failed search must not be remembered, or an asset that appears later would stay unseen.
  EXPECT_TRUE(TestSettingsSO::Instance());
}

}  // namespace
}  // namespace qz
