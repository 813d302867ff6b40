/*
 * Checks stage props that give way: trees, glass walls, bridges and scaffolds, and the high ground
 * and navigation links that depend on them. Props break through physical contact, through direct
 * calls, or through part-collision events sent on the game event bus as a weapon's hit would be.
 * The tests then run game time to see the fall, the clean-up and whether the way up has opened.
 * Robots and level start come from the robot fixture.
 */
#include "engine/navigation/nav_link.h"
#include "engine/navigation/nav_modifier.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "game/robot/robot_fixture.h"
#include "game/stage/collapsible/collapsible_object.h"
#include "game/stage/collapsible/glass_wall.h"
#include "game/stage/collapsible/tumbling_prop.h"
#include "game/stage/navigation/high_ground.h"
#include "game/stage/obstacles/props/obstacle_break.h"
#include "game/stage/obstacles/props/pulley_anchor.h"

namespace qz {
namespace {

class CollapsiblePropsTest : public RobotTest {
 protected:
  // Counts by name across the scenes, not under one tree, so the total grows as further trees fall
  // in the same test.
  static size_t Stumps() {
    return std::ranges::count_if(FindAllInScenes<Mesh>(),
                                 [](const Ref<Mesh>& mesh) { return mesh->object()->name().starts_with("PalmStump"); });
  }
  // Spawns a stage prop by its template name and moves it into place before any frame has run.
  Ref<SceneObject> Prop(std::string_view use, Vec3 at) {
    const Ref<SceneObject> object = Spawn(fmt::format("use: stages/props/{}", use));
    object->SetPosition(at);
    return object;
  }
};

TEST_F(CollapsiblePropsTest, APalmTreeIsThrownAwayFromTheRobotThatRamsItAndLeavesItsStump) {
  Spawn("use: weapons/bullet_pool");
  const Ref<SceneObject> tree = Prop("palm_tree", {0.f, 0.f, 6.f});
  const Ref<CollapsibleTree> palm = tree->Get<CollapsibleTree>();
  const Ref<QZRobot> robot = Robot("player", true, {0.f, 0.f, 2.f}, "PlayerPart");
  StartLevel();
  // Sets the robot down 1.2 units short of the tree, on its -z side, so being thrown away from it
  // means moving towards +z, past the 6.3 checked below.
  robot->ChassisInstance()->RobotBaseBody()->SetPosition({0.f, 0.f, 4.8f});
  RunSeconds(0.25f);
  ASSERT_TRUE(palm->IsCollapsed());
  EXPECT_GT(tree->Position().z, 6.3f) << "thrown away from the robot";
  EXPECT_GT(tree->Position().y, 0.3f) << "hopping";
  // 0.25 + 0.4 = 0.65 s since the hit, which is past the half second the fall takes.
  RunSeconds(0.4f);
  EXPECT_FALSE(tree->IsActive()) << "gone after half a second";
  EXPECT_EQ(Stumps(), 1u);

  const Ref<SceneObject> shot = Prop("palm_tree", {10.f, 0.f, 0.f});
  shot->Get<CollapsibleTree>()->ReceiveDamage(*robot->PartInstances().at(1).Parts.at(0), 0.f);
  RunSeconds(0.25f);
  EXPECT_NEAR(shot->Position().x, 10.f, 1e-3f) << "a shot tree jumps straight up";
  // The tree is already in the air from the shot. One stump from each tree makes 2; a second fall
  // of this one would make 3.
  shot->Get<CollapsibleTree>()->Collapse(kForward);
  RunSeconds(0.4f);
  EXPECT_EQ(Stumps(), 2u) << "a second hit during the fall does nothing more";
}

TEST_F(CollapsiblePropsTest, AGlassWallBreaksWhenAPaneIsTouchedAndEachPaneFallsAndVanishes) {
  const Ref<SceneObject> wall = Prop("glass_wall", {0.f, 0.f, 6.f});
  const Ref<WallGlassHandle> glass = wall->Get<WallGlassHandle>();
  const Ref<SceneObject> pane = wall->FindChild("Panes/Pane2");
  const Ref<QZRobot> robot = Robot("player", true, {0.f, 0.f, 0.f}, "PlayerPart");
  StartLevel();
  RunSeconds(0.5f);
  ASSERT_FALSE(glass->IsBroken()) << "the panes hang without touching anything";
  // A weapon's hit on something else releases nothing.
  const Ref<QZPart> gun = robot->PartInstances().at(1).Parts.at(0);
  const Ref<RigidBody> other = robot->ChassisInstance()->RobotBaseBody();
  // The hit names the robot's own chassis body, which is not a pane, so the wall has to ignore it.
  GameEventHandler::Invoke(CollisionEventCode::OnPartCollide, gun, CollisionInfo(other, kForward, kZero), 0.f);
  GameEventHandler::Invoke(CollisionEventCode::OnPartCollide, gun, nullptr, nullptr);  // Without its hit: ignored.
  RunFrames(2);
  EXPECT_FALSE(glass->IsBroken());
  // The same event with a pane's body breaks the wall within the call: the checks below run before
  // another frame.
  GameEventHandler::Invoke(CollisionEventCode::OnPartCollide, gun,
                           CollisionInfo(pane->Get<RigidBody>(), kForward, pane->Position()), 0.f);
  EXPECT_TRUE(glass->IsBroken());
  EXPECT_FALSE(wall->FindChild("Whole")->IsActive());
  EXPECT_TRUE(wall->FindChild("Panes/Pane6")->Get<Mesh>()->IsEnabled()) << "every pane shows";
  RunSeconds(0.5f);
  EXPECT_LT(pane->Position().y, 0.7f) << "the released pane falls";
  EXPECT_NEAR(wall->FindChild("Panes/Pane5")->Position().y, 7.92f - 6.f, 0.01f) << "the others hang on";
  // 0.5 + 2.2 = 2.7 s since the release, just past the pane's 2.5 s.
  RunSeconds(2.2f);
  EXPECT_FALSE(wall->FindChild("Panes/Pane2")) << "gone 2.5 s after its release";
  // Driving into the rest knocks them loose too.
  robot->ChassisInstance()->RobotBaseBody()->SetPosition({-2.f, 0.f, 5.f});
  // From z = 5 at 6 units a second, the wall at z = 6 is about 0.17 s away, well within the half
  // second that follows.
  robot->ChassisInstance()->RobotBaseBody()->SetVelocity({0.f, 0.f, 6.f});
  RunSeconds(0.5f);
  EXPECT_TRUE(wall->FindChild("Panes/Pane1")->Get<RigidBody>()->useGravity()) << "rammed loose";
}

TEST_F(CollapsiblePropsTest, ADockBridgeComesDownIntoARampOnceItsPropsAreShotAwayAndOpensTheDock) {
  // The yard's box is 1 high and centred at -0.5, so its top is the ground at y = 0. The surface
  // and the dock share one root, so the bridge can be looked up by name below.
  const Ref<SceneObject> stage = Spawn(R"(
components: [NavSurface: {}]
children:
  - {name: Yard, components: [BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}]}
  - {use: stages/props/dock_bridge}
)");
  const Ref<CollapsibleBridge> bridge = stage->FindDescendant("Deck")->Get<CollapsibleBridge>();
  const Ref<HighGround> dock = stage->FindDescendant("Dock")->Get<HighGround>();
  const Ref<QZRobot> robot = Robot("player", true, {0.f, 0.f, 14.f}, "PlayerPart");
  StartLevel();
  RunSeconds(1.f);
  EXPECT_FALSE(bridge->IsCollapsed()) << "held out on its crates";
  EXPECT_FALSE(dock->IsReachable());
  EXPECT_EQ(dock->GetAlternativeTargetPoint(), stage->FindDescendant("PostWest")->Position())
      << "the prop to shoot away";
  NavPath path;
  // A search can succeed with a path that stops short of its goal, so completeness is checked too,
  // here and after the collapse.
  EXPECT_FALSE(navigation::FindPath({0.f, 0.f, 14.f}, {0.f, 1.5f, -3.f}, path) && path.IsComplete());
  Hit(robot, robot);  // Weapons hitting elsewhere break nothing.
  for (const char* crate : {"PostWest", "PostEast"}) {
    const Ref<RigidBody> body = stage->FindDescendant(crate)->Get<RigidBody>();
    const Ref<QZPart> gun = robot->PartInstances().at(1).Parts.at(0);
    // The limit of 20 shots keeps a crate that will not break from hanging the test; the count of
    // broken obstacles below fails instead.
    for (int shot = 0; shot < 20 && !body->object()->Get<ObstacleBreak>()->IsBroken(); ++shot) {
      GameEventHandler::Invoke(CollisionEventCode::OnPartCollide, gun, CollisionInfo(body, kForward, body->Position()),
                               0.f);
    }
  }
  EXPECT_EQ(bridge->GetBrokenObstacles().size(), 2u);
  // With both crates gone there is nothing left to aim at, and the zero vector stands for that.
  EXPECT_EQ(bridge->GetCollapsiblePoint(), Vec3(0.f)) << "no support left";
  // Time for the deck to fall and settle; the ramp, its navigation area and the open dock are
  // checked only after that.
  RunSeconds(3.f);
  ASSERT_TRUE(bridge->IsCollapsed());
  EXPECT_TRUE(bridge->object()->Get<RigidBody>()->IsKinematic()) << "it stays where it landed";
  EXPECT_GT(Angle(bridge->object()->Rotation(), kNoRotation), 5.f) << "a ramp";
  EXPECT_EQ(bridge->object()->Get<NavModifier>()->area, NavArea{2});
  EXPECT_TRUE(dock->IsReachable());
  EXPECT_TRUE(navigation::FindPath({0.f, 0.f, 14.f}, {0.f, 1.5f, -3.f}, path) && path.IsComplete()) << "up the ramp";
  bridge->ForceCollapse();  // Nothing is left to break.
}

TEST_F(CollapsiblePropsTest, AScaffoldAndAHangingBridgeComeDownWithTheirPulleyAnchors) {
  // Each collapsible hangs on its own anchor, so one can be brought down while the other stays up.
  // The high ground lists both.
  const Ref<SceneObject> root = Spawn(R"(
children:
  - {name: AnchorA, position: [2, 0.5, 0], components: [PulleyAnchor: {m_GroundLayer: all}]}
  - {name: AnchorB, position: [-2, 0.5, 0], components: [PulleyAnchor: {m_GroundLayer: all}]}
  - {name: Hanging, components: [RigidBody: {kinematic: true}, CollapsibleBridge: {m_PulleyAnchor: ../AnchorA, m_Rigidbody: .}]}
  - {name: Scaffold, components: [CollapsibleScaffold: {m_PulleyAnchor: ../AnchorB}]}
  - {name: Top, components: [HighGround: {m_CollapsibleBridges: [../Hanging, ../Scaffold]}]}
)");
  const Ref<CollapsibleScaffold> scaffold = root->FindChild("Scaffold")->Get<CollapsibleScaffold>();
  const Ref<HighGround> top = root->FindChild("Top")->Get<HighGround>();
  RunFrames(2);
  EXPECT_EQ(root->FindChild("Hanging")->Get<CollapsibleBridge>()->GetCollapsiblePoint(), Vec3(2.f, 0.5f, 0.f));
  EXPECT_FALSE(scaffold->IsCollapsed());
  // Breaks only AnchorB. The scaffold comes down within this call, with no frame in between.
  root->FindChild("AnchorB")->Get<PulleyAnchor>()->TestBreak();
  EXPECT_TRUE(scaffold->IsCollapsed());
  EXPECT_FALSE(top->IsReachable()) << "the hanging bridge is still up";
  // The target is the collapsible point of the hanging bridge, which is the position of its
  // anchor, AnchorA.
  EXPECT_EQ(top->GetAlternativeTargetPoint(), Vec3(2.f, 0.5f, 0.f)) << "the first bridge still standing";
}

TEST_F(CollapsiblePropsTest, HighGroundWithoutBridgesIsReachable) {
  // With no bridge to wait for, the ground counts as reachable at once and has no target to offer,
  // hence the zero vector.
  const Ref<HighGround> top = Spawn("components: [HighGround]")->Get<HighGround>();
  EXPECT_TRUE(top->IsReachable());
  EXPECT_EQ(top->GetAlternativeTargetPoint(), Vec3(0.f));
}

TEST_F(CollapsiblePropsTest, ANavigationLinkFollowsItsEndsAndKeepsItsLengthWhenLimited) {
  // The link object stands at x = 3, away from both ends, so the checks show that its world ends
  // come from the From and To objects and not from its own position.
  const Ref<SceneObject> root = Spawn(R"(
children:
  - {name: From, position: [0, 0, 0]}
  - {name: To, position: [0, 0, 5]}
  - name: Link
    position: [3, 0, 0]
    components:
      - NavLink: {}
      - LinkingNavMeshSurface: {startPoint: ../From, endPoint: ../To, navMeshLink: ., isDistanceLimit: true}
)");
  const Ref<NavLink> link = root->FindChild("Link")->Get<NavLink>();
  RunFrames(2);
  EXPECT_LT(Distance(link->WorldStart(), kZero), 1e-4f);
  EXPECT_LT(Distance(link->WorldEnd(), {0.f, 0.f, 5.f}), 1e-4f);
  // The end point is now 10 away along x, but the limit holds the link to its first length of 5,
  // so it ends at (5, 0, 0).
  root->FindChild("To")->SetPosition({10.f, 0.f, 0.f});
  RunFrames(2);
  EXPECT_LT(Distance(link->WorldEnd(), {5.f, 0.f, 0.f}), 1e-4f) << "its first length, toward the end point";
}

}  // namespace
}  // namespace qz
