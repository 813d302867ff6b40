/*
 * Builds robots from the loadout and checks what they consist of, what they announce on the event
 * bus, and how they change when a slot or the whole body is built again. Further tests cover the
 * lists of robots, boosters and scores, the radar, and how stuns and disarming act on the car and
 * guns. References taken before a rebuild are kept on purpose: they turn false once the old object
 * is destroyed. Destruction takes effect as frames run, so the tests step some before they look.
 */
#include "engine/physics/collider.h"
#include "game/skills/effects/combat_effect_controller.h"
#include "game/skills/effects/kinds/stun_effect.h"
#include "game/weapons/part_behaviour.h"
#include "robot_fixture.h"

namespace qz {
namespace {

// The codes of the events in the order they came; isInit gets an entry for spawns only, so the two
// lists can differ in length.
struct Raised {
  std::vector<std::string> codes;
  std::vector<bool> isInit;
};

// The handlers write into the caller's struct by reference, so it has to outlive them. Assigning
// an empty value to it clears the record without a new subscription.
void Listen(Object& owner, Raised& raised) {
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelSpawned, &owner, [&raised](const EventParams& params) {
    raised.codes.push_back("spawned");
    raised.isInit.push_back(params.Get<bool>(2));
  });
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnModelDespawned, &owner,
                                   [&raised] { raised.codes.push_back("despawned"); });
  GameEventHandler::AddActionEvent(CompetitorStatusEventCode::OnCompetitorJoined, &owner,
                                   [&raised] { raised.codes.push_back("joined"); });
}

TEST_F(RobotTest, AFirstBuildSpawnsEverySlotAndARebuildReplacesTheBody) {
  const Ref<SceneObject> listener = SceneObject::Create("Listener");
  Raised raised;
  // Subscribed before the robot exists, because its first events are raised while it is being
  // created.
  Listen(*listener, raised);
  const Ref<QZRobot> robot = Robot("player", true);

  EXPECT_EQ(robot->object()->name(), "Robot_player");
  EXPECT_EQ(raised.codes, (std::vector<std::string>{"spawned", "joined"}));
  EXPECT_EQ(raised.isInit, std::vector<bool>{true});
  // Health comes from the stats before anyone hears of the body.
  const float health = Content::Load<QZRobotStatsSO>("parts/loadout/PlayerRobotStats")->stats()->GetHealth().value;
  EXPECT_GT(health, 0.f);
  EXPECT_EQ(robot->Health(), health);

  // The body, then each filled slot in the chassis's order; a wheel slot has a wheel at each of its two points.
  const auto slots = [&] {
    // Reads the robot's list anew at each call, so the same comparison serves before and after the
    // rebuild.
    std::vector<std::pair<QZPartSlot, size_t>> found;
    for (const QZRobot::Part& entry : robot->PartInstances())
      found.emplace_back(entry.PartSlotType, entry.Parts.size());
    return found;
  };
  const std::vector<std::pair<QZPartSlot, size_t>> expected{{QZPartSlot::Body, 1},
                                                            {QZPartSlot::Upper_1, 1},
                                                            {QZPartSlot::Upper_2, 1},
                                                            {QZPartSlot::Wheels_1, 2},
                                                            {QZPartSlot::Wheels_2, 2}};
  EXPECT_EQ(slots(), expected);
  // Index 1 is Upper_1, right after the body in the order checked above.
  const Ref<QZPart> gun = robot->PartInstances()[1].Parts[0];
  EXPECT_EQ(gun->PartSO(), Content::Load<QZPartSO>("parts/guns/pea_shooter"));
  EXPECT_EQ(LayerName(gun->object()->layer()), "PlayerPart");
  EXPECT_EQ(robot->ChassisInstanceTransform()->name(), "Robot_player");

  const Ref<CarPhysics> oldCar = robot->ChassisInstance()->CarPhysics();
  // Set to a value unlike the full health, so that keeping it can be told from filling it up
  // again.
  robot->SetHealth(10.f);
  raised = {};
  robot->BuildRobot(false);
  RunFrames();
  EXPECT_EQ(raised.codes, (std::vector<std::string>{"despawned", "spawned", "joined"}));
  EXPECT_EQ(raised.isInit, std::vector<bool>{false});
  EXPECT_FALSE(oldCar);
  EXPECT_FALSE(gun);
  EXPECT_EQ(slots(), expected);
  // A rebuild keeps health and lets the new car move at once; a first build waits for the level to start.
  EXPECT_EQ(robot->Health(), 10.f);
  EXPECT_TRUE(robot->ChassisInstance()->CarPhysics()->CanMove());
}

