/*
 * Tests colliders built from triangle meshes, both as open surfaces and as convex hulls. Helpers
 * produce lists of corners, from a road profile, from the triangles of another collider or from
 * rings of points, and Give turns such a list into a model on an object. The tests then drive cars
 * over the shapes, let hulls fall to rest, or cast rays and other queries at them.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/physics_test.h"
#include "engine/render/model/model.h"

namespace engine {
namespace {

class MeshColliderTest : public PhysicsTest {
 protected:
  // Every three corners form a triangle. Each corner gets a vertex of its own, so neighbouring
  // triangles share positions but no indices.
  static void Give(Ref<SceneObject> object, const std::vector<Vec3>& corners, bool convex) {
    MeshData mesh;
    for (const Vec3& corner : corners) {
      mesh.indices.push_back(mesh.vertices.size());
      mesh.vertices.push_back({corner});
    }
    const auto collider = object->Add<MeshCollider>();
    collider->SetModel(Model::Create(std::move(mesh)));
    collider->SetConvex(convex);
  }

  // The object stands at the origin with no parent, so the world triangles can serve as local
  // corners. It is destroyed before returning and takes no part in the test that follows.
  std::vector<Vec3> TrianglesOf(std::string_view collider) {
    const auto object = Put(kZero, collider);
    std::vector<Vec3> corners;
    object->Get<Collider>()->AppendWorldTriangles(corners);
    DestroyNow(object);
    return corners;
  }

  /// A road 20 wide through these (z, height) points.
  static std::vector<Vec3> Road(const std::vector<Vec2>& profile) {
    std::vector<Vec3> corners;
    for (size_t i = 1; i < profile.size(); ++i) {
      const auto at = [&](size_t point, float x) { return Vec3(x, profile[point].y, profile[point].x); };
      // Two triangles per stretch, wound so that level ground faces up and a rising wall faces
      // back toward lower z, where the cars come from.
      corners.insert(corners.end(), {at(i - 1, -10), at(i, -10), at(i, 10), at(i - 1, -10), at(i, 10), at(i - 1, 10)});
    }
    return corners;
  }
};

TEST_F(MeshColliderTest, AMeshRoadCarriesEveryChassisOverSeamsAndARampToItsWall) {
  const auto road = Put(kZero, "");
  // The points at 2, 4, 7 and 10 only add seams to level ground. The ramp climbs 2 between z = 12
  // and 18, and the wall stands at 30.
  Give(road, Road({{-5, 0}, {2, 0}, {4, 0}, {7, 0}, {10, 0}, {12, 0}, {18, 2}, {30, 2}, {30, 6}}), false);
  for (const bool hull : {false, true}) {
    const auto car = Put({0, 0.5f, 0}, hull ? "RigidBody" : "RigidBody, {BoxCollider: [2.4, 1, 3]}")->Get<RigidBody>();
    if (hull) Give(car->object(), TrianglesOf("{BoxCollider: [2.4, 1, 3]}"), true);
    Step(30, [&] { Drive(car, kForward); });
    // Thirty steps of 0.32 make 9.6, so a seam that catches the car would show as lost distance.
    EXPECT_VEC_NEAR(car->Position(), Vec3(0, 0.5f, 9.6f), 0.03f) << hull;
    Step(150, [&] { Drive(car, kForward); });
    // The car is 3 long and 1 high: its centre stops 1.5 before the wall at 28.5, and 0.5 above
    // the deck at 2.5.
    EXPECT_VEC_NEAR(car->Position(), Vec3(0, 2.5f, 28.5f), 0.05f) << hull;
    DestroyNow(car->object());
  }
}

TEST_F(MeshColliderTest, AConvexRampIsClimbedFromItsFoot) {
  Floor();
  Give(Put(kZero, ""), Road({{5, 0}, {15, 3}, {15, 0}}), true);
  const auto car = Body({0, 0.5f, 0}, "{BoxCollider: [2.4, 1, 3]}");
  Step(40, [&] { Drive(car, kForward); });
  EXPECT_GT(car->Position().y, 2.5f);
}

TEST_F(MeshColliderTest, HullsTumbleToRestOnAMeshAndShrinkAway) {
  Give(Put(kZero, ""), Road({{-20, 0}, {20, 0}}), false);
  // Each shape comes with its resting height. The sphere is a hull with flat facets and settles at
  // 0.47, and the single triangle has no thickness and lies at 0.
  const std::pair<std::vector<Vec3>, float> pieces[] = {
      {TrianglesOf("BoxCollider"), 0.5f}, {TrianglesOf("SphereCollider"), 0.47f}, {{kZero, kRight, kForward}, 0.f}};
  for (const auto& [corners, height] : pieces) {
    const auto piece = Put({0, 3, 0}, "{RigidBody: {angularDrag: 2}}");
    Give(piece, corners, true);
    piece->SetEuler({30, 20, 50});
    Step(300);
    EXPECT_NEAR(piece->Position().y, height, 0.05f);
    EXPECT_VEC_NEAR(piece->Get<RigidBody>()->Velocity(), kZero, 0.05f);
    Step(30, [&] { piece->SetLocalScale(piece->LocalScale() * 0.7f); });
    // Thirty scalings by 0.7 leave about 0.00002 of the size. The piece still exists, but the
    // query is to find the road alone.
    EXPECT_EQ(Physics::OverlapSphere(kZero, 50).size(), 1u);
  }
}

TEST_F(MeshColliderTest, QueriesSeeOnlyTheOutsideEvenWhenMirrored) {
  for (const bool convex : {false, true}) {
    const auto block = Put({0, 0, 10}, "");
    Give(block, TrianglesOf("BoxCollider"), convex);
    // A negative scale on one axis turns the winding of the triangles around. The block now spans
    // -2 to 2 on x and y, and 8 to 12 on z.
    block->SetLocalScale({-4, 4, 4});
    const auto ray = Physics::Raycast({0.3f, 0, 0}, kForward);
    ASSERT_TRUE(ray);
    EXPECT_VEC_NEAR(ray->point, Vec3(0.3f, 0, 8), 1e-3f);
    EXPECT_VEC_NEAR(ray->normal, kBack, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 10}, kForward));
    // The sphere passes 0.6 beside the block's edge at x = 2, so it touches when its centre is
    // sqrt(1 - 0.36) = 0.8 before the face at 8.
    EXPECT_NEAR(Physics::SphereCast({2.6f, 0, 0}, 1.f, kForward).value().distance, 7.2f, 1e-3f);
    // From z = 7 the box reaches 8.1 and touches the face, while the sphere reaches only 7.9.
    EXPECT_TRUE(Physics::CheckBox({0, 0, 7}, Vec3(1.1f)));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 7}, 0.9f));
    EXPECT_VEC_NEAR(block->Get<Collider>()->ClosestPoint({5, 5, 0}), Vec3(2, 2, 8), 1e-3f);
    DestroyNow(block);
  }
}

/// A turntable of many-sided rings with a hub and bolts on top, as a model of the game's looks: far more corners than
/// a hull keeps.
std::vector<Vec3> Turntable() {
  std::vector<Vec3> corners;
  const auto ring = [&](Vec3 centre, float radius, int sides) {
    for (int i = 0; i < sides; ++i) {
      const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
      corners.push_back(centre + Vec3(std::cos(angle), 0.f, std::sin(angle)) * radius);
    }
  };
  // The rings give 336 points in all. A convex hull depends on their positions alone, so it does
  // not matter that the triples form no real surface.
  ring({0, 0, 0}, 4.f, 40);
  ring({0, 0.16f, 0}, 3.72f, 40);
  ring({0, 0.19f, 0}, 3.7f, 40);
  ring({0, 0.18f, 0}, 0.8f, 24);
  ring({0, 0.26f, 0}, 0.76f, 24);
  ring({0, 0.28f, 0}, 0.72f, 24);
  for (int bolt = 0; bolt < 6; ++bolt) {
    const float angle = glm::two_pi<float>() * static_cast<float>(bolt) / 6.f;
    const Vec3 at = Vec3(std::cos(angle), 0.f, std::sin(angle)) * 0.55f;
    ring(at + Vec3(0, 0.27f, 0), 0.09f, 12);
    ring(at + Vec3(0, 0.32f, 0), 0.09f, 12);
  }
  while (corners.size() % 3 != 0) corners.push_back(corners.back());
  return corners;
}

// Floors ride on rays like these: one that slips through drops a robot.
TEST_F(MeshColliderTest, RaysFindEveryPartOfAManySidedHull) {
  Give(Put(kZero, ""), Turntable(), true);
  int missed = 0, sunk = 0, tried = 0;
  // Aims at a point on the plane y = 0, below the deck, so a ray that finds the hull has to stop
  // above its target.
  const auto cast = [&](Vec3 from, Vec3 toward) {
    ++tried;
    const auto ray = Physics::Raycast(from, toward - from, 3.f);
    if (!ray) {
      ++missed;
    } else if (ray->point.y < 0.1f || ray->normal.y < 0.9f) {
      ++sunk;  // The deck and the hub lie above 0.16, and slope by a few degrees.
    }
  };
  for (float x = -3.5f; x <= 3.5f; x += 0.05f) {
    for (float z = -3.5f; z <= 3.5f; z += 0.05f) {
      // Staying within 3.5 keeps the slanted rays inside the deck's rim of 3.7 too, as they cross
      // it about 0.1 off their target.
      if (x * x + z * z > 3.5f * 3.5f) continue;
      cast({x, 1.5f, z}, {x, 0.f, z});
      cast({x + 0.7f, 1.5f, z - 0.4f}, {x, 0.f, z});
    }
  }
  EXPECT_EQ(missed, 0) << "of " << tried;
  EXPECT_EQ(sunk, 0) << "of " << tried;
}

}  // namespace
}  // namespace engine
