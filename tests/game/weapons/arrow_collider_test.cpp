#include "game/weapons/projectiles/arrow_collider.h"
#include "engine/physics/rigid_body.h"
#include "game/ai/ai_bot_controller.h"
#include "game/robot/robot_fixture.h"
#include "game/weapons/guns/gun_base.h"

namespace qz {
namespace {

/// Arrows of a stand-in crossbow, the player's first gun, shot at what a case puts in their way.
class CrossbowArrowTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    shooter = Robot("player", true);
    bow = shooter->object()->GetInChildren<GunBase>(Inactive::Include);
    for (int i = 0; i < 10; ++i) stuck->push_back(Spawn(fmt::format("name: Stuck{}\nactive: false", i)));
    GameEventHandler::AddActionEvent(CollisionEventCode::OnPartCollide, shooter.get(),
                                     [this](const EventParams& params) { hits.push_back(params.GetNumber(2)); });
  }
  /// An arrow at `from`, flying along +Z.
  Ref<ArrowCollider> Shoot(Vec3 from) {
    const Ref<ArrowCollider> arrow = Spawn("use: weapons/projectiles/arrow")->Get<ArrowCollider>();
    arrow->object()->SetPosition(from);
    arrow->object()->SetLayer(shooter->RobotLayer());
    arrow->SetPartBehaviour(bow);
    arrow->SetAttachedArrowQueue(stuck);
    arrow->Reset();
    arrow->Launch(0.f);
    return arrow;
  }

  Ref<QZRobot> shooter;
  Ref<GunBase> bow;
  std::shared_ptr<AttachedArrowQueue> stuck = std::make_shared<AttachedArrowQueue>();
  std::vector<float> hits;
};

// An arrow in flight needs nothing more of its crossbow, whose logic goes at its robot's death.
TEST_F(CrossbowArrowTest, AnArrowSticksInARobotAndHitsItOnce) {
  const Ref<QZRobot> target = Robot("bot", false, Vec3(0.f, 0.f, 6.f), "EnemyPart");
  target->object()->Get<AIBotController>()->SetEnabled(false);
  const Ref<ArrowCollider> arrow = Shoot(Vec3(0.f, 0.9f, 1.5f));
  DestroyComponentNow(bow);
  ASSERT_TRUE(RunUntil([&] { return arrow->HasCollided(); }, 2.f));
  RunFrames(2);
  EXPECT_EQ(hits, std::vector<float>{5.f});
  EXPECT_FALSE(arrow->object()->IsActiveSelf());
  const Ref<SceneObject> copy = stuck->back();
  EXPECT_TRUE(copy->IsActiveSelf());
  EXPECT_TRUE(copy->IsUnder(target->object())) << "it rides with what it hit";
}

// The ground keeps a copy and takes no hit; a wall keeps none; either way the arrow is spent.
TEST_F(CrossbowArrowTest, GroundKeepsTheArrowAndAWallDropsIt) {
  struct Case {
    const char* tag;
    bool keepsCopy;
  };
  for (const Case& each : {Case{"Ground", true}, Case{"Wall", false}}) {
    const Ref<SceneObject> block = Spawn(
        fmt::format("tag: {0}\nlayer: {0}\nposition: [0, 1, 5]\ncomponents: [{{BoxCollider: [4, 2, 1]}}]", each.tag));
    const Ref<SceneObject> next = stuck->front();
    const Ref<ArrowCollider> arrow = Shoot(Vec3(0.f, 1.f, 1.5f));
    ASSERT_TRUE(RunUntil([&] { return arrow->HasCollided(); }, 2.f)) << each.tag;
    EXPECT_EQ(next->IsActiveSelf(), each.keepsCopy) << each.tag;
    EXPECT_FALSE(arrow->object()->IsActiveSelf()) << each.tag;
    Destroy(block);
    RunFrames(1);
  }
  EXPECT_TRUE(hits.empty());
}

// With ten copies shared, the eleventh stuck arrow takes the first one's copy from where it was.
TEST_F(CrossbowArrowTest, TheEleventhStuckArrowTakesTheOldestCopy) {
  Spawn("tag: Ground\nlayer: Ground\nposition: [0, 1, 5]\ncomponents: [{BoxCollider: [30, 2, 1]}]");
  const Ref<SceneObject> first = stuck->front();
  for (int i = 0; i < 11; ++i) {
    const Ref<ArrowCollider> arrow = Shoot(Vec3(-10.f + 2.f * static_cast<float>(i), 1.f, 1.5f));
    ASSERT_TRUE(RunUntil([&] { return arrow->HasCollided(); }, 2.f)) << i;
  }
  EXPECT_GT(first->Position().x, 9.f) << "moved to the last arrow's place";
  EXPECT_EQ(stuck->back(), first);
}

}  // namespace
}  // namespace qz
