/*
 * Checks what casts, overlaps and closest points answer, first against worked distances and then
 * against a second way of asking the same question. The randomised tests use fixed seeds, so a
 * failure comes back on the next run. Many queries follow a change to the scene with no step
 * between, so physics must take in moved, switched or destroyed colliders when it is asked and not
 * only when it steps. The comparisons are mostly exact, since two ways to one answer should agree
 * to the last bit.
 */
#include <random>

#include "engine/physics/binding/scene_link.h"
#include "engine/physics/physics_test.h"
#include "engine/physics/primitive_colliders.h"

namespace engine {
namespace {

using QueryTest = PhysicsTest;

// The quarter turn about Y lays local X along Z. A half width of 0.5 scaled by 4 gives 2, so with
// the object at z 10 the near surface is at z 8, and every number below follows from that.
TEST_F(QueryTest, EveryShapeAnswersAtItsScaleAndTurn) {
  // Scaled and turned, each reaches 2 along Z.
  for (const char* shape : {"BoxCollider", "SphereCollider", "{CapsuleCollider: {axis: X, height: 1, radius: 0.3}}"}) {
    SCOPED_TRACE(shape);
    const auto object = Put({0, 0, 10}, shape);
    object->SetLocalScale({4, 1, 1});
    object->SetEuler({0, 90, 0});
    const auto collider = object->Get<Collider>();

    const auto ray = Physics::Raycast(kZero, kForward * 5.f);
    ASSERT_TRUE(ray);
    EXPECT_NEAR(ray->distance, 8.f, 1e-3f);
    EXPECT_VEC_NEAR(ray->normal, kBack, 1e-3f);
    // Ends 0.1 short of the surface.
    EXPECT_FALSE(Physics::Linecast(kZero, {0, 0, 7.9f}));
    // A ray that starts inside a collider does not hit it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 10}, kForward));
    EXPECT_FALSE(Physics::Raycast({0, 2.1f, 0}, kForward));
    // The distance is how far the ball's centre travels: it stops at 7, with its radius of 1
    // touching the surface at 8. The point is where they touch, not the centre.
    const auto ball = Physics::SphereCast(kZero, 1.f, kForward);
    ASSERT_TRUE(ball);
    EXPECT_NEAR(ball->distance, 7.f, 1e-3f);
    EXPECT_VEC_NEAR(ball->point, Vec3(0, 0, 8), 1e-3f);

    EXPECT_TRUE(Physics::CheckSphere({0, 0, 7}, 1.05f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 7}, 0.95f));
    // Only the turned box has its long side along Z: it reaches 5 + 3.1 = 8.1, past the surface at
    // 8, while the unturned one ends at 5.1.
    EXPECT_TRUE(Physics::CheckBox({0, 0, 5}, {3.1f, 0.1f, 0.1f}, FromEuler(0, 90, 0)));
    EXPECT_FALSE(Physics::CheckBox({0, 0, 5}, {3.1f, 0.1f, 0.1f}));
    EXPECT_VEC_NEAR(collider->ClosestPoint(kZero), Vec3(0, 0, 8), 1e-3f);
    // A point inside the collider is its own closest point, returned unchanged.
    EXPECT_EQ(collider->ClosestPoint({0.1f, 0, 9}), Vec3(0.1f, 0, 9));
    EXPECT_NEAR(collider->WorldBounds().Min().z, 8.f, 1e-3f);

    std::vector<Vec3> corners;
    collider->AppendWorldTriangles(corners);
    // A box has 12 triangles of three corners each, and the rounder shapes need at least as many.
    ASSERT_GE(corners.size(), 36u);
    for (size_t i = 0; i < corners.size(); i += 3) {
      // The corners must wind so that the cross product points away from the centre. The small
      // allowance is for rounding and for triangles with next to no area.
      const Vec3 outward = Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
      EXPECT_GE(Dot(outward, corners[i] - object->Position()), -1e-5f);
    }
    // The next shape stands in the same place and must be alone there.
    DestroyNow(object);
  }
}

TEST_F(QueryTest, MasksTriggersOrderAndAStartingOverlap) {
  const auto far = Put({0, 0, 9}, "BoxCollider")->Get<Collider>();
  const auto zone = Put({0, 0, 6}, "{BoxCollider: {trigger: true}}")->Get<Collider>();
  const auto hidden = Put({0, 0, 3}, "BoxCollider")->Get<Collider>();
  hidden->object()->SetLayer(2);
  // The hidden box is nearest but its layer is not among the default ones, so the ray passes it.
  // The trigger comes next and counts unless triggers are ignored.
  EXPECT_EQ(Physics::Raycast(kZero, kForward)->collider, zone);
  EXPECT_EQ(Physics::Raycast(kZero, kForward, 20, Physics::kDefaultLayers, Triggers::Ignore)->collider, far);
  // With no mask given, an overlap takes in layer 2 as well. The list is in order of creation, not
  // of distance: the farthest box, made first, leads.
  EXPECT_EQ(Physics::OverlapSphere(kZero, 20), (std::vector{far, zone, hidden}));
  // Written into a list, the overlap leaves nothing there that the list held before.
  std::vector<Ref<Collider>> found{hidden, zone};
  Physics::OverlapSphere(found, kZero, 20, Physics::kDefaultLayers, Triggers::Ignore);
  EXPECT_EQ(found, std::vector{far});
  EXPECT_EQ(Physics::OverlapBox(kZero, Vec3(20), kNoRotation, LayerMask::Of(2)), std::vector{hidden});

  // The ball covers z 3 to 5 at the start and the hidden box ends at 3.5, so they overlap before
  // it moves. Such a hit comes first, with distance 0 and a zero point, as there is no first touch
  // to report.
  const auto hits = Physics::SphereCastAll({0, 0, 4}, 1.f, kForward, 20, LayerMask::All());
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, hidden);
  EXPECT_EQ(hits[0].distance, 0.f);
  EXPECT_EQ(hits[0].point, kZero);
  EXPECT_EQ(hits[2].collider, far);
}

