/*
 * Draws each stage twice, empty and with robots, to tell the cost of the scenery from that of a
 * fight. Camera and robot template are shared by all stages, while stage and robots are made and
 * destroyed within each pass.
 */
#include "benchmark.h"
#include "engine/content/content.h"
#include "engine/render/frame.h"
#include "engine/scene/instantiate.h"

using namespace engine;

// Each team stage from the battle camera, with eight robots of the showcase's weight where a fight starts.
BENCHMARK(TeamStages) {
  const Ref<SceneObject> camera =
      Instantiate(bench.Template("{name: Camera, tag: MainCamera, position: [-3, 11, -30], rotation: [37.6, 0, 0], "
                                 "components: [Camera: {fieldOfView: 50}]}"));
  const Ref<SceneObject> robot = Content::Load<SceneObject>("showcase/robot");
  for (const char* name : {"scrapyard", "desert", "ice", "foundry", "harbour", "neon_roof", "scrapyard_stacks",
                           "desert_ruins", "ice_glacier", "foundry_crucible", "harbour_docks", "neon_roof_skyline"}) {
    const Ref<SceneObject> stage = Instantiate(Content::Load<SceneObject>(fmt::format("stages/{}", name)));
    // Lets the new objects go through one frame before anything is timed.
    bench.Frame();
    bench.Report(fmt::format("stage_{}_alone_draw_ms", name),
                 bench.MedianMs(40, [&] { bench.app().Frame(bench.kFrameTime, DrawFrame); }));
    // The statistics are those of the latest draw, so they must be read before the robots arrive.
    bench.Report(fmt::format("stage_{}_alone_triangles", name), LastDrawStats().triangles);
    std::vector<Ref<SceneObject>> robots;
    for (int i = 0; i < 8; ++i) {
      const float side = i < 4 ? -1.f : 1.f;
      // Two rows of four face each other: x is -9, -3, 3 and 9, with z at -18 for the first row
      // and -2 for the second.
      robots.push_back(
          Instantiate(robot, {(i % 4) * 6.f - 9.f, 0.f, side * 8.f - 10.f}, FromEuler(0, i < 4 ? 0.f : 180.f, 0)));
    }
    bench.Frame();
    bench.Report(fmt::format("stage_{}_draw_ms", name),
                 bench.MedianMs(40, [&] { bench.app().Frame(bench.kFrameTime, DrawFrame); }));
    bench.Report(fmt::format("stage_{}_draw_calls", name), LastDrawStats().drawCalls);
    bench.Report(fmt::format("stage_{}_triangles", name), LastDrawStats().triangles);
    // Everything but the camera goes, or the next stage would not be drawn alone.
    for (const Ref<SceneObject>& each : robots) DestroyNow(each);
    DestroyNow(stage);
    bench.Frame();
  }
  DestroyNow(camera);
}
