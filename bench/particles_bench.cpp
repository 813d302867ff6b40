/*
 * Measures particle effects with and without drawing, and supplies the fountains that another
 * benchmark also uses. The scene is brought to a steady number of particles first, so that the
 * timed frames carry a like load.
 */
#include "benchmark.h"
#include "engine/effects/particle_effect.h"
#include "engine/render/frame.h"
#include "engine/scene/instantiate.h"
#include "fountains.h"

using namespace engine;

int StartFountains(bench::Bench& bench) {
  const Ref<SceneObject> scene = Instantiate(bench.Template(R"(
children:
  - repeat: 20
    position: [0, 0, 6]
    turn: 18
    components:
      - ParticleEffect:
          material: effects/puff
          playOnEnable: true
          looping: true
          rate: 101
          shape: {kind: Cone, angle: 30}
          lifetime: 1
          speed: [6, 12]
          gravity: 10
          drag: 1
          size: [0.3, 0.7]
          spin: [-90, 90]
          colorOverLife: [yellow, red, steel/0]
          sizeOverLife: [[0, 0.4], [0.3, 1], [1, 0.2]]
)"));
  // 90 frames are 1.5 s, longer than the 1 s lifetime, so by then particles die as fast as they
  // appear: 20 fountains × 101 a second × 1 s is about 2,020.
  for (int frame = 0; frame < 90; ++frame) bench.Frame();
  int count = 0;
  for (const Ref<ParticleEffect>& effect : scene->GetAllInChildren<ParticleEffect>()) count += effect->ParticleCount();
  return count;
}

BENCHMARK(Particles) {
  Instantiate(bench.Template("{position: [0, 14, -24], rotation: [28, 0, 0], components: [Camera]}"));
  bench.Report("particles", StartFountains(bench));
  // The same frame with drawing added; the difference between the two figures is the cost of being
  // seen.
  const auto drawnFrame = [&] { bench.app().Frame(bench.kFrameTime, DrawFrame); };
  bench.Report("particles_unseen_frame_ms", bench.MedianMs(300, [&] { bench.Frame(); }));
  bench.Report("particles_drawn_frame_ms", bench.MedianMs(60, drawnFrame));
}
