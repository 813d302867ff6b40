#include "benchmark.h"
#include "engine/render/frame.h"
#include "engine/scene/instantiate.h"

using namespace engine;

// What a full match draws: an arena and eight detailed robots, all in view.
BENCHMARK(ArenaDrawing) {
  Instantiate(bench.Template(R"(
children:
  - {name: Camera, position: [0, 24, -19], rotation: [50, 0, 0], components: [Camera]}
  - {name: Arena, mesh: showcase/arena}
  - {use: showcase/robot, repeat: 8, position: [0, 0, 6], turn: 45}
)"));
  bench.Report("arena_frame_ms", bench.MedianMs(60, [&] { bench.app().Frame(bench.kFrameTime, DrawFrame); }));
  bench.Report("arena_draw_calls", LastDrawStats().drawCalls);
  bench.Report("arena_triangles", LastDrawStats().triangles);
}
