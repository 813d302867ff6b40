/*
 * Exercises curves and point paths, box placement, path following, the on-screen joystick,
 * ragdolls, the force-driven character, stored preferences and object pools. Most tests spawn a
 * small scene from text, run frames or seconds, and read the result back from the components. The
 * joystick tests feed a pointer through Input, and the stick passes the drag on through a shared
 * data asset that other components read by the same name. Many expected numbers follow from the
 * spawned positions and sizes, so the two have to be changed together.
 */
#include "engine/effects/lines/line_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/ui/graphics/image.h"
#include "game/framework/movement/force_based_character_controller.h"
#include "game/framework/movement/virtual_joy_stick.h"
#include "game/framework/paths/bezier.h"
#include "game/framework/paths/object_placer.h"
#include "game/framework/paths/path_steering.h"
#include "game/framework/values/object_pooling.h"
#include "game/framework/values/player_pref_persistent.h"
#include "support/engine_test.h"

namespace qz {
namespace {

using Paths = EngineTest;

TEST_F(Paths, CurveFeedsItsLineAndItsLoft) {
  const auto curve = Spawn(R"(
    components:
      - Bezier:
          controlPoints:
            - {}
            - {position: [0, 0, 3], inTangentHandle: [0, 0, 2], outTangentHandle: [0, 0, 4]}
            - {position: [0, 0, 6], inTangentHandle: [0, 0, 5]}
      - LineRenderer
      - BezierLineRenderer: {autoUpdate: true}
      - BezierLoft)")
                         ->Get<Bezier>();
  RunFrames();
  // Three control points make two segments of 20 steps each. The line keeps both end points of
  // each segment, 2 * 21 = 42.
  EXPECT_EQ(curve->Get<LineRenderer>()->points.size(), 42u);
  // The loft shares the joint between the segments, which leaves 2 * 20 + 1 = 41 rows of three
  // vertices. Its 40 steps take two triangles each, hence 80 * 3 indices.
  EXPECT_EQ(curve->Get<Mesh>()->CurrentMesh().vertices.size(), 41u * 3);
  EXPECT_EQ(curve->Get<Mesh>()->CurrentMesh().indices.size(), 80u * 3);
  // The fourth of five samples lies halfway along the second segment, whose points and handles run
  // evenly from z 3 to 6, hence 4.5. The second index picks the translation column of the sample's
  // matrix.
  EXPECT_NEAR(curve->GetPoints(5)[3][3].z, 4.5f, 1e-3f);
  // An open curve with three points has segments 0 and 1 only, so asking for segment 2 gives no
  // result.
  EXPECT_FALSE(curve->LocalEvaluate(2, 0.f));
  EXPECT_NEAR(curve->GetApproximateLength(), 6.f, 1e-4f);
  // Two steps measure the curve as two chords through its middle, (0.5, 0.75). Each chord is
  // sqrt(0.25 + 0.5625) = sqrt(0.8125) long.
  EXPECT_NEAR(Bezier::GetApproximateLength(kZero, kUp, kUp + kRight, kRight, 2), 2.f * std::sqrt(0.8125f), 1e-4f);

  curve->loop = true;
  RunFrames();
  // Looping adds a third segment from the last point back to the first, so 3 * 21 = 63 points.
  EXPECT_EQ(curve->Get<LineRenderer>()->points.size(), 63u);

  // A plain path draws a line through its own points, in its own space.
  const auto path = Spawn(R"(
    position: [5, 0, 0]
    components: [{PolyPath: {points: [0, [0, 0, 2], [1, 0, 2]]}}, LineRenderer, PolyPathLineRenderer])");
  path->Get<PolyPathLineRenderer>()->Rebuild();
  // The object stands at x = 5, yet the points come out without that offset. That is only right
  // together with worldSpace being false.
  EXPECT_EQ(path->Get<LineRenderer>()->points, (std::vector<Vec3>{kZero, {0, 0, 2}, {1, 0, 2}}));
  EXPECT_FALSE(path->Get<LineRenderer>()->worldSpace);
}

TEST_F(Paths, BoxPlacerFillsOrLinesACentredGrid) {
  const auto placer =
      Spawn("components: [{BoxObjectPlacer: {size: 3, objectTemplate: {name: Dot}}}]")->Get<BoxObjectPlacer>();
  placer->UpdatePlacing();
  // A size of 3 gives 27 cells, and leaving out the single inner one makes 26. The cells sit at
  // -1, 0 and 1 on each axis, so the first is at the corner (-1, -1, -1).
  EXPECT_EQ(placer->object()->ChildCount(), 26);
  EXPECT_EQ(placer->object()->Child(0)->LocalPosition(), Vec3(-1.f));
  placer->fillInterior = true;
  placer->size = {2.5f, 3.5f, 3.f};
  // Fractional sizes are rounded with halves going to the even number: 2.5 becomes 2, 3.5 becomes
  // 4, and 3 stays.
  EXPECT_EQ(placer->GetObjectCount(), 2 * 4 * 3);
}

// A minimal actor that moves 0.2 for each unit of direction it is given. At unit directions the
// path of 4 + 4 units below takes about 40 updates, so 100 leave ample room to arrive.
struct Walker : Object, IMovingActor {
  void SetMoveDirection(Vec3 direction) override { position += direction * 0.2f; }
  Vec3 GetPosition() const override { return position; }