// An overlap on sparse layers reads their lists; one on crowded layers, and every cast, walks the trees of the layers
// asked for. All must find the same, also once a collider has moved to another layer.
TEST_F(QueryTest, AQueryOnASparseLayerFindsWhatTheTreeWould) {
  constexpr int kSparse = 5;
  // The crowd stays on layer 0, along the X axis, so that one layer is full and the other holds
  // three boxes.
  for (int i = 0; i < 40; ++i) Put({0.5f * static_cast<float>(i) - 10.f, 0, 0}, "SphereCollider");
  const auto sparse = [&](Vec3 position) {
    const auto object = Put(position, "BoxCollider");
    object->SetLayer(kSparse);
    return object->Get<Collider>();
  };
  const auto a = sparse({0, 0, 3}), b = sparse({0, 0, 30}), c = sparse({1, 0, 3});
  const auto expect = [&](const std::vector<Ref<Collider>>& wanted, std::string_view what) {
    EXPECT_EQ(Physics::OverlapSphere(kZero, 5, LayerMask::Of(kSparse)), wanted) << what;
    // Asking for the crowded layer too sends the search through the trees. Its own colliders are
    // then dropped, which leaves only what the sparse layer gave.
    std::vector<Ref<Collider>> walked = Physics::OverlapSphere(kZero, 5, LayerMask::Of(0) | LayerMask::Of(kSparse));
    std::erase_if(walked, [](const Ref<Collider>& each) { return each->object()->layer() != kSparse; });
    EXPECT_EQ(walked, wanted) << what << ", by the tree";
    std::vector<Ref<Collider>> cast;
    // The radius of 0.6 matters: the ball sweeps z 2.4 to 3.6 and so also meets b once that is at
    // z 2, where its box ends at 2.5.
    for (const CastHit& hit : Physics::SphereCastAll({-20, 0, 3}, 0.6f, kRight, 40, LayerMask::Of(kSparse))) {
      cast.push_back(hit.collider);
    }
    // Casts list hits by distance and overlaps by creation, so the hits are put in order of id
    // before the two are compared.
    std::ranges::sort(cast, {}, [](const Ref<Collider>& each) { return each->InstanceId(); });
    EXPECT_EQ(cast, wanted) << what << ", cast";
  };
  expect({a, c}, "at first");
  b->object()->SetPosition({0, 0, 2});
  expect({a, b, c}, "moved, without a step");
  c->object()->SetActive(false);
  expect({a, b}, "switched off");
  c->object()->SetActive(true);
  a->object()->SetLayer(0);
  expect({b, c}, "moved to another layer");
  // Leaving one layer's list is half of the change; the collider must also be found on the layer
  // it went to. The spheres there are at z 0, clear of this ray.
  EXPECT_EQ(Physics::Raycast({-20, 0, 3}, kRight, 40, LayerMask::Of(0)).value_or(CastHit{}).collider, a);
  a->object()->SetLayer(kSparse);
  // Here only the collider is disabled and its object stays active, unlike the switching off
  // above.
  b->SetEnabled(false);
  expect({a, c}, "back, and one disabled");
  DestroyNow(c->object());
  expect({a}, "destroyed");
}