TEST_F(RobotTest, APreviewRobotIsListedButNeverFights) {
  const Ref<QZRobot> fighter = Robot("player", true);
  const Ref<QZRobot> preview = Spawn("use: robots/preview")->Get<QZRobot>();
  RunFrames();
  ASSERT_TRUE(preview->ChassisInstance());
  EXPECT_NE(std::ranges::find(QZRobot::allRobots(), preview), QZRobot::allRobots().end());
  EXPECT_EQ(QZRobot::allFightingRobots(), std::vector<Ref<QZRobot>>{fighter});
  EXPECT_FALSE(preview->ActiveSkillCaster());
  for (const QZRobot::Part& entry : preview->PartInstances()) {
    // The check is for mounted parts only; the body's own colliders are left out of it.
    if (entry.PartSlotType == QZPartSlot::Body) continue;
    for (const Ref<QZPart>& part : entry.Parts) {
      // Inactive children count too, so a collider on a hidden piece cannot slip through.
      for (const Ref<Collider>& collider : part->GetAllInChildren<Collider>(Inactive::Include)) {
        EXPECT_FALSE(collider->IsEnabled());
      }
    }
  }
  preview->object()->SetActive(false);
  Destroy(preview->object());
  // The destroyed robot must leave the static list, which would otherwise carry it into later
  // lookups.
  RunFrames();
  EXPECT_EQ(QZRobot::allRobots(), std::vector<Ref<QZRobot>>{fighter});
}

TEST_F(RobotTest, AnEmptiedSlotLosesItsPartsOnRebuildAndANewlyFilledOneWaitsForTheNextBuild) {
  // Emptied before the first build, so the slot gets no entry at all.
  Loadout("upper_2")->SetValue(nullptr);
  const Ref<QZRobot> robot = Robot("player", true);
  const auto entry = [&](QZPartSlot slot) -> const QZRobot::Part* {
    // Gives a pointer into the robot's own list, or null for a slot without an entry; ask again
    // after a build instead of keeping it.
    for (const QZRobot::Part& each : robot->PartInstances()) {
      if (each.PartSlotType == slot) return &each;
    }
    return nullptr;
  };
  EXPECT_FALSE(entry(QZPartSlot::Upper_2));
  Loadout("upper_2")->SetValue(Content::Load<ItemSO>("parts/guns/rattler"));
  robot->RebuildPart(QZPartSlot::Upper_2);
  // Rebuilding one slot does not create an entry that the full build left out.
  EXPECT_FALSE(entry(QZPartSlot::Upper_2));

  // Emptying a built slot and rebuilding it clears it, where the part would be missing.
  const Ref<QZPart> gun = entry(QZPartSlot::Upper_1)->Parts.at(0);
  Loadout("upper_1")->SetValue(nullptr);
  robot->BuildPart(QZPartSlot::Upper_1);
  RunFrames();
  EXPECT_FALSE(gun);
  // Unlike a slot that was never filled, this one keeps its entry, with an empty list of parts.
  EXPECT_TRUE(entry(QZPartSlot::Upper_1)->Parts.empty());

  // A slot that this chassis has no points for.
  ExpectError("There's no slot Front_2 on the chassis");
  robot->RebuildPart(QZPartSlot::Front_2);
}

TEST_F(RobotTest, BoostersAreCountedByKindAndTheStrongestScoreIsShared) {
  const Ref<QZRobot> a = Robot("player", true);
  const Ref<QZRobot> b = Robot("bot", false, {6, 0, 0}, "EnemyPart");
  // Three of one kind and one of another make a total of four, and a kind never taken reads 0.
  for (int i = 0; i < 3; ++i) a->ConsumeBooster(PvPBoosterType::Speed);
  a->ConsumeBooster(PvPBoosterType::Hp);
  EXPECT_EQ(a->GetNumOfConsumedBoosters(PvPBoosterType::Speed), 3);
  EXPECT_EQ(a->GetNumOfConsumedBoosters(PvPBoosterType::Giant), 0);
  EXPECT_EQ(a->GetTotalNumOfConsumedBoosters(), 4);

  a->CalcHighestOverallScore({a, b});
  // The highest score of the two is the first robot's own, so the bot's is no greater.
  EXPECT_EQ(a->HighestOverallScore(), a->RobotStatsSO()->value());
  EXPECT_GT(a->HighestOverallScore(), 0.f);
  EXPECT_EQ(a->GetPointType(), PointType::OpponentPoint);
  EXPECT_TRUE(a->IsAvailable());
  EXPECT_EQ(a->GetTargetPoint(), a->ChassisInstanceTransform()->Position());
}

