/*
 * Tests the pieces a gun's shot depends on, from plain arithmetic up to whole robots firing. The
 * first tests need no scene: they check how boosts are summed and how a burst is fanned out. The
 * rest share a fixture that spawns a bullet pool, from which copies are taken by template and to
 * which they must return under that same template. The duel tests then put a player opposite a
 * passive target and use the target's health to tell whether bullets flew and hurt.
 */
#include "game/ai/ai_bot_controller.h"
#include "game/robot/robot_fixture.h"
#include "game/weapons/boost_fire_rate.h"
#include "game/weapons/guns/common_gun.h"
#include "game/weapons/part_behaviour.h"
#include "game/weapons/projectiles/bullet_base.h"
#include "game/weapons/projectiles/bullet_pool_manager.h"
#include "game/weapons/projectiles/vfx_return_pool.h"

namespace qz {
namespace {

TEST(FireRateBoostTest, OverlappingBoostsEndInAnyOrderAndNeverLeaveADebt) {
  FireRateBoost boost;
  EXPECT_TRUE(boost.Start(0.3f));
  // Start returns true only for the boost that begins the speed-up, and Stop only when none is
  // left running. Here 0.3 + 0.2 makes 0.5, and stopping 0.3 leaves 0.2, for a scale of 1.2.
  EXPECT_FALSE(boost.Start(0.2f));
  EXPECT_FALSE(boost.Stop(0.3f));
  EXPECT_FLOAT_EQ(boost.percentSum, 0.2f);
  EXPECT_FLOAT_EQ(boost.scale, 1.2f);
  EXPECT_TRUE(boost.Stop(0.2f));
  EXPECT_EQ(boost.scale, 1.f) << "exactly, whatever the subtractions left";
  // A boost that ends after a respawn stops weapons that never had it.
  EXPECT_TRUE(boost.Stop(0.5f));
  // The unmatched Stop must not take the count to -1, or the next Start would bring it only to 0
  // and its boost would be lost.
  EXPECT_EQ(boost.stack, 0);
  boost.Start(0.5f);
  EXPECT_TRUE(boost.active);
  EXPECT_FLOAT_EQ(boost.scale, 1.5f);
}

TEST(CommonGunTest, ABurstFansItsBulletsOverTheSpread) {
  struct Case {
    float count;
    std::vector<float> degrees;
  };
  // The step between bullets is the spread divided by count - 1, starting at minus half the
  // spread. A count of 2.5 gives 30 / 1.5 = 20 degrees and rounds up to three bullets, so the last
  // lands at 25, outside the half spread of 15. A single bullet flies straight.
  for (const Case& each : {Case{1, {0}}, Case{2, {-15, 15}}, Case{3, {-15, 0, 15}}, Case{2.5f, {-15, 5, 25}}}) {
    const std::vector<Vec3> directions = CommonGun::SpreadDirections(kForward, each.count, 30.f);
    ASSERT_EQ(directions.size(), each.degrees.size()) << each.count;
    for (size_t i = 0; i < directions.size(); ++i) {
      EXPECT_NEAR(SignedAngle(kForward, directions[i], kUp), each.degrees[i], 1e-3f) << each.count;
    }
  }
}

// SetUp makes only the pool; each test creates its own robots, because a loadout has to be changed
// before the robot is built from it.
class WeaponPartsTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    pool = Spawn("use: weapons/bullet_pool")->Get<BulletPoolManager>();
  }
  static Ref<BulletBase> Template(std::string_view name) {
    return Content::Load<SceneObject>(fmt::format("weapons/projectiles/{}", name))->Get<BulletBase>();
  }
  /// Two robots facing each other, the target unable to fire back.
  void Duel(float distance) {
    // The target is on another team and has far more health than a few hits can take, so it stays
    // alive as something to measure damage on.
    player = Robot("player", true);
    target = Robot("bot", false, Vec3(0.f, 0.f, distance));
    target->object()->Get<AIBotController>()->SetEnabled(false);
    target->SetTeamId(1);
    target->SetDisarmed(true);
    target->SetMaxHealth(1e6f);
  }
  Ref<CommonGun> PlayerGun() const { return player->object()->GetInChildren<CommonGun>(Inactive::Include); }

  Ref<BulletPoolManager> pool;
  Ref<QZRobot> player, target;
};

TEST_F(WeaponPartsTest, AxesOfTheFrameAddUpWithoutNormalising) {
  const Ref<SceneObject> frame = Spawn("rotation: [0, 90, 0]");
  struct Case {
    std::vector<QZAxis> axes;
    Vec3 sum;
  };
  // The frame is turned 90 degrees about Y, so its forward is world +X and its right is world -Z.
  // Down plus backward twice gives (-2, -1, 0): repeated axes count each time, and opposite ones
  // cancel to zero.
  for (const Case& each :
       {Case{{QZAxis::Up, QZAxis::Forward}, {1, 1, 0}}, Case{{QZAxis::Right, QZAxis::Left}, {0, 0, 0}},
        Case{{QZAxis::Down, QZAxis::Backward, QZAxis::Backward}, {-2, -1, 0}}, Case{{}, {0, 0, 0}}}) {
    const Vec3 sum = PartBehaviour::GetAxis(each.axes, *frame);
    EXPECT_NEAR(Distance(sum, each.sum), 0.f, 1e-5f);
  }
}