// A ray that stops at the first hit it is asked about answers as the whole list of hits would, whichever it meets
// first.
TEST_F(QueryTest, ARayThatStopsAtTheFirstCountedHitAgreesWithTheWholeList) {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> within(-6.f, 6.f);
  for (int i = 0; i < 60; ++i) {
    const auto object = Put({within(random), within(random), within(random)}, i % 3 ? "BoxCollider" : "SphereCollider");
    object->SetLocalScale(Vec3(2.f));
    object->SetLayer(i % 4);
    if (i % 7 == 0) object->Get<Collider>()->SetTrigger(true);
  }
  const auto onLayer = [](int layer) {
    return [layer](const CastHit& hit) { return hit.collider->object()->layer() == layer; };
  };
  // "None" makes the ray go on through all it could meet, and "farther than 8" makes it refuse
  // near hits and carry on, so stopping at the first hit met would give a wrong answer to both.
  const std::vector<std::pair<std::string, std::function<bool(const CastHit&)>>> questions = {
      {"any", [](const CastHit&) { return true; }},
      {"none", [](const CastHit&) { return false; }},
      {"layer 1", onLayer(1)},
      {"layer 3", onLayer(3)},
      {"farther than 8", [](const CastHit& hit) { return hit.distance > 8.f; }},
  };
  int met = 0;
  constexpr int kRays = 200;
  for (int ray = 0; ray < kRays; ++ray) {
    const Vec3 from{within(random) * 2.f, within(random) * 2.f, within(random) * 2.f};
    // Aims at a point within 2 of the middle on each axis, so that many rays cross the crowd. The
    // shorter lengths end before they reach it.
    const Vec3 toward = Vec3(within(random), within(random), within(random)) / 3.f - from;
    const float length = std::uniform_real_distribution<float>(4.f, 30.f)(random);
    // Every fifth ray leaves out layer 1, and the question about layer 1 must then be answered
    // with no.
    const LayerMask layers = ray % 5 ? LayerMask::All() : ~LayerMask::Of(1);
    const Triggers triggers = ray % 2 ? Triggers::Include : Triggers::Ignore;
    const auto all = Physics::RaycastAll(from, toward, length, layers, triggers);
    met += !all.empty();
    for (const auto& [what, counts] : questions) {
      EXPECT_EQ(Physics::RaycastAny(from, toward, length, layers, triggers, counts), std::ranges::any_of(all, counts))
          << what << ", ray " << ray;
    }
  }
  // The rays meet something often, and not always.
  EXPECT_GT(met, kRays / 2);
  // If all rays hit, or hardly any did, the comparison above would prove little.
  EXPECT_LT(met, kRays);
}

