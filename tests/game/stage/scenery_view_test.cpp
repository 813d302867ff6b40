#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "game/foundation/prelude.h"
#include "support/engine_test.h"

namespace qz {
namespace {

// The scenery beyond a team stage's walls, seen by the fight's cameras from a robot at each spawn point: looking at
// the other end, from behind and above (BEHIND, drawn back as far as it goes) or from high above (ABOVE). No tower,
// boulder or crane may stand between the camera and the robot, or the floor behind it up to its own end wall, which
// the lower part of the screen shows.
class SceneryView : public EngineTest, public testing::WithParamInterface<const char*> {};

constexpr int kSceneryLayer = 31;  // No named layer: only the scenery is cast against.

TEST_P(SceneryView, LeavesTheViewFromEachSpawnOpen) {
  const Ref<SceneObject> stage = Spawn(fmt::format("use: stages/{}", GetParam()));
  const Ref<SceneObject> scenery = stage->FindChild("Scenery");
  ASSERT_TRUE(scenery);
  scenery->SetLayer(kSceneryLayer);
  scenery->Add<MeshCollider>();
  RunFrames();
  const LayerMask mask = LayerMask::Of(kSceneryLayer);
  const Ref<SceneObject> spawns = stage->FindChild("Spawns");
  for (int i = 0; i < spawns->ChildCount(); ++i) {
    const Vec3 at = spawns->Child(i)->Position();
    const float ahead = at.z < 0 ? 1.f : -1.f;  // Towards the other team.
    const float endWall = -ahead * 24.f;        // Two short of its face: the wall itself hides the foot.
    const struct {
      const char* name;
      Vec3 eye;
    } cameras[] = {{"BEHIND", at + Vec3{0.f, 18.f, -20.f * ahead}}, {"ABOVE", at + Vec3{0.f, 35.f, -22.f * ahead}}};
    for (const auto& camera : cameras) {
      for (const Vec3& target : {at + Vec3{0.f, 1.f, 0.f}, Vec3{at.x - 6.f, 0.3f, endWall}, Vec3{at.x, 0.3f, endWall},
                                 Vec3{at.x + 6.f, 0.3f, endWall}}) {
        const auto hit = Physics::Linecast(camera.eye, target, mask);
        EXPECT_FALSE(hit) << camera.name << " from " << spawns->Child(i)->name() << ": scenery at ("
                          << (hit ? hit->point.x : 0.f) << ", " << (hit ? hit->point.y : 0.f) << ", "
                          << (hit ? hit->point.z : 0.f) << ") hides (" << target.x << ", " << target.z << ")";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(TeamStages, SceneryView,
                         testing::Values("scrapyard", "scrapyard_stacks", "desert", "desert_ruins", "ice",
                                         "ice_glacier", "foundry", "foundry_crucible", "harbour", "harbour_docks",
                                         "neon_roof", "neon_roof_skyline"));

}  // namespace
}  // namespace qz