TEST_F(RobotTest, ARobotsPiecesNeverMeetAndItsRivalsAreSeenInFrontOnly) {
  // A robot's pieces share a layer, so a layer that collided with itself would make them push
  // against each other.
  EXPECT_FALSE(Physics::LayersCollide(LayerOf("PlayerPart"), LayerOf("PlayerPart")));
  EXPECT_FALSE(Physics::LayersCollide(LayerOf("EnemyPart"), LayerOf("EnemyPart")));
  EXPECT_TRUE(Physics::LayersCollide(LayerOf("PlayerPart"), LayerOf("EnemyPart")));

  // The bot looks along +Z; its radar reaches 14 units in a cone of 120 degrees.
  const Ref<QZRobot> bot = Robot("bot", false, {0, 0, 0}, "EnemyPart");
  // About 8.5 units away and 21 degrees off the bot's line of sight, within the 60 degrees on
  // either side. The next robot is near enough but directly behind, and the last is straight ahead
  // but 20 units away.
  const Ref<QZRobot> ahead = Robot("player", true, {3, 0, 8});
  const Ref<QZRobot> behind = Robot("bot2", false, {0, 0, -8}, "PlayerPart");
  const Ref<QZRobot> far = Robot("bot3", false, {0, 0, 20}, "PlayerPart");
  // The argument is the robot that looks, and the one called on is the robot that is seen.
  EXPECT_TRUE(ahead->IsRobotReached(*bot));
  EXPECT_FALSE(behind->IsRobotReached(*bot));
  EXPECT_FALSE(far->IsRobotReached(*bot));
  EXPECT_FALSE(bot->IsRobotReached(*ahead)) << "the player has no radar";
}

TEST_F(RobotTest, AStunStopsTheCarAndIsToldOnTheBus) {
  const Ref<QZRobot> robot = Robot("player", true);
  // After a first build the car cannot move until the level starts, and the stun could not be seen
  // to stop it.
  StartLevel();
  RunFrames();
  std::vector<std::string> told;
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnRobotEffectApplied, robot.get(),
                                   [&] { told.push_back("applied"); });
  GameEventHandler::AddActionEvent(RobotStatusEventCode::OnRobotEffectRemoved, robot.get(),
                                   [&] { told.push_back("removed"); });
  const Ref<CarPhysics> car = robot->ChassisInstance()->CarPhysics();
  ASSERT_TRUE(car->CanMove());
  robot->CombatEffectController()->ApplyEffect(std::make_shared<StunEffect>(1.f, false, nullptr, true));
  EXPECT_TRUE(robot->IsStunned());
  EXPECT_FALSE(car->CanMove());
  // An exact comparison, so no other effect may be set beside the stun.
  EXPECT_EQ(robot->CombatEffectStatuses(), static_cast<int>(CombatEffectStatuses::Stunned));
  // Outlasts the stun of one second, which must end by itself and give the car back.
  RunSeconds(1.2f);
  EXPECT_TRUE(car->CanMove());
  EXPECT_EQ(told, (std::vector<std::string>{"applied", "removed"}));

  // Two votes to disarm need two to arm again; meanwhile no gun works.
  const auto gunsOn = [&] {
    int on = 0;
    for (const Ref<PartBehaviour>& each : robot->GetAllInChildren<PartBehaviour>(Inactive::Include))
      on += each->IsEnabled();
    return on;
  };
  // The guns come on only some time after the start, so this wait is needed before both can be
  // counted.
  RunSeconds(3.f);
  ASSERT_EQ(gunsOn(), 2);
  // The votes go 2, then 1, which still disarms, then 0, which brings both guns back.
  robot->SetDisarmed(true);
  robot->SetDisarmed(true);
  EXPECT_EQ(gunsOn(), 0);
  robot->SetDisarmed(false);
  EXPECT_TRUE(robot->IsDisarmed());
  EXPECT_EQ(gunsOn(), 0);
  robot->SetDisarmed(false);
  EXPECT_EQ(gunsOn(), 2);
}

}  // namespace
}  // namespace qz