// A cast that keeps its last answers tree by tree lists what a fresh one would, whatever has changed since: scenery
// and bodies moved, switched off, destroyed, turned into triggers, given new layers and shapes, and physics stepped.
TEST_F(QueryTest, AKeptCastListsWhatAFreshOneWouldWhateverChanges) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> within(-3.f, 3.f);
  Floor();
  std::vector<Ref<SceneObject>> scenery, bodies;
  for (int i = 0; i < 16; ++i) {
    // Z stays within 0.75 of the way, less than the 0.5 of a shape plus the 0.3 of the ball, so
    // each piece starts where the cast meets it.
    scenery.push_back(Put({within(random) * 3.f, 1, within(random) / 4.f}, i % 2 ? "BoxCollider" : "SphereCollider"));
    scenery.back()->SetLayer(i % 3);
  }
  for (int i = 0; i < 6; ++i) {
    bodies.push_back(Body({within(random) * 3.f, 1.5f, within(random) / 4.f}, "BoxCollider", "mass: 1")->object());
    bodies.back()->SetLayer(3 + i % 2);
  }
  KeptCast kept;
  std::vector<CastHit> fresh, reused;
  const auto compare = [&](const std::string& what, Vec3 from, float length) {
    fresh = Physics::SphereCastAll(from, 0.3f, kRight, length, LayerMask::All(), Triggers::Ignore);
    // The same kept answers and the same list serve every comparison, so anything stale from an
    // earlier round would show here.
    Physics::SphereCastAll(reused, from, 0.3f, kRight, length, LayerMask::All(), Triggers::Ignore, kept);
    ASSERT_EQ(reused.size(), fresh.size()) << what;
    for (size_t i = 0; i < fresh.size(); ++i) {
      // Compared exactly: a kept hit must carry the very numbers that a new cast works out.
      EXPECT_EQ(reused[i].collider, fresh[i].collider) << what << ", hit " << i;
      EXPECT_EQ(reused[i].body, fresh[i].body) << what << ", hit " << i;
      EXPECT_EQ(reused[i].distance, fresh[i].distance) << what << ", hit " << i;
      EXPECT_EQ(reused[i].point, fresh[i].point) << what << ", hit " << i;
    }
  };
  const Vec3 way{-12, 1, 0};
  // The plainest case first: one piece of scenery moved along the way.
  compare("at first", way, 24.f);
  // The others are at x -9 or beyond, so at -10.5 this piece must become the first hit.
  scenery.front()->SetPosition({-10.5f, 1, 0});
  compare("the first moved onto the way", way, 24.f);
  EXPECT_EQ(reused.front().collider->object(), scenery.front());
  int crowded = 0;
  for (int round = 0; round < 120; ++round) {
    // Odd rounds change scenery and even ones a body, as the two may be kept apart in different
    // trees.
    const Ref<SceneObject>& one = round % 2 ? scenery[random() % scenery.size()] : bodies[random() % bodies.size()];
    std::string what = "round " + std::to_string(round);
    switch (random() % 8) {
      case 0:
        one->SetPosition({within(random) * 3.f, 1, within(random) / 4.f});
        what += ", moved";
        break;
      case 1:
        one->SetActive(!one->IsActiveSelf());
        what += ", switched";
        break;
      case 2:
        // Layers 0 to 4 cover those of both groups, so scenery can land on a layer of bodies and
        // the other way round.
        one->SetLayer(static_cast<int>(random() % 5));
        what += ", new layer";
        break;
      case 3: {
        const auto collider = one->Get<Collider>();
        collider->SetTrigger(!collider->IsTrigger());
        what += ", trigger";
        break;
      }
      case 4:
        one->SetLocalScale(Vec3(0.5f + std::abs(within(random))));
        what += ", scaled";
        break;
      case 5:
        Step();
        what += ", stepped";
        break;
      // Two of the eight draws change nothing, so that some rounds ask again about a scene left as
      // it was.
      default:
        what += ", as it was";
        break;
    }
    compare(what, way, 24.f);
    crowded += fresh.size() >= 2;
    // Nothing has changed since the last cast, so this is where kept answers can be used most.
    compare(what + ", again", way, 24.f);
    // A cast of 10 ends at x -2. Hits kept from the longer cast must not show up in it, nor may
    // the next long one lack those beyond.
    compare(what + ", shorter", way, 10.f);
  }
  // Over half of the rounds must list two hits or more, or the order and the contents would hardly
  // be tested.
  EXPECT_GT(crowded, 60);
  compare("at the end", way, 24.f);
  const auto destroyed = fresh.empty() ? Ref<Collider>() : fresh.front().collider;
  ASSERT_TRUE(destroyed);
  // This collider was in the last answer, so the kept cast has to let go of it.
  DestroyNow(destroyed->object());
  compare("one destroyed", way, 24.f);
}