  Vec3 position;
};

TEST_F(Paths, FollowerWithoutAMeshWalksStraightToTheLastPoint) {
  Walker dot;
  FollowPath follower;
  follower.movingPath = Spawn("components: [{PolyPath: {points: [0, [4, 0, 0], [4, 0, 4]]}}]")->Get<PolyPath>();
  follower.Init(&dot);
  follower.Enable();
  for (int step = 0; step < 100; ++step) follower.Update();
  EXPECT_LT(Distance(dot.position, Vec3(4, 0, 4)), 0.1f);
  EXPECT_TRUE(follower.FoundPath());
  EXPECT_FALSE(follower.CanRun());
}

TEST_F(Paths, JoystickClampsAndTrailsTheFinger) {
  WriteContent("data/stick.yaml", "is: VirtualJoyStickSharedData");
  Spawn("components: [{VirtualJoyStick: {data: stick}}]");
  const auto stick = Content::Load<VirtualJoyStickSharedData>("stick");
  // The press gets a frame of its own, so that the stick takes (100, 100) as the start of the drag
  // before the pointer moves on.
  Input::PressPointer(kMouseFinger, {100, 100});
  RunFrames();
  Input::MovePointer(kMouseFinger, {400, 100});
  RunFrames();
  // The finger is 300 away from the press point but the drag is held to 200, so the clamped point
  // is 100 + 200 = 300 and the normalized drag is exactly 1.
  EXPECT_EQ(stick->NormalizedDrag(), Vec2(1, 0));
  EXPECT_EQ(stick->ClampedCurrentMouse(), Vec2(300, 100));
  stick->MouseDownFollow = true;
  RunFrames();
  // With following on, the press point is pulled along until it is 200 behind the finger: 400 -
  // 200 = 200.
  EXPECT_EQ(stick->MouseDown(), Vec2(200, 100));
}

TEST_F(Paths, AJoystickShowsItsPressPointAndKnobOnlyWhileDragging) {
  WriteContent("data/stick.yaml", "is: VirtualJoyStickSharedData");
  const auto stick = Spawn(R"(
    canvas: 0
    components: [{VirtualJoyStick: {data: stick}}, {VirtualJoyStickVisual: {data: stick, mouseDownImage: ./Down, mouseCurrImage: ./Knob}}]
    children: [{each: [Down, Knob], name: $(it), rect: {size: [80, 80]}, image: {}}])");
  const auto down = stick->FindChild("Down")->Get<Image>(), knob = stick->FindChild("Knob")->Get<Image>();
  RunFrames();
  EXPECT_FALSE(down->IsEnabled() || knob->IsEnabled());
  Input::PressPointer(kMouseFinger, {100, 100});
  RunFrames();
  Input::MovePointer(kMouseFinger, {400, 100});
  RunFrames();
  EXPECT_TRUE(down->IsEnabled() && knob->IsEnabled());
  // The two images are compared with each other, not with the screen, so the result does not
  // depend on where the canvas puts them.
  EXPECT_NEAR(knob->object()->Position().x - down->object()->Position().x, 200.f, 1e-3f) << "held to its drag size";
  Input::ReleasePointer(kMouseFinger, {400, 100});
  RunFrames();
  EXPECT_FALSE(down->IsEnabled() || knob->IsEnabled());
}

TEST_F(Paths, RagdollTakesLessForceFartherAway) {
  const auto doll = Spawn(R"(
    components: [{DragdollController: {pelvis: ./Near, head: ./Far}}]
    children:
      - {name: Near, position: [1, 0, 0], components: [RigidBody]}
      - {name: Far, position: [3, 0, 0], components: [RigidBody]})")
                        ->Get<DragdollController>();
  doll->AddForce(kRight * 4.f, kZero, 2.f, ForceMode::Impulse);
  RunFrames(2);
  // The push of 4 fades to nothing at the radius of 2. Near is 1 away and keeps half, 4 * (1 - 1 /
  // 2) = 2, while Far at 3 is out of reach.
  EXPECT_NEAR(doll->RootRb()->Velocity().x, 2.f, 0.01f);
  EXPECT_EQ(doll->object()->FindChild("Far")->Get<RigidBody>()->Velocity().x, 0.f);

  const auto bare = Spawn(R"(
    components: [{DragdollController: {pelvis: ./Hips, head: ./Head}}]
    children: [{each: [Hips, Head], name: $(it), components: [BoxCollider, RigidBody]}])")
                        ->Get<DragdollController>();
  const Ref<SceneObject> hips = bare->object()->FindChild("Hips");
  // Only the bodies may go here. The colliders stay on their objects.
  bare->DestroyAllRigidbody();
  EXPECT_FALSE(hips->Get<RigidBody>());
  EXPECT_TRUE(hips->Get<Collider>());
  doll->ClearRagdoll();
  EXPECT_FALSE(doll->object()->FindChild("Near")->Get<RigidBody>());
}

TEST_F(Paths, ACharacterIsPushedToItsSpeedTurnsThatWayAndFollowsItsBody) {
  // The floor is 1 thick and centred at -0.5, which puts its top at height 0.
  Spawn("{position: [0, -0.5, 0], components: [{BoxCollider: {size: [200, 1, 200]}}]}");
  const auto walker = Spawn(R"(
    name: Walker
    active: false
    components: [{ForceBasedCharacterController: {rb: ./Body, speed: 4}}]
    children: [{name: Body, position: [0, 0.5, 0], components: [BoxCollider, RigidBody]}])")
                          ->Get<ForceBasedCharacterController>();
  // The body is looked up while the walker is still inactive, because activation renames it and
  // moves it out from under the walker. A later search for the child "Body" would fail.
  const Ref<SceneObject> body = walker->object()->FindChild("Body");
  walker->object()->SetActive(true);
  EXPECT_EQ(body->name(), "Walker_Body");
  EXPECT_FALSE(body->IsUnder(walker->object()));
  EXPECT_EQ(body->Get<ForceBasedCharacterController::Link>()->Controller, walker);
  walker->SetMoveDirection({1.f, 5.f, 0.f});  // Only the level part counts.
  RunSeconds(1.f);
  EXPECT_NEAR(body->Get<RigidBody>()->Velocity().x, 4.f, 0.2f);  // Less the friction of one step.
  EXPECT_NEAR(body->Forward().x, 1.f, 1e-3f);
  EXPECT_LT(Distance(walker->object()->Position(), body->Position()), 0.1f);  // At most a frame behind.
  // The body is no longer a child, so it does not go along with the walker's tree by itself. The
  // controller has to see to it, or the body would be left in the scene.
  DestroyNow(walker->object());
  RunFrames();
  EXPECT_FALSE(body);
}

TEST_F(Paths, AJoystickWalksTheCharacterTheWayOfTheDrag) {
  Spawn("{position: [0, -0.5, 0], components: [{BoxCollider: {size: [200, 1, 200]}}]}");
  WriteContent("data/stick.yaml", "is: VirtualJoyStickSharedData");
  const auto walker = Spawn(R"(
    components:
      - {VirtualJoyStick: {data: stick}}
      - {ForceBasedCharacterController: {rb: ./Body, speed: 4, enabled: false}}
      - {DragdollController: {pelvis: ./Body, head: ./Body}}
      - {JoystickCharacterControl: {input: stick, characterController: ., dragdollController: .}}
    children: [{name: Body, position: [0, 0.5, 0], components: [BoxCollider, RigidBody]}])");
  // The controller was spawned disabled, so it is the joystick control that turned it on and
  // turned the ragdoll off.
  EXPECT_TRUE(walker->Get<ForceBasedCharacterController>()->IsEnabled());
  EXPECT_FALSE(walker->Get<DragdollController>()->IsEnabled());
  // The controller detaches its body on activation, so the test reaches it through the ragdoll,
  // whose pelvis names the same object.
  const Ref<RigidBody> body = walker->Get<DragdollController>()->RootRb();
  RunSeconds(0.5f);
  EXPECT_LT(Length(body->Velocity()), 0.1f) << "still without a finger";
  Input::PressPointer(kMouseFinger, {100, 100});
  RunFrames();
  Input::MovePointer(kMouseFinger, {400, 100});
  RunSeconds(1.f);
  EXPECT_NEAR(body->Velocity().x, 4.f, 0.2f);
  EXPECT_NEAR(body->Velocity().z, 0.f, 0.2f);
}

using Switching = EngineTest;

TEST_F(Switching, PersistentValueFollowsItsComputedKey) {
  std::string key = "A";
  const PlayerPrefPersistent::Boolean flag([&] { return key; }, true);
  flag.SetValue(false);
  EXPECT_FALSE(flag.GetValue());
  key = "B";
  // The key is computed anew on each access, so the false stored under "A" no longer shows and the
  // default true is returned. Reading must not write that default under "B".
  EXPECT_TRUE(flag.GetValue());
  EXPECT_FALSE(Preferences::HasKey("B"));
}

TEST(ObjectPooling, RefillsInBatchesAndHandsOutTheLastReturned) {
  int made = 0, destroyed = 0;
  ObjectPooling<int> pool([&] { return ++made; }, [&](int) { ++destroyed; });
  pool.SetPregenerateOffset(0);
  // An empty pool makes ten at once and hands out the one made last, which is 10.
  EXPECT_EQ(pool.Get(), 10);
  pool.Add(42);
  EXPECT_EQ(pool.Get(), 42);
  pool.DestroyPool();
  // Ten were made and one was handed out, while 42 went in and came straight out again, so nine
  // are left to destroy.
  EXPECT_EQ(destroyed, 9);
}

}  // namespace
}  // namespace qz