TEST_F(WeaponPartsTest, APooledCopyComesBackAndTemplatesNeverShare) {
  const Ref<BulletBase> bullet = Template("bullet"), pellet = Template("pellet");
  const Ref<BulletBase> first = pool->Get(bullet);
  pool->Release(bullet, first);
  EXPECT_FALSE(first->object()->IsActive());
  // An idle copy of the bullet is waiting at this point, so a pool that ignored the template would
  // hand it out as a pellet.
  EXPECT_NE(pool->Get(pellet), first) << "another template makes its own";
  EXPECT_EQ(pool->Get(bullet), first);
  EXPECT_TRUE(first->object()->IsActive());
  EXPECT_EQ(pool->IdleCount(bullet), 0);
  EXPECT_FALSE(pool->Get(Ref<BulletBase>()));
  EXPECT_TRUE(WasLogged("Prefab is null when calling PoolManager.Get."));
}

TEST_F(WeaponPartsTest, AnEffectReturnsOnceItHasDiedAndNotWhenReleasedEarly) {
  const Ref<VFXReturnPool> hit = Content::Load<SceneObject>("weapons/explosions/hit")->Get<VFXReturnPool>();
  const Ref<VFXReturnPool> copy = pool->Get(hit);
  copy->PlayThenReturn(hit);
  RunSeconds(2.f);
  EXPECT_EQ(pool->IdleCount(hit), 1);
  const Ref<VFXReturnPool> again = pool->Get(hit);
  EXPECT_EQ(again, copy);
  again->PlayThenReturn(hit);
  pool->Release(hit, again);  // Taken back while it still plays: its wait ends with it.
  RunSeconds(2.f);
  // If the early release left the wait running, the copy would be returned a second time and the
  // count would be 2, letting two later users receive the same effect.
  EXPECT_EQ(pool->IdleCount(hit), 1);
}

TEST_F(WeaponPartsTest, ABulletWhosePartIsGoneHurtsNobodyButStillGoesHome) {
  Loadout("upper_2")->SetValue(nullptr);
  Duel(12.f);
  player->SetDisarmed(true);  // Only the bullets of this test fly.
  const Ref<CommonGun> gun = PlayerGun();
  ASSERT_TRUE(gun);
  const Ref<BulletBase> original = gun->BulletPrefab();
  const auto fire = [&] {
    const Ref<BulletBase> bullet = pool->Get(original);
    bullet->object()->SetPose(Vec3(0.f, 1.2f, 4.f), kNoRotation);
    // The callback holds the template itself rather than asking the gun for it, so the bullet can
    // still be returned after the gun is destroyed.
    bullet->Init([this, original](Ref<BulletBase> done) { pool->Release(original, done); }, gun);
  };
  RunSeconds(0.5f);
  fire();
  RunSeconds(1.f);
  const float afterOne = target->Health();
  EXPECT_LT(afterOne, 1e6f) << "a bullet of a living gun hurts";
  EXPECT_EQ(pool->IdleCount(original), 1);
  fire();
  // The second bullet has been launched but still has about eight units to fly, so it arrives when
  // its gun no longer exists.
  Destroy(gun->object());
  RunSeconds(1.f);
  EXPECT_EQ(target->Health(), afterOne);
  EXPECT_EQ(pool->IdleCount(original), 1) << "it burst and went back to the pool";
}

TEST_F(WeaponPartsTest, ADisarmedRobotHoldsItsFire) {
  Loadout("upper_2")->SetValue(nullptr);
  Duel(7.f);
  player->SetDisarmed(true);
  RunSeconds(5.f);
  EXPECT_EQ(target->Health(), 1e6f) << "neither the start delay nor a running volley arms it";
  player->SetDisarmed(false);
  // Firing again shows that the five quiet seconds came from being disarmed, not from a target out
  // of reach.
  EXPECT_TRUE(RunUntil([&] { return target->Health() < 1e6f; }, 3.f));
}

TEST_F(WeaponPartsTest, AGunTakesItsSideAgainWhenItStarts) {
  Loadout("upper_2")->SetValue(nullptr);
  player = Robot("player", true);
  // As a spawner does: the layer comes after the parts were built and enabled.
  player->object()->SetLayerWithChildren(LayerOf("EnemyPart"));
  RunFrames(1);
  // The robot was built as a player, so a mask kept from then would have these two layers the
  // other way round and the gun would hit its own side.
  EXPECT_TRUE(PlayerGun()->HitLayerMaskPartOnly().Contains(LayerOf("PlayerPart")));
  EXPECT_FALSE(PlayerGun()->HitLayerMaskPartOnly().Contains(LayerOf("EnemyPart")));
}

}  // namespace
}  // namespace qz