TEST_F(QueryTest, ChangesAreSeenWithoutAStep) {
  const auto parent = Put(kZero, "");
  const auto box = Put({0, 0, 5}, "BoxCollider", parent)->Get<BoxCollider>();
  const auto distance = [] { return Physics::Raycast(kZero, kForward).value_or(CastHit{}).distance; };
  // The near face of the unit box at z 5. Each distance below is the box's z less half its size:
  // 15 - 0.5, then 15 - 2, then 25 - 2.
  EXPECT_FLOAT_EQ(distance(), 4.5f);
  parent->Move({0, 0, 10});
  EXPECT_FLOAT_EQ(distance(), 14.5f);
  box->SetSize(Vec3(4));
  EXPECT_FLOAT_EQ(distance(), 13.f);
  // Whatever comes to carry it is followed too.
  const auto holder = Put(kZero, "");
  parent->SetParent(holder);
  holder->Move({0, 0, 10});
  EXPECT_FLOAT_EQ(distance(), 23.f);
  parent->SetActive(false);
  // A miss gives an empty hit, whose distance is 0.
  EXPECT_FLOAT_EQ(distance(), 0.f);
}

TEST_F(QueryTest, AQueryAfterAFewWritesSeesWhatALookAtEverythingWould) {
  // Bodies on bodies, colliders between their bodies and themselves, scenery under moving parents. Both runs write the
  // same poses in the same order and step as often; the second has physics look at every entry before each query.
  const auto run = [&](bool lookAtEverything) {
    // Each run seeds its own generator alike, and that is what makes the writes of both the same.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> within(-2.f, 2.f), turn(-180.f, 180.f);
    const auto stage = Put(kZero, "");
    Put({0, -0.5f, 0}, "{BoxCollider: [12, 1, 12]}", stage);
    const auto carrier = Put({0, 1, 0}, "{RigidBody: {kinematic: true}}, BoxCollider", stage);
    const auto arm = Put({1, 0, 0}, "", carrier);
    const auto hand = Put({1, 0, 0}, "SphereCollider", arm);
    const auto rider = Put({-1, 1, 0}, "{RigidBody: {}}, BoxCollider", carrier);
    const auto seat = Put({0, 0, 1}, "{BoxCollider: [0.5, 0.5, 0.5]}", rider);
    const auto post = Put({3, 0, 3}, "", stage);
    const auto lamp = Put({0, 1, 0}, "{CapsuleCollider: {axis: X, height: 2, radius: 0.3}}", post);
    const auto crate = Put({-3, 1, -3}, "{RigidBody: {}}, BoxCollider", stage);
    // Parents and children are both written, so a write to one must also reach the colliders and
    // bodies beneath it.
    const std::vector<Ref<SceneObject>> written = {stage, carrier, arm, hand, rider, seat, post, lamp, crate};

    std::vector<float> seen;
    std::vector<CastHit> hits;
    for (int i = 0; i < 240; ++i) {
      const Ref<SceneObject>& object = written[random() % written.size()];
      if (random() % 2) {
        object->SetLocalPosition({within(random), within(random) + 1.f, within(random)});
      } else {
        object->SetLocalRotation(FromEuler(turn(random), turn(random), turn(random)));
      }
      // The stage may turn but is put back at the origin, so that the scene stays within the grid
      // of rays.
      if (object == stage) object->SetLocalPosition(kZero);
      // Three writes gather before each query, so one may cover or undo another before physics
      // looks.
      if (i % 3 == 2) {
        if (lookAtEverything) physics::SceneLink::Get().ColliderChanged();
        for (float x = -6.f; x <= 6.f; x += 0.5f) {
          for (float z = -6.f; z <= 6.f; z += 0.5f) {
            Physics::RaycastAll(hits, {x, 10, z}, kDown, 20.f, LayerMask::All(), Triggers::Include);
            // Three numbers from each hit, so a hit gained, lost or moved changes the list.
            for (const CastHit& hit : hits) seen.insert(seen.end(), {hit.distance, hit.point.x, hit.normal.y});
          }
        }
      }
      if (i % 16 == 15) Step();
    }
    // Everything hangs under the stage, so the second run starts without the objects of the first.
    DestroyNow(stage);
    return seen;
  };
  const std::vector<float> followed = run(false), looked = run(true);
  // With the lengths equal, a mismatch that ends at the end of the first list means that the two
  // are the same throughout.
  ASSERT_EQ(followed.size(), looked.size());
  const auto first = std::ranges::mismatch(followed, looked).in1;
  EXPECT_EQ(first, followed.end()) << "the first difference is at " << first - followed.begin();
}

}  // namespace
}  // namespace engine
