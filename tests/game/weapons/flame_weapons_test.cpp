#include "engine/render/mesh.h"
#include "game/robot/robot_fixture.h"
#include "game/weapons/flames/flame_head_behaviour.h"
#include "game/weapons/flames/gun_behaviour.h"

namespace qz {
namespace {

/// A flame weapon standing loose on the floor, with the moments its spray switched.
class FlameWeaponsTest : public RobotTest {
 protected:
  template <class T>
  Ref<T> Place(std::string_view part) {
    const Ref<T> weapon = Spawn(fmt::format("use: parts/specials/{}", part))->GetInChildren<T>(Inactive::Include);
    weapon->onShootingStateChanged.Add(weapon.get(), [this](bool on) { switches.push_back({Time::Now(), on}); });
    return weapon;
  }
  /// Seconds between the starts of the spray and its stops, in turn.
  std::vector<float> Spans() const {
    std::vector<float> spans;
    for (size_t i = 1; i < switches.size(); ++i) spans.push_back(switches[i].first - switches[i - 1].first);
    return spans;
  }

  std::vector<std::pair<float, bool>> switches;
};

// Two seconds of spray and one of rest; one boost of a half shortens only the rest, to two thirds of a second.
TEST_F(FlameWeaponsTest, APyroGunSpraysForItsTimeAndTheBoosterShortensOnlyItsRest) {
  const Ref<GunBehaviour> gun = Place<GunBehaviour>("scorcher");
  RunSeconds(6.1f);
  ASSERT_GE(switches.size(), 5u);
  EXPECT_FALSE(switches[0].second) << "its start switches it off once";
  const std::vector<float> spans = Spans();
  EXPECT_NEAR(spans[1], 2.f, 0.05f);
  EXPECT_NEAR(spans[2], 1.f, 0.05f);
  gun->BoostSpeedUpFire(0.5f);
  switches.clear();
  RunSeconds(6.1f);
  const std::vector<float> boosted = Spans();
  ASSERT_GE(boosted.size(), 3u);
  for (size_t i = 0; i < boosted.size(); ++i) {
    EXPECT_NEAR(boosted[i], switches[i].second ? 2.f : 2.f / 3.f, 0.05f) << i;
  }
  gun->BoostSpeedUpStop(0.5f);
  EXPECT_FLOAT_EQ(gun->ObjectTimeScale(), 1.f);
}

// Switched off in a spray, the flame stops at once; the spray's own end then says so a second time.
TEST_F(FlameWeaponsTest, APyroGunSwitchedOffStopsAtOnceAndWaitsToBeOnAgain) {
  const Ref<GunBehaviour> gun = Place<GunBehaviour>("scorcher");
  ASSERT_TRUE(RunUntil([&] { return gun->IsShooting(); }, 1.f));
  RunSeconds(0.5f);
  switches.clear();
  gun->SetEnabled(false);
  EXPECT_FALSE(gun->IsShooting());
  RunSeconds(4.f);
  ASSERT_EQ(switches.size(), 2u);
  EXPECT_FALSE(switches[0].second);
  EXPECT_FALSE(switches[1].second);
  EXPECT_NEAR(switches[1].first - switches[0].first, 1.5f, 0.05f);
  gun->SetEnabled(true);
  EXPECT_TRUE(RunUntil([&] { return gun->IsShooting(); }, 0.1f));
}

// A robot on show sprays no flame at the camera that looks at it; the same gun on a fighting robot does.
TEST_F(FlameWeaponsTest, APreviewRobotHoldsItsFlame) {
  Loadout("upper_1")->SetValue(Content::Load<ItemSO>("parts/specials/scorcher"));
  for (const bool preview : {true, false}) {
    const Ref<SceneObject> robot = preview ? Spawn("use: robots/preview") : Robot("bot", false)->object();
    RunFrames(2);
    const Ref<GunBehaviour> gun = robot->GetInChildren<GunBehaviour>(Inactive::Include);
    ASSERT_TRUE(gun) << preview;
    EXPECT_EQ(RunUntil([&] { return gun->IsShooting(); }, 4.f), !preview) << preview;
    DestroyNow(robot);
  }
}

// The head opens its jaws for half a second, sprays for two, shuts them and rests a second: three and a half in all.
TEST_F(FlameWeaponsTest, AFlameHeadOpensItsMouthToSprayAndShutsItAfter) {
  const Ref<FlameHeadBehaviour> head = Place<FlameHeadBehaviour>("dragon");
  const Ref<Mesh> mesh = head->object()->FindChild("Head")->Get<Mesh>();
  EXPECT_EQ(mesh->BlendWeight(0), 0.f);
  ASSERT_TRUE(RunUntil([&] { return head->IsShooting(); }, 1.f));
  EXPECT_NEAR(mesh->BlendWeight(0), 100.f, 1.f) << "open when the fire comes";
  RunSeconds(2.6f);
  EXPECT_FALSE(head->IsShooting());
  EXPECT_NEAR(mesh->BlendWeight(0), 0.f, 1.f);
  switches.clear();
  RunSeconds(7.1f);
  const std::vector<float> spans = Spans();
  ASSERT_GE(spans.size(), 3u);
  EXPECT_NEAR(spans[0] + spans[1], 3.5f, 0.05f);
}

}  // namespace
}  // namespace qz
