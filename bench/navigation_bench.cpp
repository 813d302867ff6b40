/*
 * Measures navigation on one walled arena: a full build, switching an obstacle, and a path from
 * corner to corner. The three share one NavPath and one arena, so each figure starts from the
 * state that the one before it left behind.
 */
#include "benchmark.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/instantiate.h"

namespace {

using namespace engine;

/// 60 units square, with four walls, 24 pieces of cover, a platform with its ramp, and a fence.
constexpr std::string_view kArena = R"(
name: Arena
components: [NavSurface: {}, BoxCollider: {size: [60, 1, 60], center: [0, -0.5, 0]}]
children:
  - {repeat: 4, turn: 90, position: [0, 2, 30], components: [BoxCollider: [60, 4, 1]]}
  - {repeat: 14, turn: 25.7, position: [0, 1, 22], components: [BoxCollider: [3, 2, 2]]}
  - {repeat: 10, turn: 36, position: [0, 1, 14], components: [CapsuleCollider: {radius: 1, height: 4}]}
  - {position: [0, 1, 3], components: [BoxCollider: [8, 2, 8]]}
  - {position: [0, 0.8, -4], rotation: [-18, 0, 0], components: [BoxCollider: [6, 0.4, 6.5]]}
  - {position: [12, 1, -12], components: [NavObstacle: {size: [12, 2, 1]}]}
)";

// The budget for building is 150 ms.
BENCHMARK(Navigation) {
  const Ref<SceneObject> arena = Instantiate(bench.Template(kArena));
  NavPath path;
  // Runs diagonally between points 4 units inside the floor's edges, about 73.5 units in a
  // straight line.
  const auto findPath = [&] { navigation::FindPath({-26.f, 1.f, -26.f}, {26.f, 1.f, 26.f}, path); };
  const auto rebuild = [&] {
    arena->Get<NavSurface>()->Build();
    findPath();  // The first query finishes the mesh.
  };
  // Flips the obstacle on every run. The warm-up makes it 51 flips, an odd number, so the path
  // figures below are taken with the fence in the opposite state to its first.
  const auto switchFence = [&, fence = arena->GetInChildren<NavObstacle>()] {
    fence->SetEnabled(!fence->IsEnabled());
    findPath();
  };
  bench.Report("navigation_build_60x60_ms", bench.MedianMs(15, rebuild));
  bench.Report("navigation_switch_obstacle_ms", bench.MedianMs(50, switchFence));
  bench.Report("navigation_path_across_ms", bench.MedianMs(500, findPath));
  // Reads the result of the last query above, so it has to come after one.
  bench.Report("navigation_path_length", path.Length());
}

}  // namespace
