/*
 * Times drawing a field of small meshes, first alone and then with particles in the air. Both
 * figures come from one scene that only grows, so the order of the reports decides what they
 * cover.
 */
#include "benchmark.h"
#include "engine/content/content.h"
#include "engine/render/frame.h"
#include "engine/render/model/model.h"
#include "engine/scene/instantiate.h"
#include "fountains.h"

using namespace engine;

// 200 bevelled, shadowed meshes on a patterned floor that fills the screen.
BENCHMARK(Drawing) {
  Instantiate(bench.Template(R"(
children:
  - {name: Camera, position: [0, 26, -20], rotation: [55, 0, 0], components: [Camera]}
  - {name: Floor, mesh: {model: {palette: {floor: {color: mist, pattern: Plates, patternSize: 6}}, shapes: [{plane: 200}]}}}
)"));
  const Ref<SceneObject> crate = bench.Template("mesh: {model: {shapes: [{box: 1.1, base: 0, paint: orange}]}}");
  for (int i = 0; i < 200; ++i) {
    // Integer division makes 20 rows of 10, 1.7 units apart; the 37 degree steps vary the angles
    // seen.
    Instantiate(crate, {(i % 10 - 4.5f) * 1.7f, 0.f, (i / 10 - 6.5f) * 1.7f}, FromEuler(0.f, i * 37.f, 0.f));
  }
  bench.Report("draw_200_meshes_ms", bench.MedianMs(60, [&] { bench.app().Frame(bench.kFrameTime, DrawFrame); }));
  bench.Report("draw_calls", LastDrawStats().drawCalls);

  // Added only now, so that the draw calls above count no particles.
  StartFountains(bench);
  bench.Report("draw_200_meshes_2000_particles_ms",
               bench.MedianMs(60, [&] { bench.app().Frame(bench.kFrameTime, DrawFrame); }));
}
