/*
 * Times four basic engine costs: a frame over many idle components, cloning a hierarchy, a frame
 * of running tweens, and committing preferences. Each benchmark fills its own scene and then
 * measures through MedianMs.
 */
#include "benchmark.h"
#include "engine/scene/instantiate.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"

namespace {

using namespace engine;

/// A component with an empty frame callback, and fields of typical weight to be cloned.
class BenchIdler : public Component {
  // Registers the type by name, which the template text in Cloning relies on.
  ENGINE_TYPE(BenchIdler, Component);
  void OnFrame() override {}

  Ref<SceneObject> other;
  float speed = 0.f;
};

ENGINE_DESCRIBE(BenchIdler) {
  FIELD(other);
  FIELD(speed);
}

// The budget is 0.3 ms.
BENCHMARK(Frame) {
  for (int i = 0; i < 10'000; ++i) SceneObject::Create("Idler")->Add<BenchIdler>();
  bench.Report("frame_10000_objects_ms", bench.MedianMs(500, [&] { bench.Frame(); }));
}

// The budget is 0.3 ms.
BENCHMARK(Cloning) {
  // The trailing comma lets results be joined into one YAML list.
  const auto node = [](const std::string& children) {
    return "{name: Node, components: [BenchIdler: {other: ., speed: 2}], children: [" + children + "]},";
  };
  std::string leaves, branches;
  for (int i = 0; i < 10; ++i) leaves += node("");
  // 9 branches of 1 + 10 nodes make 99, and the root makes 100.
  for (int i = 0; i < 9; ++i) branches += node(leaves);
  const Ref<SceneObject> original = bench.Template("{name: Root, children: [" + branches + "]}");

  Ref<SceneObject> clone;
  // Runs between timings, so neither destroying the clone nor the frame after it counts.
  const auto discard = [&] {
    Destroy(clone);
    bench.Frame();
  };
  bench.Report("clone_100_objects_ms", bench.MedianMs(500, [&] { clone = Instantiate(original); }, discard));
}

BENCHMARK(Tweens) {
  // Endless loops keep all the tweens busy: 501 frames of 1/60 s last over 8 s, while one pass
  // takes 1 s.
  for (int i = 0; i < 1000; ++i) tween::Move(SceneObject::Create("Mover"), kUp, 1.f).Loops(kForever, LoopType::Yoyo);
  bench.Report("frame_1000_tweens_ms", bench.MedianMs(500, [&] { bench.Frame(); }));
}

BENCHMARK(Preferences) {
  int value = 0;
  const auto commit = [&] {
    // A new number each time, so that there is a change to commit in every run.
    Preferences::SetInt("counter", ++value);
    Preferences::Commit();
  };
  bench.Report("preferences_commit_ms", bench.MedianMs(500, commit));
}

}  // namespace
